#include "main/login.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <iostream>
#include <memory>

#include "dashboard/dashboard.h"
#include "db/password.h"
#include "main/login_sql.h"
#include "pos/pos.h"
#include "pos_config.h"
#include "ui/guard.h"
#include "ui/images.h"
#include "ui/look.h"

namespace look = ui::look;

namespace {

// A button painted in its own colours, the same when pressed.
class ColourButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x00, 0xB0, 0xF0));
        painter.setPen(Qt::white);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

QPushButton* loginButton(QWidget* parent, const QString& text, const char* name, int y) {
    auto* button = new ColourButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(look::font(QStringLiteral("Arial Rounded MT Bold"), 15));
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(50, y, 250, 35);
    return button;
}

QLabel* frameLabel(QWidget* parent, const QString& text, const QFont& font, const QString& foreground, int x,
                   int y) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    look::colour(label, QStringLiteral("white"), foreground);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit* loginField(QWidget* parent, const char* name, const QString& accessibleName, int y) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    field->setFont(look::font(QStringLiteral("times new roman"), 15));
    look::colour(field, QStringLiteral("#ECECEC"));
    field->setGeometry(50, y, 250, field->sizeHint().height());
    return field;
}

}  // namespace

Login_System::Login_System(QWidget* rootWindow, const ui::Context& context)
    : QObject(rootWindow), root(rootWindow), employee_id(this), password(this), m_context(context) {
    root->setObjectName(QStringLiteral("login_window"));
    root->setWindowTitle(QStringLiteral("Login System"));
    look::place(root, 0, 0, 1350, 700);
    look::colour(root, QStringLiteral("#fafafa"));

    phone_image = ui::loadScaled(QStringLiteral("images/catlogin.jpg"), 400, 600, ui::Filter::Bicubic);
    auto* picture = new QLabel(root);
    picture->setObjectName(QStringLiteral("phone_image"));
    picture->setPixmap(phone_image);
    picture->setGeometry(200, 90, 400, 600);

    auto* login_frame = new QFrame(root);
    login_frame->setObjectName(QStringLiteral("login_frame"));
    look::ridge(login_frame, 2);
    look::colour(login_frame, QStringLiteral("white"));
    login_frame->setGeometry(650, 90, 350, 460);

    auto* title = new QLabel(QStringLiteral("Login System"), login_frame);
    title->setFont(look::font(QStringLiteral("Elephant"), 30, true));
    look::colour(title, QStringLiteral("white"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(2, 30, 346, title->sizeHint().height());

    const QString grey = QStringLiteral("#767171");
    frameLabel(login_frame, QStringLiteral("Employee ID"), look::font(QStringLiteral("Andalus"), 15), grey,
               50, 100);
    txt_employee_id = loginField(login_frame, "txt_employee_id", QStringLiteral("Employee ID"), 140);
    employee_id.bind(txt_employee_id);

    frameLabel(login_frame, QStringLiteral("Password"), look::font(QStringLiteral("Andalus"), 15), grey, 50,
               200);
    txt_pass = loginField(login_frame, "txt_pass", QStringLiteral("Password"), 240);
    look::starMask(txt_pass);
    password.bind(txt_pass);

    btn_login = loginButton(login_frame, QStringLiteral("Log In as Employee"), "btn_login", 300);
    connect(btn_login, &QPushButton::clicked, this, &Login_System::login);

    auto* rule = new QLabel(login_frame);
    look::colour(rule, QStringLiteral("lightgray"));
    rule->setGeometry(50, 370, 250, 2);
    frameLabel(login_frame, QStringLiteral("OR"), look::font(QStringLiteral("times new roman"), 15, true),
               QStringLiteral("lightgray"), 150, 355);

    btn_login_admin = loginButton(login_frame, QStringLiteral("Admin"), "btn_login_admin", 390);
    connect(btn_login_admin, &QPushButton::clicked, this, &Login_System::login_admin);

    auto* register_frame = new QFrame(root);
    register_frame->setObjectName(QStringLiteral("register_frame"));
    look::ridge(register_frame, 2);
    look::colour(register_frame, QStringLiteral("white"));
    register_frame->setGeometry(650, 570, 350, 100);
    // A centred label centres each line of the notice on the longest.
    lbl_reg = frameLabel(register_frame, QString::fromUtf8(config::loginNotice),
                         look::font(QStringLiteral("times new roman"), 11), QString(), 30, 10);
    lbl_reg->setObjectName(QStringLiteral("lbl_reg"));
    lbl_reg->setAlignment(Qt::AlignCenter);

    // Return pressed on the login window or any of its widgets runs the employee login; a key
    // pressed in another window has that window as its own and does not reach it.
    qApp->installEventFilter(this);

    // Closing the login window ends the program, with every window opened from it (the filter
    // above sees the window's close event too).
    root->setFocusPolicy(Qt::StrongFocus);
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

namespace {

// Replaces an older plain entry by its hashed form. The user is in either way: when the write
// fails (a lock held too long, a read-only file), the entry stays as it was until the next login.
void rehash(db::Connection& connection, const std::string& uid, const std::string& typed,
            const std::string& stored) {
    try {
        connection.execute(login_sql::kRehash, {db::hashPassword(typed), uid, stored});
    } catch (const std::exception& failure) {
        std::cerr << "Login: the password of user '" << uid
                  << "' stays in its older form for now: " << failure.what() << std::endl;
    }
}

}  // namespace

void Login_System::login() { signIn(Way::Employee); }

void Login_System::login_admin() { signIn(Way::Admin); }

void Login_System::signIn(Way way) {
    ui::connectedAction(root, m_context, "Login", [&](db::Connection& connection) {
        if (employee_id.empty() || password.empty()) {
            m_context.dialogs.error(root, QStringLiteral("All fields are required"));
            return;
        }
        const std::string uid = employee_id.str();
        const std::string typed = password.str();
        std::optional<std::string> utype;
        for (const db::Row& row : connection.fetchAll(login_sql::kFindUser, {uid})) {
            const std::string stored = row[1].display();
            // An inactive user answers as a wrong password does.
            if (row[2].display() == "Inactive" || !db::checkPassword(typed, stored)) continue;
            if (!db::isHashedForm(stored)) rehash(connection, uid, typed, stored);
            utype = row[0].display();
            break;
        }
        if (!utype) {
            m_context.dialogs.error(root, QStringLiteral("Invalid USERNAME / PASSWORD"));
            return;
        }
        if (way == Way::Admin && *utype == "Admin") {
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

void Login_System::posClass() {
    QWidget* window = openWindow();
    ShowWhenDone show{window};
    new_obj = new ::posClass(window, m_context);
}

void Login_System::dashboard() {
    QWidget* window = openWindow();
    ShowWhenDone show{window};
    new_obj = new Kestrova(window, m_context);
}
