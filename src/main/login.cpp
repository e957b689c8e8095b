#include "main/login.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <future>
#include <memory>

#include "accounts/accounts.h"
#include "dashboard/dashboard.h"
#include "pos/pos.h"
#include "pos_config.h"
#include "ui/guard.h"
#include "ui/images.h"
#include "ui/look.h"
#include "ui/waiting.h"

namespace look = ui::look;

namespace {

constexpr look::Font kTimes{"times new roman", 15};
constexpr look::Style kTitle{
    .font = {"Elephant", 30, true}, .background = "white", .alignment = Qt::AlignCenter};
constexpr look::Style kCaption{.font = {"Andalus", 15}, .background = "white", .text = "#767171"};
constexpr look::Style kField{.font = kTimes, .background = "#ECECEC"};
constexpr look::Style kButton{.font = {"Arial Rounded MT Bold", 15},
                              .background = "#00B0F0",
                              .text = "white",
                              .edge = false,
                              .hand = true};
constexpr look::Style kRule{.background = "lightgray"};
constexpr look::Style kOr{.font = {"times new roman", 15, true}, .background = "white", .text = "lightgray"};
// A centred label centres each line of the notice on the longest.
constexpr look::Style kNotice{
    .font = {"times new roman", 11}, .background = "white", .alignment = Qt::AlignCenter};
// The notice is a setting of the build: its default text is translated, a shop's own notice is shown
// as the shop wrote it.
[[maybe_unused]] constexpr const char* kDefaultNotice =
    QT_TRANSLATE_NOOP("Login_System",
                      "Kestrova Point of Sale System\nAsk your administrator for a user ID\nand keep your "
                      "password to yourself.");

}  // namespace

Login_System::Login_System(QWidget* rootWindow, const ui::Context& context)
    : QObject(rootWindow), root(rootWindow), m_context(context), employee_id(this), password(this) {
    employee_id.setObjectName(QStringLiteral("employee_id"));
    password.setObjectName(QStringLiteral("password"));
    root->setObjectName(QStringLiteral("login_window"));
    root->setWindowTitle(tr("Login System"));
    look::place(root, 0, 0, 1350, 700);
    look::fill(root, QStringLiteral("#fafafa"));

    // The picture is read on a thread of its own while the rest of the window is made (whose texts
    // wait for the fonts); the label takes it once the window is built, and holds it for as long as
    // the window lives.
    std::future<QImage> phone_image = std::async(std::launch::async, [] {
        return ui::readScaled(QStringLiteral("images/catlogin.jpg"), 400, 600, ui::Filter::Bicubic);
    });
    // The families the texts name are found while the fonts thread still makes the toolkit's list
    // of the installed fonts, which the first text waits for.
    for (const look::Style* style : {&kTitle, &kCaption, &kField, &kButton, &kOr, &kNotice})
        (void)look::font(style->font);
    auto* picture = new QLabel(root);
    picture->setObjectName(QStringLiteral("phone_image"));
    picture->setGeometry(200, 90, 400, 600);

    // Frames with a ridge border on white.
    QFrame* login_frame =
        look::ridgeFrame(root, "login_frame", 2, QStringLiteral("white"), {650, 90, 350, 460});
    look::label(login_frame, nullptr, tr("Login System"), kTitle, {2, 30, 346});

    look::label(login_frame, nullptr, tr("Employee ID"), kCaption, {50, 100});
    look::entry(login_frame, "txt_employee_id", tr("Employee ID"), employee_id, kField, {50, 140, 250});

    look::label(login_frame, nullptr, tr("Password"), kCaption, {50, 200});
    look::starMask(look::entry(login_frame, "txt_pass", tr("Password"), password, kField, {50, 240, 250}));

    QPushButton* btn_login =
        look::button(login_frame, "btn_login", tr("Log In as Employee"), kButton, {50, 300, 250, 35});
    connect(btn_login, &QPushButton::clicked, this, &Login_System::login);

    look::label(login_frame, nullptr, QString(), kRule, {50, 370, 250, 2});
    look::label(login_frame, nullptr, tr("OR"), kOr, {150, 355});

    QPushButton* btn_login_admin =
        look::button(login_frame, "btn_login_admin", tr("Admin"), kButton, {50, 390, 250, 35});
    connect(btn_login_admin, &QPushButton::clicked, this, &Login_System::login_admin);

    QFrame* register_frame =
        look::ridgeFrame(root, "register_frame", 2, QStringLiteral("white"), {650, 570, 350, 100});
    look::label(register_frame, "lbl_reg", tr(config::loginNotice), kNotice, {30, 10});

    // A picture that could not be read ends the start here, with the reader's message.
    picture->setPixmap(QPixmap::fromImage(phone_image.get()));

    // Return pressed on the login window or any of its widgets runs the employee login; a key
    // pressed in another window has that window as its own and does not reach it.
    qApp->installEventFilter(this);

    // Closing the login window ends the program, with every window opened from it (the filter
    // above sees the window's close event too).
    // The window itself holds the focus, so that no field has it; Tab passes it by.
    root->setFocusPolicy(Qt::ClickFocus);
    root->setFocus(Qt::OtherFocusReason);
}

bool Login_System::eventFilter(QObject* watched, QEvent* event) {
    if (watched == root && event->type() == QEvent::Close) QCoreApplication::quit();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == root) {
        login();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Login_System::login() { signIn(Way::Employee); }

void Login_System::login_admin() { signIn(Way::Admin); }

void Login_System::signIn(Way way) {
    ui::guard(root, m_context.dialogs, [&] {
        const std::string uid = employee_id.str();
        const login::Attempt attempt =
            login::Accounts(m_context.database, ui::keepPainting()).check(uid, password.str());
        if (attempt.result == login::Attempt::Result::Missing) {
            m_context.dialogs.error(root, tr("All fields are required"));
            return;
        }
        if (attempt.result == login::Attempt::Result::Refused) {
            m_context.dialogs.error(root, tr("Invalid USERNAME / PASSWORD"));
            return;
        }
        m_signedIn = uid;
        m_signedInAdministrator = attempt.utype == "Admin";
        if (way == Way::Admin && attempt.utype == "Admin") {
            dashboard();
        } else {
            posClass();
        }
    });
}

QWidget* Login_System::openWindow() {
    employee_id.set(QString());
    password.set(QString());
    auto* window = new QWidget(root, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    new_win = window;
    return window;
}

namespace {
// Shows the new window however its building ends: a window whose screen failed part-way keeps
// what was built and stays for the user to close.
struct ShowWhenDone {
    QWidget* window;
    ~ShowWhenDone() { window->show(); }
};
}  // namespace

ui::Context Login_System::signedInContext() const {
    ui::Context context = m_context;
    context.user = m_signedIn;
    context.administrator = m_signedInAdministrator;
    return context;
}

void Login_System::posClass() {
    QWidget* window = openWindow();
    ShowWhenDone show{window};
    new_obj = new ::posClass(window, signedInContext());
}

void Login_System::dashboard() {
    QWidget* window = openWindow();
    ShowWhenDone show{window};
    new_obj = new Kestrova(window, signedInContext());
}
