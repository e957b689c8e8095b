#include "category/category.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "category/category_sql.h"
#include "db/unguarded.h"
#include "ui/guard.h"
#include "ui/images.h"
#include "ui/look.h"

namespace look = ui::look;

namespace {

// A picture of the screen: the label keeps its place and border even when the file cannot be
// read; the screen works without it and the reader's message goes to standard error.
QLabel* picture(QWidget* parent, const char* name, const QString& file, QPixmap& image, int x, int y) {
    db::unguarded("Category picture", [&] { image = ui::loadScaled(file, 300, 200, ui::Filter::Lanczos3); });
    return look::picture(parent, name, image, x, y);
}

QPushButton* formButton(QWidget* parent, const char* name, const QString& text, const QString& colour,
                        int x) {
    return look::namedButton(parent, name, text, colour, x, 210, 80, 28);
}

}  // namespace

categoryClass::categoryClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      root(window),
      var_cat_id(this),
      var_name(this),
      var_status(this, QStringLiteral("Active")),
      m_context(context) {
    look::recordWindow(root, QStringLiteral("Kestrova Point of Sales Systen"));

    auto* title = new QLabel(QStringLiteral("Manage Product Category"), root);
    title->setObjectName(QStringLiteral("lbl_title"));
    title->setFont(look::recordFont(30));
    look::colour(title, QStringLiteral("#184a45"), QStringLiteral("white"));
    look::ridge(title, 3);
    title->setGeometry(10, 20, root->width() - 20, title->sizeHint().height());

    look::label(root, QStringLiteral("Category Code"), 50, 90);
    txt_cat_code = look::entry(root, QStringLiteral("Category Code"), 250, 90, 300);
    txt_cat_code->setObjectName(QStringLiteral("txt_cat_code"));
    var_cat_id.bind(txt_cat_code);

    look::label(root, QStringLiteral("Category Name"), 50, 120);
    txt_name = look::entry(root, QStringLiteral("Category Name"), 250, 120, 300);
    txt_name->setObjectName(QStringLiteral("txt_name"));
    var_name.bind(txt_name);

    look::label(root, QStringLiteral("Status"), 50, 160);
    cmb_status = new QComboBox(root);
    cmb_status->setObjectName(QStringLiteral("cmb_status"));
    cmb_status->setAccessibleName(QStringLiteral("Status"));
    cmb_status->setFont(look::recordFont());
    cmb_status->addItems({QStringLiteral("Active"), QStringLiteral("Inactive")});
    var_status.bind(cmb_status);
    cmb_status->lineEdit()->setAlignment(Qt::AlignCenter);
    cmb_status->setGeometry(250, 160, 200, cmb_status->sizeHint().height());

    btn_add = formButton(root, "btn_add", QStringLiteral("Save"), look::kSave, 150);
    btn_update = formButton(root, "btn_update", QStringLiteral("Update"), look::kUpdate, 235);
    btn_delete = formButton(root, "btn_delete", QStringLiteral("Delete"), look::kDelete, 320);
    btn_clear = formButton(root, "btn_clear", QStringLiteral("Clear"), look::kClear, 410);
    connect(btn_add, &QPushButton::clicked, this, &categoryClass::add);
    connect(btn_update, &QPushButton::clicked, this, &categoryClass::update);
    connect(btn_delete, &QPushButton::clicked, this, &categoryClass::delete_);
    connect(btn_clear, &QPushButton::clicked, this, &categoryClass::clear);

    cat_frame = new QFrame(root);
    cat_frame->setObjectName(QStringLiteral("cat_frame"));
    look::ridge(cat_frame, 3);
    cat_frame->setGeometry(600, 90, 360, 120);
    category_table =
        new ui::RecordGrid(cat_frame, {{QStringLiteral("id"), QStringLiteral("id"), 10},
                                       {QStringLiteral("cat_id"), QStringLiteral("Cat Code"), 90},
                                       {QStringLiteral("cat_name"), QStringLiteral("Name"), 100},
                                       {QStringLiteral("status"), QStringLiteral("Status"), 100}});
    category_table->setObjectName(QStringLiteral("category_table"));
    auto* fill = new QVBoxLayout(cat_frame);
    fill->setContentsMargins(3, 3, 3, 3);
    fill->addWidget(category_table);
    connect(category_table, &ui::RecordGrid::released, this, &categoryClass::get_data);

    lbl_im1 = picture(root, "lbl_im1", QStringLiteral("images/cat.jpg"), im1, 50, 250);
    lbl_im2 = picture(root, "lbl_im2", QStringLiteral("images/kitten.jpg"), im2, 380, 250);
    lbl_im3 = picture(root, "lbl_im3", QStringLiteral("images/kitten2.jpg"), im3, 700, 250);

    setSelected(false);
    show();
}

void categoryClass::setSelected(bool selected) {
    txt_cat_code->setReadOnly(selected);
    btn_add->setEnabled(!selected);
    btn_update->setEnabled(selected);
    btn_delete->setEnabled(selected);
}

void categoryClass::add() {
    ui::connectedAction(root, m_context, "Save", [&](db::Connection& connection) {
        if (var_cat_id.empty() || var_name.empty()) {
            m_context.dialogs.error(root, QStringLiteral("All fields should be required"));
            return;
        }
        if (connection.fetchFirst(category_sql::kFindByCode, {var_cat_id.str()})) {
            m_context.dialogs.error(root, QStringLiteral("Category already present, try different"));
            return;
        }
        connection.execute(category_sql::kInsert, {var_cat_id.str(), var_name.str(), var_status.str()});
        m_context.dialogs.info(root, QStringLiteral("Success"),
                               QStringLiteral("Category Added Successfully"));
        show();
    });
}

void categoryClass::update() {
    ui::connectedAction(root, m_context, "Update", [&](db::Connection& connection) {
        if (var_cat_id.empty() || var_name.empty()) {
            m_context.dialogs.error(root, QStringLiteral("All fields must be required"));
            return;
        }
        // A row deleted in another window since it was picked is refused rather than reported as
        // updated.
        if (!connection.fetchFirst(category_sql::kFindByCode, {var_cat_id.str()})) {
            m_context.dialogs.error(root, QStringLiteral("Error, please try again"));
            return;
        }
        connection.execute(category_sql::kUpdate, {var_name.str(), var_status.str(), var_cat_id.str()});
        m_context.dialogs.info(root, QStringLiteral("Success"),
                               QStringLiteral("Category Updated Successfully"));
        show();
    });
}

void categoryClass::delete_() {
    ui::connectedAction(root, m_context, "Delete", [&](db::Connection& connection) {
        if (var_cat_id.empty()) {
            m_context.dialogs.error(root, QStringLiteral("Please select category from the list"));
            return;
        }
        if (!connection.fetchFirst(category_sql::kFindByCode, {var_cat_id.str()})) {
            m_context.dialogs.error(root, QStringLiteral("Error, please try again"));
            return;
        }
        if (!m_context.dialogs.question(root, QStringLiteral("Do you really want to delete?"))) return;
        connection.execute(category_sql::kDelete, {var_cat_id.str()});
        m_context.dialogs.info(root, QStringLiteral("Delete"),
                               QStringLiteral("Category Deleted Successfully"));
        show();
        var_cat_id.set(QString());
        var_name.set(QString());
    });
}

void categoryClass::clear() {
    var_cat_id.set(QString());
    var_name.set(QString());
    setSelected(false);
}

void categoryClass::show() {
    ui::connectedAction(root, m_context, "Show", [&](db::Connection& connection) {
        db::Query query(connection, category_sql::kAll);
        ui::TextTable rows(4);
        const int columns = std::min(query.columns(), 4);
        while (query.step()) {
            for (int c = 0; c < columns; ++c) rows.addCell(query.text(c));
            for (int c = columns; c < 4; ++c) rows.addCell({});
        }
        category_table->setRows(std::move(rows));
    });
}

void categoryClass::get_data() {
    const std::optional<int> row = category_table->focusedRow();
    if (!row) return;
    const QStringList values = category_table->rowValues(*row);
    var_cat_id.set(values[1]);
    var_name.set(values[2]);
    var_status.set(values[3]);
    setSelected(true);
}
