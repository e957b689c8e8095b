#include "user/user.h"

#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/waiting.h"

namespace look = ui::look;

userClass::userClass(QWidget* window, const ui::Context& context)
    : ui::RecordScreen(window, context, QStringLiteral("Kestrova Payroll System")),
      var_user_id("var_user_id", this),
      var_name("var_name", this),
      var_pass("var_pass", this),
      var_utype("var_utype", this, QStringLiteral("Employee")),
      var_status("var_status", this, QStringLiteral("Active")),
      var_email("var_email", this),
      var_contact("var_contact", this),
      var_searchby("var_searchby", this, QStringLiteral("Select")),
      var_searchtxt("var_searchtxt", this),
      m_store(context.database, ui::keepPainting()) {
    QGroupBox* search = ui::searchGroup(window, QStringLiteral("Search User"), {250, 20, 600, 70});
    connect(ui::searchRow(search, user::kSearchBy, var_searchby, var_searchtxt), &QPushButton::clicked, this,
            &userClass::search);

    look::label(window, "title", QStringLiteral("User Details"), look::kTitleBar, {50, 100, 980});

    const auto caption = [&](const char* name, const char* text, int x, int y) {
        look::label(window, name, QString::fromLatin1(text), look::kRecordLabel, {x, y});
    };
    const auto field = [&](const char* name, const char* text, ui::StringVar& var, int x, int y) {
        return look::entry(window, name, QString::fromLatin1(text), var, look::kRecordEntry, {x, y, 180});
    };
    caption("lbl_userid", "User ID", 50, 150);
    m_filled[0] = field("txt_userid", "User ID", var_user_id, 150, 150);
    caption("lbl_name", "Name", 350, 150);
    m_filled[1] = field("txt_name", "Name", var_name, 500, 150);
    caption("lbl_pass", "Password", 750, 150);
    look::starMask(field("txt_pass", "Password", var_pass, 850, 150));

    caption("lbl_utype", "User Type", 50, 190);
    look::choice(window, "cmb_utype", QStringLiteral("User Type"),
                 {QStringLiteral("Employee"), QStringLiteral("Admin")}, var_utype, look::kRecordChoice,
                 {150, 190, 180});
    caption("lbl_status", "Status", 350, 190);
    look::choice(window, "cmb_status", QStringLiteral("Status"),
                 {QStringLiteral("Active"), QStringLiteral("Inactive")}, var_status, look::kRecordChoice,
                 {500, 190, 180});

    caption("lbl_email", "Email", 50, 230);
    m_filled[2] = field("txt_email", "Email", var_email, 150, 230);
    caption("lbl_contact", "Contact", 350, 230);
    m_filled[3] = field("txt_contact", "Contact", var_contact, 500, 230);

    // The User ID stays editable in both states: Update and Delete act on the ID the field holds.
    setButtons(ui::formButtons(window, {500, 620, 740, 860}, 305, 110, 28), nullptr, ui::FormState::Entry);

    ui::RecordGrid* grid = ui::framedGrid(window, "emp_frame", {0, 350, window->width(), 150}, "UserTable",
                                          {{QStringLiteral("uid"), QStringLiteral("User ID"), 90},
                                           {QStringLiteral("name"), QStringLiteral("Name"), 100},
                                           {QStringLiteral("pass"), QStringLiteral("Password"), 100},
                                           {QStringLiteral("utype"), QStringLiteral("User Type"), 100},
                                           {QStringLiteral("status"), QStringLiteral("Status"), 100},
                                           {QStringLiteral("email"), QStringLiteral("Email"), 100},
                                           {QStringLiteral("contact"), QStringLiteral("Contact"), 100}});
    setGrid(grid, m_store);
    m_form.setDelete(var_user_id, {.noKey = QStringLiteral("User ID must be required"),
                                   .notFound = QStringLiteral("Invalid User ID"),
                                   .deleted = QStringLiteral("User Deleted Successfully")});
    // As a freshly opened window shows them, so the next Save does not make an administrator unasked.
    m_form.setCleared({{&var_user_id},
                       {&var_name},
                       {&var_pass},
                       {&var_email},
                       {&var_contact},
                       {&var_utype, QStringLiteral("Employee")},
                       {&var_status, QStringLiteral("Active")},
                       {&var_searchtxt},
                       {&var_searchby, QStringLiteral("Select")}});
    show();
}

user::User userClass::fields() const {
    return {.uid = var_user_id.str(),
            .name = var_name.str(),
            .password = var_pass.str(),
            .utype = var_utype.str(),
            .status = var_status.str(),
            .email = var_email.str(),
            .contact = var_contact.str()};
}

void userClass::add() {
    m_form.write([&] {
        switch (m_store.add(fields())) {
            case records::Outcome::Done:
                return m_form.succeed(QStringLiteral("User Added Successfully"));
            case records::Outcome::Duplicate:
                return m_form.refuse(QStringLiteral("This user ID already assigned, try different ID"));
            default:
                return m_form.refuse(QStringLiteral("User ID, Password and Name must be required"));
        }
    });
}

void userClass::update() {
    m_form.write([&] {
        switch (m_store.update(fields())) {
            case records::Outcome::Done:
                return m_form.succeed(QStringLiteral("User Updated Successfully"));
            case records::Outcome::NotFound:
                return m_form.refuse(QStringLiteral("Invalid Employee ID"));
            default:
                return m_form.refuse(QStringLiteral("User ID must be required"));
        }
    });
}

void userClass::get_data() {
    // The Password cell is the mask: the field is emptied instead.
    if (!m_form.copyFocusedRow(
            {&var_user_id, &var_name, nullptr, &var_utype, &var_status, &var_email, &var_contact}))
        return;
    var_pass.set(QString());
    // Long texts show from their beginning, as typed text would be read.
    for (QLineEdit* field : m_filled) field->setCursorPosition(0);
    m_form.setState(ui::FormState::Selected);
}

void userClass::search() { m_form.search(user::kSearchBy, var_searchby, var_searchtxt); }
