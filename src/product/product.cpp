#include "product/product.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

#include "db/connection.h"
#include "product/product_sql.h"
#include "ui/guard.h"
#include "ui/look.h"

namespace look = ui::look;

namespace {

constexpr int kColumns = 8;

QPushButton* formButton(QWidget* parent, const char* name, const QString& text, const QString& colour,
                        int x) {
    return look::namedButton(parent, name, text, colour, x, 410, 100, 40);
}

}  // namespace

productClass::productClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      root(window),
      var_cat(this),
      var_code(this),
      var_name(this),
      var_price(this),
      var_qty(this),
      var_tax(this),
      var_status(this, QStringLiteral("Active")),
      var_pid(this),
      var_searchby(this, QStringLiteral("Select")),
      var_searchtxt(this),
      m_context(context) {
    look::recordWindow(root, QStringLiteral("Kestrovr Point of Sale"));
    fetch_cat_sup();
    var_cat.set(cat_list.first());
    buildForm();
    buildSearch();

    p_frame = new QFrame(root);
    p_frame->setObjectName(QStringLiteral("p_frame"));
    look::ridge(p_frame, 3);
    p_frame->setGeometry(460, 100, 570, 390);
    product_table =
        new ui::RecordGrid(p_frame, {{QStringLiteral("id"), QStringLiteral("ID"), 10},
                                     {QStringLiteral("pd_id"), QStringLiteral("P ID"), 90},
                                     {QStringLiteral("pd_name"), QStringLiteral("Name"), 100},
                                     {QStringLiteral("pd_category"), QStringLiteral("Category"), 40},
                                     {QStringLiteral("price"), QStringLiteral("Price"), 50},
                                     {QStringLiteral("status"), QStringLiteral("Status"), 50},
                                     {QStringLiteral("qty"), QStringLiteral("Qty"), 50},
                                     {QStringLiteral("tax"), QStringLiteral("Tax"), 50}});
    product_table->setObjectName(QStringLiteral("product_table"));
    auto* fill = new QVBoxLayout(p_frame);
    fill->setContentsMargins(3, 3, 3, 3);
    fill->addWidget(product_table);
    connect(product_table, &ui::RecordGrid::released, this, &productClass::get_data);

    show();
}

void productClass::buildForm() {
    product_Frame = new QFrame(root);
    product_Frame->setObjectName(QStringLiteral("product_Frame"));
    look::ridge(product_Frame, 3);
    product_Frame->setStyleSheet(QStringLiteral("QFrame#product_Frame { background-color: white; }"));
    product_Frame->setGeometry(10, 10, 450, 480);

    const int titleHeight = QFontMetrics(look::recordFont()).height() + 8;
    look::titleBar(product_Frame, QStringLiteral("Manage Product Details"), 3, 3, 450 - 6, titleHeight)
        ->setObjectName(QStringLiteral("lbl_title"));

    look::label(product_Frame, QStringLiteral("Category"), 30, 60);
    cmb_cat =
        look::choice(product_Frame, "cmb_cat", QStringLiteral("Category"), cat_list, var_cat, 150, 60, 200);
    look::label(product_Frame, QStringLiteral("Product Code"), 30, 110);
    txt_code =
        look::field(product_Frame, "txt_code", QStringLiteral("Product Code"), var_code, 150, 110, 200);
    look::label(product_Frame, QStringLiteral("Name"), 30, 160);
    txt_name = look::field(product_Frame, "txt_name", QStringLiteral("Name"), var_name, 150, 160, 200);
    look::label(product_Frame, QStringLiteral("Price"), 30, 210);
    txt_price = look::field(product_Frame, "txt_price", QStringLiteral("Price"), var_price, 150, 210, 200);
    look::label(product_Frame, QStringLiteral("Quantity"), 30, 260);
    txt_qty = look::field(product_Frame, "txt_qty", QStringLiteral("Quantity"), var_qty, 150, 260, 200);
    look::label(product_Frame, QStringLiteral("Tax"), 30, 310);
    txt_tax = look::field(product_Frame, "txt_tax", QStringLiteral("Tax"), var_tax, 150, 320, 200);
    look::label(product_Frame, QStringLiteral("Status"), 30, 370);
    cmb_status =
        look::choice(product_Frame, "cmb_status", QStringLiteral("Status"),
                     {QStringLiteral("Active"), QStringLiteral("Inactive")}, var_status, 150, 370, 200);

    btn_add = formButton(product_Frame, "btn_add", QStringLiteral("Save"), look::kSave, 10);
    btn_update = formButton(product_Frame, "btn_update", QStringLiteral("Update"), look::kUpdate, 120);
    btn_delete = formButton(product_Frame, "btn_delete", QStringLiteral("Delete"), look::kDelete, 230);
    btn_clear = formButton(product_Frame, "btn_clear", QStringLiteral("Clear"), look::kClear, 340);
    connect(btn_add, &QPushButton::clicked, this, &productClass::add);
    connect(btn_update, &QPushButton::clicked, this, &productClass::update);
    connect(btn_delete, &QPushButton::clicked, this, &productClass::delete_);
    connect(btn_clear, &QPushButton::clicked, this, &productClass::clear);
}

void productClass::buildSearch() {
    SearchFrame = new QGroupBox(QStringLiteral("Search Product"), root);
    SearchFrame->setObjectName(QStringLiteral("SearchFrame"));
    const QFont caption = look::recordFont(12, true);
    SearchFrame->setFont(caption);
    SearchFrame->setStyleSheet(QStringLiteral(
        "QGroupBox#SearchFrame { background-color: white; border: 2px ridge #a0a0a0; margin-top: 0.5em; }"
        "QGroupBox#SearchFrame::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
    SearchFrame->setGeometry(460, 10, 570, 80);
    // Places inside the frame count from below its caption, as in a captioned frame.
    const int top = QFontMetrics(caption).height();

    cmb_search =
        look::choice(SearchFrame, "cmb_search", QStringLiteral("Search Product"),
                     {QStringLiteral("Select"), QStringLiteral("pd_category"), QStringLiteral("pd_name")},
                     var_searchby, 10, top + 10, 180);
    // The caption names both search fields; the choice also says what it picks.
    cmb_search->setAccessibleDescription(QStringLiteral("Search by"));
    txt_search = look::field(SearchFrame, "txt_search", QStringLiteral("Search Product"), var_searchtxt, 200,
                             top + 10, 0);
    txt_search->resize(look::charsWide(txt_search, 20), txt_search->height());
    btn_search = look::button(SearchFrame, QStringLiteral("Search"), look::kUpdate, 410, top + 10, 150, 30);
    btn_search->setObjectName(QStringLiteral("btn_search"));
    connect(btn_search, &QPushButton::clicked, this, &productClass::search);
}

void productClass::fetch_cat_sup() {
    cat_list = QStringList{QStringLiteral("Empty")};
    ui::connectedAction(root, m_context, "Categories", [&](db::Connection& connection) {
        const std::vector<db::Row> rows = connection.fetchAll(product_sql::kCategoryNames);
        if (rows.empty()) return;
        QStringList names{QStringLiteral("Select")};
        for (const db::Row& row : rows) names << QString::fromStdString(row[0].display());
        cat_list = names;
    });
}

std::string productClass::categoryCode(db::Connection& connection) const {
    const std::optional<db::Row> row = connection.fetchFirst(product_sql::kCategoryCode, {var_cat.str()});
    if (!row) throw std::runtime_error("the chosen category \"" + var_cat.str() + "\" was not found");
    return (*row)[0].display();
}

void productClass::add() {
    ui::connectedAction(root, m_context, "Save", [&](db::Connection& connection) {
        if (var_cat.get() == QStringLiteral("Select") || var_code.empty() || var_name.empty() ||
            var_price.empty()) {
            m_context.dialogs.error(root,
                                    QStringLiteral("Category, Code, Name and Price fields are required"));
            return;
        }
        if (connection.fetchFirst(product_sql::kFindByCodeOrName, {var_code.str(), var_name.str()})) {
            m_context.dialogs.error(root, QStringLiteral("Product already present, try different"));
            return;
        }
        const std::string category = categoryCode(connection);
        connection.execute(product_sql::kInsert, {var_code.str(), var_name.str(), category, var_price.str(),
                                                  var_qty.str(), var_status.str(), var_tax.str()});
        m_context.dialogs.info(root, QStringLiteral("Success"), QStringLiteral("Product Added Successfully"));
        show();
    });
}

void productClass::update() {
    ui::connectedAction(root, m_context, "Update", [&](db::Connection& connection) {
        if (var_pid.empty()) {
            m_context.dialogs.error(root, QStringLiteral("Please select product from list"));
            return;
        }
        if (!connection.fetchFirst(product_sql::kFindById, {var_pid.str()})) {
            m_context.dialogs.error(root, QStringLiteral("Invalid Product"));
            return;
        }
        const std::string category = categoryCode(connection);
        connection.execute(product_sql::kUpdate, {category, var_name.str(), var_price.str(), var_qty.str(),
                                                  var_status.str(), var_tax.str(), var_pid.str()});
        m_context.dialogs.info(root, QStringLiteral("Success"),
                               QStringLiteral("Product Updated Successfully"));
        show();
    });
}

void productClass::delete_() {
    ui::connectedAction(root, m_context, "Delete", [&](db::Connection& connection) {
        if (var_pid.empty()) {
            m_context.dialogs.error(root, QStringLiteral("Select Product from the List"));
            return;
        }
        if (!connection.fetchFirst(product_sql::kFindById, {var_pid.str()})) {
            m_context.dialogs.error(root, QStringLiteral("Invalid Product"));
            return;
        }
        if (!m_context.dialogs.question(root, QStringLiteral("Do you really want to delete?"))) return;
        connection.execute(product_sql::kDelete, {var_pid.str()});
        m_context.dialogs.info(root, QStringLiteral("Delete"),
                               QStringLiteral("Product Deleted Successfully"));
        clear();
    });
}

void productClass::clear() {
    var_cat.set(QStringLiteral("Select"));
    var_code.set(QString());
    var_name.set(QString());
    var_price.set(QString());
    var_qty.set(QString());
    var_tax.set(QString());
    var_status.set(QStringLiteral("Active"));
    var_pid.set(QString());
    var_searchtxt.set(QString());
    var_searchby.set(QStringLiteral("Select"));
    show();
    setEntryState();
}

void productClass::setEntryState() {
    txt_code->setReadOnly(false);
    btn_add->setEnabled(true);
    btn_update->setEnabled(false);
    btn_delete->setEnabled(false);
}

void productClass::show() {
    ui::connectedAction(root, m_context, "Show", [&](db::Connection& connection) {
        db::Query query(connection, product_sql::kJoined);
        product_table->setRows(ui::tableOf(query, kColumns));
    });
}

void productClass::search() {
    ui::connectedAction(root, m_context, "Search", [&](db::Connection& connection) {
        const char* sql = nullptr;
        for (const product_sql::SearchColumn& column : product_sql::kSearch)
            if (var_searchby.get() == QLatin1String(column.column)) sql = column.sql;
        if (!sql) {
            m_context.dialogs.error(root, QStringLiteral("Select Search by option"));
            return;
        }
        if (var_searchtxt.empty()) {
            m_context.dialogs.error(root, QStringLiteral("Search input should be required"));
            return;
        }
        db::Query query(connection, sql, {db::containsPattern(var_searchtxt.str())});
        ui::TextTable rows = ui::tableOf(query, kColumns);
        if (rows.rows() == 0) {
            m_context.dialogs.error(root, QStringLiteral("No record found"));
            return;
        }
        product_table->setRows(std::move(rows));
    });
}

void productClass::get_data() {
    const std::optional<int> row = product_table->focusedRow();
    if (!row) return;
    const QStringList values = product_table->rowValues(*row);
    ui::StringVar* targets[] = {&var_pid,   &var_code,   &var_name, &var_cat,
                                &var_price, &var_status, &var_qty,  &var_tax};
    for (int c = 0; c < kColumns; ++c) targets[c]->set(values[c]);
    txt_code->setReadOnly(true);
    btn_add->setEnabled(false);
    btn_update->setEnabled(true);
    btn_delete->setEnabled(true);
}
