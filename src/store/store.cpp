#include "store/store.h"

#include <QTextDocument>
#include <QVBoxLayout>

#include "db/connection.h"
#include "store/store_sql.h"
#include "ui/guard.h"
#include "ui/look.h"

namespace look = ui::look;

namespace {}  // namespace

storeClass::storeClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      root(window),
      var_searchtxt(this),
      var_store_id(this),
      var_name(this),
      var_license(this),
      m_context(context) {
    look::recordWindow(root, QStringLiteral("Kestrova Pont of Sale System"));

    lbl_search = look::namedLabel(root, "lbl_search", QStringLiteral("Store ID"), 650, 80);
    txt_search = look::field(root, "txt_search", QStringLiteral("Store ID"), var_searchtxt, 750, 80, 160);
    txt_search->setAccessibleDescription(QStringLiteral("Store ID to search for"));
    btn_search =
        look::namedButton(root, "btn_search", QStringLiteral("Search"), look::kUpdate, 920, 79, 100, 30);

    title = look::titleBar(root, QStringLiteral("Store Details"), 50, 10, 980, 40, 20);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(look::recordFont(20, true));

    lbl_store_id = look::namedLabel(root, "lbl_store_id", QStringLiteral("Store ID"), 50, 80);
    txt_store_id = look::field(root, "txt_store_id", QStringLiteral("Store ID"), var_store_id, 180, 80, 180);
    txt_store_id->setReadOnly(true);
    txt_store_id->setAccessibleDescription(QStringLiteral("Store ID of the picked row, read-only"));
    lbl_name = look::namedLabel(root, "lbl_name", QStringLiteral("Name"), 50, 120);
    txt_name = look::field(root, "txt_name", QStringLiteral("Name"), var_name, 180, 120, 180);
    lbl_license = look::namedLabel(root, "lbl_license", QStringLiteral("License No"), 50, 160);
    txt_license = look::field(root, "txt_license", QStringLiteral("License No"), var_license, 180, 160, 180);
    lbl_desc = look::namedLabel(root, "lbl_desc", QStringLiteral("Address"), 50, 200);
    txt_store_address = new QPlainTextEdit(root);
    txt_store_address->setObjectName(QStringLiteral("txt_store_address"));
    txt_store_address->setAccessibleName(QStringLiteral("Address"));
    txt_store_address->setFont(look::recordFont());
    txt_store_address->setStyleSheet(QStringLiteral("background-color: %1;").arg(look::kEntry));
    txt_store_address->setGeometry(180, 200, 460, 120);

    btn_update =
        look::namedButton(root, "btn_update", QStringLiteral("Update"), look::kUpdate, 300, 370, 110, 35);
    btn_clear =
        look::namedButton(root, "btn_clear", QStringLiteral("Clear"), look::kClear, 420, 370, 110, 35);

    emp_frame = new QFrame(root);
    emp_frame->setObjectName(QStringLiteral("emp_frame"));
    look::ridge(emp_frame, 3);
    emp_frame->setGeometry(660, 120, 360, 350);
    StoreTable =
        new ui::RecordGrid(emp_frame, {{QStringLiteral("sid"), QStringLiteral("Store ID."), 90},
                                       {QStringLiteral("store_name"), QStringLiteral("Store Name"), 100},
                                       {QStringLiteral("license"), QStringLiteral("Store License"), 100},
                                       {QStringLiteral("address"), QStringLiteral("Address"), 100}});
    StoreTable->setObjectName(QStringLiteral("StoreTable"));
    auto* layout = new QVBoxLayout(emp_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(StoreTable);

    connect(btn_search, &QPushButton::clicked, this, &storeClass::search);
    connect(btn_update, &QPushButton::clicked, this, &storeClass::update);
    connect(btn_clear, &QPushButton::clicked, this, &storeClass::clear);
    connect(StoreTable, &ui::RecordGrid::released, this, &storeClass::get_data);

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

void storeClass::show() {
    ui::connectedAction(root, m_context, "show", [&](db::Connection& connection) {
        StoreTable->setRows(
            ui::tableOf(connection.fetchAll(store_sql::kAll), StoreTable->records().columnCount()));
    });
}

void storeClass::get_data() {
    const std::optional<int> row = StoreTable->focusedRow();
    if (!row) return;
    const QStringList values = StoreTable->rowValues(*row);
    var_store_id.set(values[0]);
    var_name.set(values[1]);
    var_license.set(values[2]);
    txt_store_address->clear();
    txt_store_address->setPlainText(values[3]);
    m_pickedAddress = values[3];
    m_pickedShown = address();
    // Long texts show from their beginning, as typed text would be read.
    for (QLineEdit* field : {txt_store_id, txt_name, txt_license}) field->setCursorPosition(0);
}

void storeClass::update() {
    bool updated = false;
    ui::connectedAction(root, m_context, "update", [&](db::Connection& connection) {
        if (var_store_id.empty()) {
            m_context.dialogs.error(root, QStringLiteral("Store ID. must be required"));
            return;
        }
        const std::string sid = var_store_id.str();
        if (!connection.fetchFirst(store_sql::kFind, {sid})) {
            m_context.dialogs.error(root, QStringLiteral("Invalid Store ID."));
            return;
        }
        const QString shown = address();
        const QString stored = shown == m_pickedShown ? m_pickedAddress : shown;
        connection.execute(store_sql::kUpdate,
                           {var_name.str(), var_license.str(), stored.toStdString(), sid});
        m_context.dialogs.info(root, QStringLiteral("Success"),
                               QStringLiteral("Store Info Updated Successfully"));
        updated = true;
    });
    if (updated) show();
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
    ui::connectedAction(root, m_context, "search", [&](db::Connection& connection) {
        if (var_searchtxt.empty()) {
            m_context.dialogs.error(root, QStringLiteral("Store ID. should be required"));
            return;
        }
        const std::optional<db::Row> row = connection.fetchFirst(store_sql::kFind, {var_searchtxt.str()});
        if (!row) {
            m_context.dialogs.error(root, QStringLiteral("No record found"));
            return;
        }
        StoreTable->setRows(ui::tableOf({*row}, StoreTable->records().columnCount()));
    });
}
