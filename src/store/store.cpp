#include "store/store.h"

#include <QLabel>
#include <QTextDocument>

#include "db/connection.h"
#include "store/store_sql.h"
#include "ui/look.h"
#include "ui/record_widgets.h"

namespace look = ui::look;

storeClass::storeClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      m_form(window, context),
      var_searchtxt("var_searchtxt", this),
      var_store_id("var_store_id", this),
      var_name("var_name", this),
      var_license("var_license", this) {
    look::recordWindow(window, QStringLiteral("Kestrova Pont of Sale System"));

    look::namedLabel(window, "lbl_search", QStringLiteral("Store ID"), 650, 80);
    look::field(window, "txt_search", QStringLiteral("Store ID"), var_searchtxt, 750, 80, 160)
        ->setAccessibleDescription(QStringLiteral("Store ID to search for"));
    QPushButton* search =
        look::namedButton(window, "btn_search", QStringLiteral("Search"), look::kUpdate, 920, 79, 100, 30);

    QLabel* title = look::titleBar(window, QStringLiteral("Store Details"), 50, 10, 980, 40, 20);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(look::recordFont(20, true));

    look::namedLabel(window, "lbl_store_id", QStringLiteral("Store ID"), 50, 80);
    m_filled[0] = look::field(window, "txt_store_id", QStringLiteral("Store ID"), var_store_id, 180, 80, 180);
    m_filled[0]->setReadOnly(true);
    m_filled[0]->setAccessibleDescription(QStringLiteral("Store ID of the picked row, read-only"));
    look::namedLabel(window, "lbl_name", QStringLiteral("Name"), 50, 120);
    m_filled[1] = look::field(window, "txt_name", QStringLiteral("Name"), var_name, 180, 120, 180);
    look::namedLabel(window, "lbl_license", QStringLiteral("License No"), 50, 160);
    m_filled[2] =
        look::field(window, "txt_license", QStringLiteral("License No"), var_license, 180, 160, 180);
    look::namedLabel(window, "lbl_desc", QStringLiteral("Address"), 50, 200);
    txt_store_address = new QPlainTextEdit(window);
    txt_store_address->setObjectName(QStringLiteral("txt_store_address"));
    txt_store_address->setAccessibleName(QStringLiteral("Address"));
    txt_store_address->setFont(look::recordFont());
    txt_store_address->setStyleSheet(QStringLiteral("background-color: %1;").arg(look::kEntry));
    txt_store_address->setGeometry(180, 200, 460, 120);

    QPushButton* update =
        look::namedButton(window, "btn_update", QStringLiteral("Update"), look::kUpdate, 300, 370, 110, 35);
    QPushButton* clear =
        look::namedButton(window, "btn_clear", QStringLiteral("Clear"), look::kClear, 420, 370, 110, 35);

    StoreTable = ui::framedGrid(window, "emp_frame", {660, 120, 360, 350}, "StoreTable",
                                {{QStringLiteral("sid"), QStringLiteral("Store ID."), 90},
                                 {QStringLiteral("store_name"), QStringLiteral("Store Name"), 100},
                                 {QStringLiteral("license"), QStringLiteral("Store License"), 100},
                                 {QStringLiteral("address"), QStringLiteral("Address"), 100}});

    connect(search, &QPushButton::clicked, this, &storeClass::search);
    connect(update, &QPushButton::clicked, this, &storeClass::update);
    connect(clear, &QPushButton::clicked, this, &storeClass::clear);
    connect(StoreTable, &ui::RecordGrid::released, this, &storeClass::get_data);

    // The form has no states: Update and Clear are always enabled.
    m_form.setGrid(StoreTable, store_sql::kAll);
    show();
}

QString storeClass::address() const {
    // The raw text keeps every character as shown (no-break spaces included); only the box's own
    // paragraph and line separators become line feeds. The last line has no closing separator.
    QString text = txt_store_address->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void storeClass::show() { m_form.reload(); }

void storeClass::get_data() {
    const std::optional<std::vector<std::string>> values =
        m_form.copyFocusedRow({&var_store_id, &var_name, &var_license});
    if (!values) return;
    txt_store_address->clear();
    m_pickedAddress = (*values)[3];
    txt_store_address->setPlainText(QString::fromStdString(m_pickedAddress));
    m_pickedShown = address();
    // Long texts show from their beginning, as typed text would be read.
    for (QLineEdit* field : m_filled) field->setCursorPosition(0);
}

void storeClass::update() {
    m_form.write([&](db::Connection& connection) {
        if (var_store_id.empty()) return m_form.refuse(QStringLiteral("Store ID. must be required"));
        const std::string sid = var_store_id.str();
        if (!connection.fetchFirst(store_sql::kFind, {sid}))
            return m_form.refuse(QStringLiteral("Invalid Store ID."));
        const QString shown = address();
        const std::string stored = shown == m_pickedShown ? m_pickedAddress : shown.toStdString();
        connection.execute(store_sql::kUpdate, {var_name.str(), var_license.str(), stored, sid});
        return m_form.succeed(QStringLiteral("Store Info Updated Successfully"));
    });
}

void storeClass::clear() {
    var_store_id.set(QString());
    var_name.set(QString());
    var_license.set(QString());
    var_searchtxt.set(QString());
    txt_store_address->clear();
    m_pickedAddress.clear();
    m_pickedShown.clear();
    show();
}

void storeClass::search() {
    m_form.read([&](db::Connection& connection) {
        if (var_searchtxt.empty()) {
            m_form.refuse(QStringLiteral("Store ID. should be required"));
            return;
        }
        const std::optional<db::Row> row = connection.fetchFirst(store_sql::kFind, {var_searchtxt.str()});
        if (!row) {
            m_form.refuse(QStringLiteral("No record found"));
            return;
        }
        StoreTable->setRows(ui::tableOf({*row}, StoreTable->records().columnCount()));
    });
}
