#include "product/product.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>

#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/waiting.h"

namespace look = ui::look;

namespace {

// The first value of the Category choice, stored as it is and shown translated: without categories,
// and before one is picked.
constexpr const char* kNoCategory = QT_TRANSLATE_NOOP("productClass", "Empty");
constexpr const char* kPickCategory = QT_TRANSLATE_NOOP("productClass", "Select");

}  // namespace

productClass::productClass(QWidget* window, const ui::Context& context)
    // The title as the screen has always shown it, "Kestrovr" included.
    : ui::RecordScreen(window, context, tr("Kestrovr Point of Sale")),
      var_cat("var_cat", this),
      var_code("var_code", this),
      var_name("var_name", this),
      var_price("var_price", this),
      var_qty("var_qty", this),
      var_tax("var_tax", this),
      var_status("var_status", this, QStringLiteral("Active")),
      var_pid("var_pid", this),
      var_searchby("var_searchby", this, QStringLiteral("Select")),
      var_searchtxt("var_searchtxt", this),
      m_store(context.database, ui::keepPainting()) {
    fetch_cat_sup();
    var_cat.set(cat_list.first());
    buildForm(window);
    buildSearch(window);

    ui::RecordGrid* grid = ui::framedGrid(window, "p_frame", {460, 100, 570, 390}, "product_table",
                                          {{QStringLiteral("id"), QStringLiteral("ID"), 10},
                                           {QStringLiteral("pd_id"), tr("P ID"), 90},
                                           {QStringLiteral("pd_name"), tr("Name"), 100},
                                           {QStringLiteral("pd_category"), tr("Category"), 40},
                                           {QStringLiteral("price"), tr("Price"), 50},
                                           {QStringLiteral("status"), tr("Status"), 50},
                                           {QStringLiteral("qty"), tr("Qty"), 50},
                                           {QStringLiteral("tax"), tr("Tax"), 50}});
    setGrid(grid, m_store);
    m_form.setDelete(var_pid, {.noKey = tr("Select Product from the List"),
                               .notFound = tr("Invalid Product"),
                               .deleted = tr("Product Deleted Successfully")});
    m_form.setCleared({{&var_cat, QStringLiteral("Select")},
                       {&var_code},
                       {&var_name},
                       {&var_price},
                       {&var_qty},
                       {&var_tax},
                       {&var_status, QStringLiteral("Active")},
                       {&var_pid},
                       {&var_searchtxt},
                       {&var_searchby, QStringLiteral("Select")}});

    show();
}

void productClass::buildForm(QWidget* window) {
    QFrame* frame =
        look::shadedFrame(window, "product_Frame", 3, QStringLiteral("white"), {10, 10, 450, 480});

    const int titleHeight = QFontMetrics(look::font(look::kRecordFont)).height() + 8;
    look::label(frame, "lbl_title", tr("Manage Product Details"), look::kTitleBar,
                {3, 3, 450 - 6, titleHeight});

    const auto caption = [&](const QString& text, int y) {
        look::label(frame, nullptr, text, look::kRecordLabel, {30, y});
    };
    const auto field = [&](const char* name, const QString& text, ui::StringVar& var, int y) {
        return look::entry(frame, name, text, var, look::kRecordEntry, {150, y, 200});
    };
    caption(tr("Category"), 60);
    look::choice(frame, "cmb_cat", tr("Category"), categoryChoices(), var_cat, look::kRecordChoice,
                 {150, 60, 200});
    caption(tr("Product Code"), 110);
    QLineEdit* code = field("txt_code", tr("Product Code"), var_code, 110);
    caption(tr("Name"), 160);
    field("txt_name", tr("Name"), var_name, 160);
    caption(tr("Price"), 210);
    field("txt_price", tr("Price"), var_price, 210);
    caption(tr("Quantity"), 260);
    field("txt_qty", tr("Quantity"), var_qty, 260);
    caption(tr("Tax"), 310);
    field("txt_tax", tr("Tax"), var_tax, 320);
    caption(tr("Status"), 370);
    look::choice(frame, "cmb_status", tr("Status"),
                 ui::choices("Status", {QT_TRANSLATE_NOOP("Status", "Active"),
                                        QT_TRANSLATE_NOOP("Status", "Inactive")}),
                 var_status, look::kRecordChoice, {150, 370, 200});

    // Until the first Clear or pick, Update and Delete are enabled and answer for a missing selection.
    setButtons(ui::formButtons(frame, {10, 120, 230, 340}, 410, 100, 40), code, ui::FormState::Opened);
}

void productClass::buildSearch(QWidget* window) {
    QGroupBox* group = ui::searchGroup(window, tr("Search Product"), {460, 10, 570, 80});
    QPushButton* button = ui::searchRow(group, product::kSearchBy, var_searchby, var_searchtxt);
    connect(button, &QPushButton::clicked, this, &productClass::search);
}

void productClass::fetch_cat_sup() {
    cat_list = QStringList{QString::fromLatin1(kNoCategory)};
    m_form.read([&] {
        const std::vector<std::string> stored = m_store.categoryNames();
        if (stored.empty()) return;
        QStringList names{QString::fromLatin1(kPickCategory)};
        for (const std::string& name : stored) names << QString::fromStdString(name);
        cat_list = names;
    });
}

QList<ui::Choice> productClass::categoryChoices() const {
    // The first value is "Select" or "Empty", shown in the program's language; the names are the shop's.
    QList<ui::Choice> entries;
    for (const QString& value : cat_list)
        entries.push_back({value, entries.empty()
                                      ? QCoreApplication::translate("productClass", qPrintable(value))
                                      : value});
    return entries;
}

product::Product productClass::fields() const {
    return {.id = var_pid.str(),
            .code = var_code.str(),
            .name = var_name.str(),
            .category = var_cat.str(),
            .price = var_price.str(),
            .qty = var_qty.str(),
            .status = var_status.str(),
            .tax = var_tax.str()};
}

void productClass::add() {
    m_form.write([&] {
        return m_form.answer(m_store.add(fields()),
                             {.done = tr("Product Added Successfully"),
                              .duplicate = tr("Product already present, try different"),
                              .otherwise = tr("Category, Code, Name and Price fields are required")});
    });
}

void productClass::update() {
    m_form.write([&] {
        return m_form.answer(m_store.update(fields()), {.done = tr("Product Updated Successfully"),
                                                        .notFound = tr("Invalid Product"),
                                                        .otherwise = tr("Please select product from list")});
    });
}

void productClass::search() { m_form.search(product::kSearchBy, var_searchby, var_searchtxt); }

void productClass::get_data() {
    if (!m_form.copyFocusedRow(
            {&var_pid, &var_code, &var_name, &var_cat, &var_price, &var_status, &var_qty, &var_tax}))
        return;
    m_form.setState(ui::FormState::Selected);
}
