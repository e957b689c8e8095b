#include "category/category.h"

#include <QLabel>

#include "platform/catch_all.h"
#include "ui/images.h"
#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/waiting.h"

namespace look = ui::look;

namespace {

// The category screen's title bar has a look of its own: white on green in a ridge border.
constexpr look::Style kTitle{
    .font = {"goudy old style", 30}, .background = "#184a45", .text = "white", .padding = {.border = 3}};

// A picture of the screen: the label keeps its place and border even when the file cannot be
// read; the screen works without it and the reader's message goes to standard error.
void picture(QWidget* parent, const char* name, const QString& file, QPixmap& image, int x, int y) {
    platform::unguarded("Category picture",
                        [&] { image = ui::loadScaled(file, 300, 200, ui::Filter::Lanczos3); });
    look::picture(parent, name, image, {x, y});
}

}  // namespace

categoryClass::categoryClass(QWidget* window, const ui::Context& context)
    // The title as the screen has always shown it, "Systen" included.
    : ui::RecordScreen(window, context, tr("Kestrova Point of Sales Systen")),
      var_cat_id("var_cat_id", this),
      var_name("var_name", this),
      var_status("var_status", this, QStringLiteral("Active")),
      m_store(context.database, ui::keepPainting()) {
    look::label(window, "lbl_title", tr("Manage Product Category"), kTitle, {10, 20, window->width() - 20});

    look::label(window, nullptr, tr("Category Code"), look::kRecordLabel, {50, 90});
    QLineEdit* code = look::entry(window, "txt_cat_code", tr("Category Code"), var_cat_id, look::kRecordEntry,
                                  {250, 90, 300});
    look::label(window, nullptr, tr("Category Name"), look::kRecordLabel, {50, 120});
    look::entry(window, "txt_name", tr("Category Name"), var_name, look::kRecordEntry, {250, 120, 300});
    look::label(window, nullptr, tr("Status"), look::kRecordLabel, {50, 160});
    look::choice(window, "cmb_status", tr("Status"),
                 ui::choices("Status", {QT_TRANSLATE_NOOP("Status", "Active"),
                                        QT_TRANSLATE_NOOP("Status", "Inactive")}),
                 var_status, look::kRecordChoice, {250, 160, 200});

    setButtons(ui::formButtons(window, {150, 235, 320, 410}, 210, 80, 28), code, ui::FormState::Entry);

    ui::RecordGrid* grid = ui::framedGrid(window, "cat_frame", {600, 90, 360, 120}, "category_table",
                                          {{QStringLiteral("id"), QStringLiteral("id"), 10},
                                           {QStringLiteral("cat_id"), tr("Cat Code"), 90},
                                           {QStringLiteral("cat_name"), tr("Name"), 100},
                                           {QStringLiteral("status"), tr("Status"), 100}});

    picture(window, "lbl_im1", QStringLiteral("images/cat.jpg"), im1, 50, 250);
    picture(window, "lbl_im2", QStringLiteral("images/kitten.jpg"), im2, 380, 250);
    picture(window, "lbl_im3", QStringLiteral("images/kitten2.jpg"), im3, 700, 250);

    setGrid(grid, m_store);
    m_form.setDelete(var_cat_id, {.noKey = tr("Please select category from the list"),
                                  .notFound = tr("Error, please try again"),
                                  .deleted = tr("Category Deleted Successfully")});
    m_form.setCleared({{&var_cat_id}, {&var_name}});
    show();
}

category::Category categoryClass::fields() const {
    return {.code = var_cat_id.str(), .name = var_name.str(), .status = var_status.str()};
}

void categoryClass::add() {
    m_form.write([&] {
        return m_form.answer(m_store.add(fields()),
                             {.done = tr("Category Added Successfully"),
                              .duplicate = tr("Category already present, try different"),
                              .otherwise = tr("All fields should be required")});
    });
}

void categoryClass::update() {
    m_form.write([&] {
        // A row deleted in another window since it was picked is refused rather than reported as
        // updated.
        return m_form.answer(m_store.update(fields()), {.done = tr("Category Updated Successfully"),
                                                        .notFound = tr("Error, please try again"),
                                                        .otherwise = tr("All fields must be required")});
    });
}

void categoryClass::delete_() {
    if (m_form.remove()) m_form.resetFields();
}

void categoryClass::clear() {
    m_form.resetFields();
    m_form.setState(ui::FormState::Entry);
}

void categoryClass::get_data() {
    if (!m_form.copyFocusedRow({nullptr, &var_cat_id, &var_name, &var_status})) return;
    m_form.setState(ui::FormState::Selected);
}
