#include "user/user.h"

#include <QLabel>

#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/waiting.h"

namespace look = ui::look;

namespace {

// The least room between a caption and its field.
constexpr int kCaptionGap = 6;

// A caption wider than `room` in its language: its font shrinks a point at a time until the whole text
// fits, so that the text is never cut nor runs under the field.
void fitBefore(QLabel* label, int room) {
    QFont font = label->font();
    while (label->sizeHint().width() > room && font.pointSize() > 8) {
        font.setPointSize(font.pointSize() - 1);
        label->setFont(font);
    }
    label->resize(label->sizeHint());
}

}  // namespace

userClass::userClass(QWidget* window, const ui::Context& context)
    : ui::RecordScreen(window, context, tr("Kestrova Payroll System")),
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
    QGroupBox* search = ui::searchGroup(window, tr("Search User"), {250, 20, 600, 70});
    connect(ui::searchRow(search, user::kSearchBy, var_searchby, var_searchtxt), &QPushButton::clicked, this,
            &userClass::search);

    look::label(window, "title", tr("User Details"), look::kTitleBar, {50, 100, 980});

    // A caption ends before its field at `fieldX`.
    const auto caption = [&](const char* name, const QString& text, int x, int y, int fieldX) {
        fitBefore(look::label(window, name, text, look::kRecordLabel, {x, y}), fieldX - x - kCaptionGap);
    };
    const auto field = [&](const char* name, const QString& text, ui::StringVar& var, int x, int y) {
        return look::entry(window, name, text, var, look::kRecordEntry, {x, y, 180});
    };
    caption("lbl_userid", tr("User ID"), 50, 150, 150);
    m_filled[0] = field("txt_userid", tr("User ID"), var_user_id, 150, 150);
    caption("lbl_name", tr("Name"), 350, 150, 500);
    m_filled[1] = field("txt_name", tr("Name"), var_name, 500, 150);
    caption("lbl_pass", tr("Password"), 750, 150, 850);
    look::starMask(field("txt_pass", tr("Password"), var_pass, 850, 150));

    caption("lbl_utype", tr("User Type"), 50, 190, 150);
    look::choice(window, "cmb_utype", tr("User Type"),
                 ui::choices("UserType", {QT_TRANSLATE_NOOP("UserType", "Employee"),
                                          QT_TRANSLATE_NOOP("UserType", "Admin")}),
                 var_utype, look::kRecordChoice, {150, 190, 180});
    caption("lbl_status", tr("Status"), 350, 190, 500);
    look::choice(window, "cmb_status", tr("Status"),
                 ui::choices("Status", {QT_TRANSLATE_NOOP("Status", "Active"),
                                        QT_TRANSLATE_NOOP("Status", "Inactive")}),
                 var_status, look::kRecordChoice, {500, 190, 180});

    caption("lbl_email", tr("Email"), 50, 230, 150);
    m_filled[2] = field("txt_email", tr("Email"), var_email, 150, 230);
    caption("lbl_contact", tr("Contact"), 350, 230, 500);
    m_filled[3] = field("txt_contact", tr("Contact"), var_contact, 500, 230);

    // The User ID stays editable in both states: Update and Delete act on the ID the field holds.
    setButtons(ui::formButtons(window, {500, 620, 740, 860}, 305, 110, 28), nullptr, ui::FormState::Entry);

    ui::RecordGrid* grid = ui::framedGrid(window, "emp_frame", {0, 350, window->width(), 150}, "UserTable",
                                          {{QStringLiteral("uid"), tr("User ID"), 90},
                                           {QStringLiteral("name"), tr("Name"), 100},
                                           {QStringLiteral("pass"), tr("Password"), 100},
                                           {QStringLiteral("utype"), tr("User Type"), 100},
                                           {QStringLiteral("status"), tr("Status"), 100},
                                           {QStringLiteral("email"), tr("Email"), 100},
                                           {QStringLiteral("contact"), tr("Contact"), 100}});
    setGrid(grid, m_store);
    m_form.setDelete(var_user_id, {.noKey = tr("User ID must be required"),
                                   .notFound = tr("Invalid User ID"),
                                   .deleted = tr("User Deleted Successfully")});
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
        return m_form.answer(m_store.add(fields()),
                             {.done = tr("User Added Successfully"),
                              .duplicate = tr("This user ID already assigned, try different ID"),
                              .otherwise = tr("User ID, Password and Name must be required")});
    });
}

void userClass::update() {
    m_form.write([&] {
        return m_form.answer(m_store.update(fields()), {.done = tr("User Updated Successfully"),
                                                        .notFound = tr("Invalid Employee ID"),
                                                        .otherwise = tr("User ID must be required")});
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
