#include "user/user.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include "db/connection.h"
#include "db/password.h"
#include "ui/guard.h"
#include "ui/look.h"
#include "user/user_sql.h"

namespace look = ui::look;

namespace {

// Every Password cell shows this, whatever is stored.
constexpr std::string_view kMask = "********";

bool found(db::Connection& connection, const char* sql, const std::string& uid) {
    db::Query query(connection, sql, {uid});
    return query.step();
}

const user_sql::SearchBy* searchColumn(const QString& choice) {
    for (const auto& column : user_sql::kSearch)
        if (choice == QLatin1String(column.choice)) return &column;
    return nullptr;
}

}  // namespace

userClass::userClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      root(window),
      var_user_id(this),
      var_name(this),
      var_pass(this),
      var_utype(this, QStringLiteral("Employee")),
      var_status(this, QStringLiteral("Active")),
      var_email(this),
      var_contact(this),
      var_searchby(this, QStringLiteral("Select")),
      var_searchtxt(this),
      m_context(context) {
    look::recordWindow(root, QStringLiteral("Kestrova Payroll System"));

    SearchFrame = new QGroupBox(QStringLiteral("Search User"), root);
    SearchFrame->setObjectName(QStringLiteral("SearchFrame"));
    const QFont captionFont = look::recordFont(12, true);
    SearchFrame->setFont(captionFont);
    const int caption = QFontMetrics(captionFont).height();
    SearchFrame->setStyleSheet(
        QStringLiteral("QGroupBox#SearchFrame { background-color: white; border: 2px ridge "
                       "gray; margin-top: %1px; }"
                       "QGroupBox#SearchFrame::title { subcontrol-origin: margin; left: 8px; }")
            .arg(caption / 2));
    SearchFrame->setGeometry(250, 20, 600, 70);
    // Places inside the group count from below its caption.
    const int top = caption / 2 + 2;
    cmb_search = look::choice(SearchFrame, "cmb_search", QStringLiteral("Search User"),
                              {QStringLiteral("Select"), QStringLiteral("Email"), QStringLiteral("Name"),
                               QStringLiteral("Contact")},
                              var_searchby, 10, top + 10, 180);
    cmb_search->setAccessibleDescription(QStringLiteral("Search by"));
    txt_search = look::field(SearchFrame, "txt_search", QStringLiteral("Search User"), var_searchtxt, 200,
                             top + 10, 0);
    txt_search->setFixedWidth(look::charsWide(txt_search, 20));
    txt_search->setAccessibleDescription(QStringLiteral("Search text"));
    btn_search = look::namedButton(SearchFrame, "btn_search", QStringLiteral("Search"), look::kUpdate, 410,
                                   top + 10, 150, 30);

    title = look::titleBar(root, QStringLiteral("User Details"), 50, 100, 980, 0);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(title->sizeHint().height());

    lbl_userid = look::namedLabel(root, "lbl_userid", QStringLiteral("User ID"), 50, 150);
    txt_userid = look::field(root, "txt_userid", QStringLiteral("User ID"), var_user_id, 150, 150, 180);
    lbl_name = look::namedLabel(root, "lbl_name", QStringLiteral("Name"), 350, 150);
    txt_name = look::field(root, "txt_name", QStringLiteral("Name"), var_name, 500, 150, 180);
    lbl_pass = look::namedLabel(root, "lbl_pass", QStringLiteral("Password"), 750, 150);
    txt_pass = look::field(root, "txt_pass", QStringLiteral("Password"), var_pass, 850, 150, 180);
    txt_pass->setEchoMode(QLineEdit::Password);
    look::starMask(txt_pass);

    lbl_utype = look::namedLabel(root, "lbl_utype", QStringLiteral("User Type"), 50, 190);
    cmb_utype = look::choice(root, "cmb_utype", QStringLiteral("User Type"),
                             {QStringLiteral("Employee"), QStringLiteral("Admin")}, var_utype, 150, 190, 180);
    lbl_status = look::namedLabel(root, "lbl_status", QStringLiteral("Status"), 350, 190);
    cmb_status =
        look::choice(root, "cmb_status", QStringLiteral("Status"),
                     {QStringLiteral("Active"), QStringLiteral("Inactive")}, var_status, 500, 190, 180);

    lbl_email = look::namedLabel(root, "lbl_email", QStringLiteral("Email"), 50, 230);
    txt_email = look::field(root, "txt_email", QStringLiteral("Email"), var_email, 150, 230, 180);
    lbl_contact = look::namedLabel(root, "lbl_contact", QStringLiteral("Contact"), 350, 230);
    txt_contact = look::field(root, "txt_contact", QStringLiteral("Contact"), var_contact, 500, 230, 180);

    btn_add = look::namedButton(root, "btn_add", QStringLiteral("Save"), look::kSave, 500, 305, 110, 28);
    btn_update =
        look::namedButton(root, "btn_update", QStringLiteral("Update"), look::kUpdate, 620, 305, 110, 28);
    btn_delete =
        look::namedButton(root, "btn_delete", QStringLiteral("Delete"), look::kDelete, 740, 305, 110, 28);
    btn_clear =
        look::namedButton(root, "btn_clear", QStringLiteral("Clear"), look::kClear, 860, 305, 110, 28);

    emp_frame = new QFrame(root);
    emp_frame->setObjectName(QStringLiteral("emp_frame"));
    look::ridge(emp_frame, 3);
    emp_frame->setGeometry(0, 350, root->width(), 150);
    UserTable = new ui::RecordGrid(emp_frame, {{QStringLiteral("uid"), QStringLiteral("User ID"), 90},
                                               {QStringLiteral("name"), QStringLiteral("Name"), 100},
                                               {QStringLiteral("pass"), QStringLiteral("Password"), 100},
                                               {QStringLiteral("utype"), QStringLiteral("User Type"), 100},
                                               {QStringLiteral("status"), QStringLiteral("Status"), 100},
                                               {QStringLiteral("email"), QStringLiteral("Email"), 100},
                                               {QStringLiteral("contact"), QStringLiteral("Contact"), 100}});
    UserTable->setObjectName(QStringLiteral("UserTable"));
    auto* layout = new QVBoxLayout(emp_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(UserTable);

    connect(btn_search, &QPushButton::clicked, this, &userClass::search);
    connect(btn_add, &QPushButton::clicked, this, &userClass::add);
    connect(btn_update, &QPushButton::clicked, this, &userClass::update);
    connect(btn_delete, &QPushButton::clicked, this, &userClass::delete_);
    connect(btn_clear, &QPushButton::clicked, this, &userClass::clear);
    connect(UserTable, &ui::RecordGrid::released, this, &userClass::get_data);

    setState(FormState::Entry);
    show();
}

void userClass::setState(FormState state) {
    const bool selected = state == FormState::Selected;
    btn_add->setEnabled(!selected);
    btn_update->setEnabled(selected);
    btn_delete->setEnabled(selected);
}

ui::TextTable userClass::maskedRows(db::Query& query) const {
    const int columns = UserTable->records().columnCount();
    ui::TextTable rows(columns);
    // The stored password is never read out of the statement: its cell is the mask.
    while (query.step()) {
        const int available = query.columns();
        for (int c = 0; c < columns; ++c) {
            if (c == user_sql::kPassColumn)
                rows.addCell(kMask);
            else
                rows.addCell(c < available ? query.text(c) : std::string_view());
        }
    }
    return rows;
}

void userClass::show() {
    ui::connectedAction(root, m_context, "show", [&](db::Connection& connection) {
        db::Query query(connection, user_sql::kAll);
        UserTable->setRows(maskedRows(query));
    });
}

void userClass::add() {
    bool stored = false;
    ui::connectedAction(root, m_context, "add", [&](db::Connection& connection) {
        if (var_user_id.empty() || var_pass.empty() || var_name.empty()) {
            m_context.dialogs.error(root, QStringLiteral("User ID, Password and Name must be required"));
            return;
        }
        const std::string uid = var_user_id.str();
        if (found(connection, user_sql::kFind, uid)) {
            m_context.dialogs.error(root, QStringLiteral("This user ID already assigned, try different ID"));
            return;
        }
        connection.execute(user_sql::kInsert,
                           {uid, var_name.str(), db::hashPassword(var_pass.str()), var_utype.str(),
                            var_status.str(), var_email.str(), var_contact.str()});
        m_context.dialogs.info(root, QStringLiteral("Success"), QStringLiteral("User Added Successfully"));
        stored = true;
    });
    if (stored) show();
}

void userClass::update() {
    bool updated = false;
    ui::connectedAction(root, m_context, "update", [&](db::Connection& connection) {
        if (var_user_id.empty()) {
            m_context.dialogs.error(root, QStringLiteral("User ID must be required"));
            return;
        }
        const std::string uid = var_user_id.str();
        if (!found(connection, user_sql::kFind, uid)) {
            m_context.dialogs.error(root, QStringLiteral("Invalid Employee ID"));
            return;
        }
        if (var_pass.empty()) {
            connection.execute(user_sql::kUpdateKeepPass, {var_name.str(), var_utype.str(), var_status.str(),
                                                           var_email.str(), var_contact.str(), uid});
        } else {
            connection.execute(user_sql::kUpdateWithPass,
                               {var_name.str(), db::hashPassword(var_pass.str()), var_utype.str(),
                                var_status.str(), var_email.str(), var_contact.str(), uid});
        }
        m_context.dialogs.info(root, QStringLiteral("Success"), QStringLiteral("User Updated Successfully"));
        updated = true;
    });
    if (updated) show();
}

void userClass::delete_() {
    bool deleted = false;
    ui::connectedAction(root, m_context, "delete", [&](db::Connection& connection) {
        if (var_user_id.empty()) {
            m_context.dialogs.error(root, QStringLiteral("User ID must be required"));
            return;
        }
        const std::string uid = var_user_id.str();
        if (!found(connection, user_sql::kFind, uid)) {
            m_context.dialogs.error(root, QStringLiteral("Invalid User ID"));
            return;
        }
        if (!m_context.dialogs.question(root, QStringLiteral("Do you really want to delete?"))) return;
        connection.execute(user_sql::kDelete, {uid});
        m_context.dialogs.info(root, QStringLiteral("Delete"), QStringLiteral("User Deleted Successfully"));
        deleted = true;
    });
    if (deleted) clear();
}

void userClass::clear() {
    var_user_id.set(QString());
    var_name.set(QString());
    var_pass.set(QString());
    var_email.set(QString());
    var_contact.set(QString());
    // As a freshly opened window shows it, so the next Save does not make an administrator unasked.
    var_utype.set(QStringLiteral("Employee"));
    var_status.set(QStringLiteral("Active"));
    var_searchtxt.set(QString());
    var_searchby.set(QStringLiteral("Select"));
    show();
    setState(FormState::Entry);
}

void userClass::get_data() {
    const std::optional<int> row = UserTable->focusedRow();
    if (!row) return;
    const QStringList values = UserTable->rowValues(*row);
    var_user_id.set(values[0]);
    var_name.set(values[1]);
    var_utype.set(values[3]);
    var_status.set(values[4]);
    var_email.set(values[5]);
    var_contact.set(values[6]);
    var_pass.set(QString());
    // Long texts show from their beginning, as typed text would be read.
    for (QLineEdit* field : {txt_userid, txt_name, txt_email, txt_contact}) field->setCursorPosition(0);
    setState(FormState::Selected);
}

void userClass::search() {
    ui::connectedAction(root, m_context, "search", [&](db::Connection& connection) {
        const user_sql::SearchBy* column = searchColumn(var_searchby.get());
        if (!column) {
            m_context.dialogs.error(root, QStringLiteral("Select Search by option"));
            return;
        }
        if (var_searchtxt.empty()) {
            m_context.dialogs.error(root, QStringLiteral("Search input should be required"));
            return;
        }
        db::Query query(connection, column->sql, {db::containsPattern(var_searchtxt.str())});
        ui::TextTable rows = maskedRows(query);
        if (rows.rows() == 0) {
            m_context.dialogs.error(root, QStringLiteral("No record found"));
            return;
        }
        UserTable->setRows(std::move(rows));
    });
}
