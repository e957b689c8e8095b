// A till as a kiosk runs it: no window manager gives a window the input focus, and the cashier logs in
// from the keyboard alone. Every window the program opens is the active one, so its keys work at once.
//
// The offscreen platform activates every window it shows, as a window manager would. A bare X server
// does not: the keyboard stays with the window that had it. BareServer gives it back so, each time a
// window is shown; only the program's own activation, which comes after, moves it to the new window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "dashboard/dashboard.h"
#include "main/login.h"
#include "pos/pos.h"
#include "support/keys.h"
#include "support/workdir.h"

namespace {

using support::WorkDir;

class BareServer : public QObject {
  public:
    BareServer() { qApp->installEventFilter(this); }
    ~BareServer() override { qApp->removeEventFilter(this); }
    BareServer(const BareServer&) = delete;
    BareServer& operator=(const BareServer&) = delete;

    // Installed after the program's own filter, so it sees a window's Show first and its hand-back
    // is posted before the program's activation.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* shown = static_cast<QWidget*>(watched);
        if (!shown->isWindow() || shown->windowType() != Qt::Window) return false;
        QMetaObject::invokeMethod(
            this,
            [had = QPointer<QWindow>(QGuiApplication::focusWindow())] {
                if (had) had->requestActivate();
            },
            Qt::QueuedConnection);
        return false;
    }
};

// The login window as main shows it on a bare server: nothing from outside activates it.
struct Kiosk {
    Kiosk() {
        dir.addUser("emp1", "pw1");
        dir.addUser("boss", "pw2", "Admin");
        login = new Login_System(root.get(), dir.context(seams));
        root->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(root.get()));
    }
    // Tab into the Employee ID, the ID, Tab, the password, and then `last`, each key sent to the window
    // that has the keyboard, as the platform sends it.
    void logIn(const char* id, const char* password, std::initializer_list<Qt::Key> last) const {
        const auto key = [](Qt::Key k) {
            QWindow* focused = QGuiApplication::focusWindow();
            ASSERT_NE(focused, nullptr) << "no window has the keyboard";
            QTest::keyClick(focused, k);
        };
        const auto text = [&](const char* typed) {
            for (const char* c = typed; *c; ++c) QTest::keyClick(QGuiApplication::focusWindow(), *c);
        };
        key(Qt::Key_Tab);
        text(id);
        key(Qt::Key_Tab);
        text(password);
        for (const Qt::Key k : last) key(k);
    }
    // The window the latest login opened, once it is on the screen.
    QWidget* opened() const {
        QWidget* window = login->new_win.data();
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    BareServer server;
    WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    Login_System* login;
};

TEST(Kiosk, ACashierScreenOpenedByKeysTakesF3AtTheFirstPress) {
    Kiosk k;
    k.logIn("emp1", "pw1", {Qt::Key_Return});
    ASSERT_TRUE(qobject_cast<posClass*>(k.login->new_obj.data())) << k.seams.dialogs.lastText().toStdString();
    QWidget* cashier = k.opened();
    ASSERT_TRUE(cashier);
    auto* methods = support::child<QComboBox>(cashier, "cboMoP");
    const QString before = methods->currentText();
    QTest::keyClick(cashier->windowHandle(), Qt::Key_F3);
    EXPECT_NE(methods->currentText(), before) << "F3 steps to the next method of payment";
    EXPECT_EQ(QApplication::activeWindow(), cashier);
}

// The dashboard opened with the Admin button reached by Tab, and each window its menu opens.
class FromTheDashboard : public testing::TestWithParam<const char*> {};

TEST_P(FromTheDashboard, EveryWindowIsActiveWhenItOpens) {
    Kiosk k;
    k.logIn("boss", "pw2", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space});
    auto* dashboard = qobject_cast<Kestrova*>(k.login->new_obj.data());
    ASSERT_TRUE(dashboard) << k.seams.dialogs.lastText().toStdString();
    QWidget* window = k.opened();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));

    support::click(support::child<QAbstractButton>(window, GetParam()));
    ASSERT_TRUE(dashboard->new_win);
    QWidget* record = dashboard->new_win.data();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(record));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == record; }));
    EXPECT_EQ(QGuiApplication::focusWindow(), record->windowHandle());
}

INSTANTIATE_TEST_SUITE_P(Kiosk, FromTheDashboard,
                         testing::Values("btn_store", "btn_category", "btn_product", "btn_sales", "btn_user",
                                         "btn_cashup"));

}  // namespace
