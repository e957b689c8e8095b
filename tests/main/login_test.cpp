#include "main/login.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "dashboard/dashboard.h"
#include "db/password.h"
#include "pos/pos.h"
#include "support/keys.h"
#include "support/workdir.h"

namespace {

using support::WorkDir;

enum class Way { EmployeeButton, AdminButton, ReturnKey };

std::string wayName(Way way) {
    switch (way) {
        case Way::EmployeeButton:
            return "EmployeeButton";
        case Way::AdminButton:
            return "AdminButton";
        case Way::ReturnKey:
            break;
    }
    return "ReturnKey";
}
void PrintTo(Way way, std::ostream* os) { *os << wayName(way); }

struct LoginFixture {
    explicit LoginFixture(WorkDir::Database database = WorkDir::Database::Schema) : dir(database) {
        root = std::make_unique<QWidget>();
        login = new Login_System(root.get(), dir.context(seams));
        root->show();
        activate();
    }
    void activate() {
        root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    }
    void fill(const QString& id, const QString& pass) {
        support::type(field("txt_employee_id"), id);
        support::type(field("txt_pass"), pass);
    }
    void press(Way way) {
        switch (way) {
            case Way::EmployeeButton:
                support::click(button("btn_login"));
                break;
            case Way::AdminButton:
                support::click(button("btn_login_admin"));
                break;
            case Way::ReturnKey:
                activate();
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : root.get(),
                                Qt::Key_Return);
                break;
        }
    }
    // The login window's widgets and variables, by their objectName.
    template <class W>
    W* find(const char* name) const {
        W* found = support::find<W>(root.get(), name);
        if (!found) throw std::runtime_error(std::string("the login window has no ") + name);
        return found;
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    ui::StringVar& var(const char* name) const { return *find<ui::StringVar>(name); }
    bool openedCashier() const { return qobject_cast<posClass*>(login->new_obj.data()) != nullptr; }
    bool openedDashboard() const { return qobject_cast<Kestrova*>(login->new_obj.data()) != nullptr; }

    WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> root;
    Login_System* login;
};

TEST(LoginWindow, LayoutAndNames) {
    LoginFixture f;
    EXPECT_EQ(f.root->windowTitle(), "Login System");
    EXPECT_EQ(f.root->size(), QSize(1350, 700));
    EXPECT_EQ(f.root->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(f.field("txt_employee_id")->accessibleName(), "Employee ID");
    EXPECT_EQ(f.field("txt_pass")->accessibleName(), "Password");
    EXPECT_EQ(f.field("txt_pass")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.field("txt_pass")
                  ->style()
                  ->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, f.field("txt_pass")),
              '*');
    EXPECT_EQ(f.button("btn_login")->text(), "Log In as Employee");
    EXPECT_EQ(f.button("btn_login_admin")->text(), "Admin");
    EXPECT_EQ(f.find<QLabel>("phone_image")->pixmap().size(), QSize(400, 600));
    EXPECT_FALSE(f.field("txt_employee_id")->hasFocus());
    EXPECT_FALSE(f.field("txt_pass")->hasFocus());
    EXPECT_FALSE(f.find<QLabel>("lbl_reg")->text().isEmpty());
}

// What is typed into the two fields before the login is asked for.
struct Typed {
    const char* name;
    const char* id;
    const char* pass;
    friend void PrintTo(const Typed& t, std::ostream* os) { *os << t.name; }
};

class EmptyFields : public testing::TestWithParam<std::tuple<Way, Typed>> {};

TEST_P(EmptyFields, AreRefusedBeforeAnythingIsRead) {
    // No tables: reading `user` would fail with the engine's message instead.
    LoginFixture f(WorkDir::Database::Empty);
    const auto [way, typed] = GetParam();
    f.fill(typed.id, typed.pass);
    f.press(way);
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "All fields are required");
    EXPECT_EQ(f.seams.dialogs.boxes()[0].owner, f.root.get());
    EXPECT_FALSE(f.login->new_win);
}

INSTANTIATE_TEST_SUITE_P(
    AllWays, EmptyFields,
    testing::Combine(testing::Values(Way::EmployeeButton, Way::AdminButton, Way::ReturnKey),
                     testing::Values(Typed{"BothEmpty", "", ""}, Typed{"NoPassword", "u1", ""},
                                     Typed{"NoId", "", "pw"})),
    [](const auto& info) { return wayName(std::get<0>(info.param)) + std::get<1>(info.param).name; });

struct Attempt {
    const char* name;
    const char* id;
    const char* pass;
    Way way;
    enum Outcome { Refused, Cashier, Dashboard } outcome;
    friend void PrintTo(const Attempt& a, std::ostream* os) { *os << a.name; }
};

class Logins : public testing::TestWithParam<Attempt> {};

TEST_P(Logins, ChooseTheScreenOrRefuse) {
    LoginFixture f;
    f.dir.addUser("emp", "pw1", "Employee");
    f.dir.addUser("boss", "pw2", "Admin");
    f.dir.addUser("low", "pw3", "admin");
    f.dir.addUser("gone", "pw4", "Employee", "Inactive");
    const Attempt& a = GetParam();
    f.fill(a.id, a.pass);
    f.press(a.way);
    if (a.outcome == Attempt::Refused) {
        ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
        EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "Invalid USERNAME / PASSWORD");
        EXPECT_EQ(f.var("employee_id").get(), a.id) << "fields keep their text";
        EXPECT_EQ(f.var("password").get(), a.pass);
        EXPECT_FALSE(f.login->new_win);
        return;
    }
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(f.openedCashier(), a.outcome == Attempt::Cashier);
    EXPECT_EQ(f.openedDashboard(), a.outcome == Attempt::Dashboard);
    EXPECT_TRUE(f.var("employee_id").empty());
    EXPECT_TRUE(f.field("txt_pass")->text().isEmpty());
    ASSERT_TRUE(f.login->new_win);
    EXPECT_EQ(f.login->new_win->parentWidget(), f.root.get());
    EXPECT_TRUE(f.login->new_win->isWindow());
    EXPECT_TRUE(f.login->new_win->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Logins,
    testing::Values(Attempt{"UnknownId", "nobody", "pw1", Way::EmployeeButton, Attempt::Refused},
                    Attempt{"WrongPassword", "emp", "pw2", Way::EmployeeButton, Attempt::Refused},
                    Attempt{"TrailingBlankInId", "emp ", "pw1", Way::EmployeeButton, Attempt::Refused},
                    Attempt{"IdInOtherCase", "EMP", "pw1", Way::ReturnKey, Attempt::Refused},
                    Attempt{"InactiveUser", "gone", "pw4", Way::EmployeeButton, Attempt::Refused},
                    Attempt{"EmployeeButton", "emp", "pw1", Way::EmployeeButton, Attempt::Cashier},
                    Attempt{"EmployeeReturn", "emp", "pw1", Way::ReturnKey, Attempt::Cashier},
                    Attempt{"EmployeeAdminButton", "emp", "pw1", Way::AdminButton, Attempt::Cashier},
                    Attempt{"AdminEmployeeButton", "boss", "pw2", Way::EmployeeButton, Attempt::Cashier},
                    Attempt{"AdminReturn", "boss", "pw2", Way::ReturnKey, Attempt::Cashier},
                    Attempt{"AdminAdminButton", "boss", "pw2", Way::AdminButton, Attempt::Dashboard},
                    Attempt{"LowerCaseAdmin", "low", "pw3", Way::AdminButton, Attempt::Cashier}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Login, OlderPlainEntryLogsInOnceAndIsThenHashed) {
    LoginFixture f;
    f.dir.addUser("old", "plain pw", "Employee", "Active", true);
    f.fill("old", "plain");
    f.press(Way::EmployeeButton);
    EXPECT_EQ(f.seams.dialogs.lastText(), "Invalid USERNAME / PASSWORD");
    EXPECT_EQ((*f.dir.connect().fetchFirst("select pass from \"user\""))[0].display(), "plain pw");

    f.var("employee_id").set("old");
    f.var("password").set("plain pw");
    f.press(Way::EmployeeButton);
    EXPECT_TRUE(f.openedCashier());
    const std::string stored = (*f.dir.connect().fetchFirst("select pass from \"user\""))[0].display();
    EXPECT_TRUE(db::isHashedForm(stored));
    EXPECT_TRUE(db::checkPassword("plain pw", stored));
}

TEST(Login, PlainEntryThatCannotBeRehashedStillLogsIn) {
    LoginFixture f;
    f.dir.addUser("old", "plain pw", "Employee", "Active", true);
    // Another program holds the write lock past the busy timeout; reading is still possible.
    db::Connection other = f.dir.connect();
    other.run(support::onServer() ? "BEGIN; LOCK TABLE \"user\" IN EXCLUSIVE MODE" : "BEGIN IMMEDIATE");
    f.fill("old", "plain pw");
    testing::internal::CaptureStderr();
    f.press(Way::EmployeeButton);
    const std::string err = testing::internal::GetCapturedStderr();
    other.run("ROLLBACK");
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_TRUE(f.openedCashier());
    EXPECT_EQ((*f.dir.connect().fetchFirst("select pass from \"user\""))[0].display(), "plain pw");
    EXPECT_NE(err.find("older form"), std::string::npos) << err;
    EXPECT_EQ(err.find("plain pw"), std::string::npos) << "no password on standard error";
}

TEST(Login, EachSuccessOpensOneMoreWindow) {
    LoginFixture f;
    f.dir.addUser("emp", "pw1");
    f.fill("emp", "pw1");
    f.press(Way::EmployeeButton);
    QPointer<QWidget> first = f.login->new_win;
    f.fill("emp", "pw1");
    f.press(Way::ReturnKey);
    ASSERT_TRUE(first);
    EXPECT_NE(f.login->new_win, first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(f.login->new_win->isVisible());
}

TEST(Login, EmptyDatabaseNamesTheMissingTable) {
    LoginFixture f(WorkDir::Database::Empty);
    for (Way way : {Way::EmployeeButton, Way::AdminButton}) {
        f.var("employee_id").set("a");
        f.var("password").set("b");
        f.press(way);
        EXPECT_EQ(f.seams.dialogs.lastText(), support::missingTableBox("user"));
    }
}

TEST(Login, MissingDatabaseFileIsCreatedByTheFirstAction) {
    if (support::onServer()) GTEST_SKIP() << "the SQLite file of the working directory";
    LoginFixture f(WorkDir::Database::None);
    f.fill("a", "b");
    f.press(Way::EmployeeButton);
    EXPECT_TRUE(std::filesystem::exists("pos.db"));
    EXPECT_EQ(f.seams.dialogs.lastText(), support::missingTableBox("user"));
}

// A database that cannot be opened at all (no right to create it here, a folder in its place) is a
// failure like any other: the guard's box says so.
TEST(Login, ADatabaseThatCannotBeOpenedShowsTheGuardsBox) {
    if (support::onServer()) GTEST_SKIP() << "a file of the working directory";
    for (const bool folder : {false, true}) {
        LoginFixture f;
        if (folder) {
            std::filesystem::remove("pos.db");
            std::filesystem::create_directory("pos.db");
        } else {
            std::filesystem::current_path("/proc");
        }
        f.fill("a", "b");
        f.press(Way::EmployeeButton);
        ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u) << (folder ? "folder" : "/proc");
        EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "Error due to : unable to open database file");
        EXPECT_EQ(f.seams.dialogs.boxes()[0].owner, f.root.get());
        EXPECT_FALSE(f.login->new_win) << "no window opens";
    }
}

// Another connection holds a lock that keeps the login from reading `user`, for the given time.
void holdLock(const WorkDir& dir, std::chrono::milliseconds time, std::atomic<bool>& locked) {
    db::Connection other = dir.connect();
    if (support::onServer()) {
        other.run("BEGIN; LOCK TABLE \"user\" IN ACCESS EXCLUSIVE MODE");
    } else {
        other.run("BEGIN EXCLUSIVE");
        other.run("insert into category (cat_id) values ('lock')");
    }
    locked = true;
    std::this_thread::sleep_for(time);
    other.run("COMMIT");
}

TEST(Login, WaitsForALockHeldTwoSeconds) {
    LoginFixture f;
    f.dir.addUser("emp", "pw1");
    std::atomic<bool> locked = false;
    std::thread holder(holdLock, std::cref(f.dir), std::chrono::milliseconds(2000), std::ref(locked));
    while (!locked) std::this_thread::yield();
    f.fill("emp", "pw1");
    f.press(Way::EmployeeButton);
    holder.join();
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_TRUE(f.openedCashier());
}

TEST(Login, GivesUpOnALockHeldSevenSeconds) {
    LoginFixture f;
    f.dir.addUser("emp", "pw1");
    std::atomic<bool> locked = false;
    std::thread holder(holdLock, std::cref(f.dir), std::chrono::milliseconds(7000), std::ref(locked));
    while (!locked) std::this_thread::yield();
    f.fill("emp", "pw1");
    f.press(Way::EmployeeButton);
    holder.join();
    EXPECT_EQ(f.seams.dialogs.lastText().toStdString(), "Error due to : " + support::lockNotGranted());
    EXPECT_FALSE(f.login->new_win);
}

TEST(Login, ScreenThatFailsToBuildIsReportedAndItsWindowStays) {
    LoginFixture f;
    f.dir.addUser("emp", "pw1");
    f.dir.addUser("boss", "pw2", "Admin");
    f.fill("boss", "pw2");
    f.press(Way::AdminButton);
    QPointer<QObject> previous = f.login->new_obj;
    ASSERT_TRUE(f.openedDashboard());

    f.dir.removeImage("kestrova.png");
    f.fill("emp", "pw1");
    f.press(Way::EmployeeButton);
    EXPECT_TRUE(f.seams.dialogs.lastText().startsWith("Error due to : "))
        << f.seams.dialogs.lastText().toStdString();
    EXPECT_TRUE(f.seams.dialogs.lastText().contains("images/kestrova.png"));
    EXPECT_EQ(f.seams.dialogs.boxes().back().owner, f.root.get());
    EXPECT_TRUE(f.var("employee_id").empty());
    ASSERT_TRUE(f.login->new_win);
    EXPECT_TRUE(f.login->new_win->isVisible());
    EXPECT_EQ(f.login->new_obj, previous);
}

TEST(Login, ReturnInAnotherWindowDoesNotReachTheLogin) {
    LoginFixture f;
    f.dir.addUser("emp", "pw1");
    f.fill("emp", "pw1");
    f.press(Way::EmployeeButton);
    ASSERT_TRUE(f.login->new_win);
    f.var("employee_id").set("emp");
    f.login->new_win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.login->new_win.data()));
    QTest::keyClick(f.login->new_win.data(), Qt::Key_Return);
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(f.var("employee_id").get(), "emp");
}

// The login's Return is read from the keys its window is given, fast or slow; a cashier window's
// scanner reads only that window's keys.
struct Typing {
    const char* name;
    quint64 gapMs;  // between the keys
    friend void PrintTo(const Typing& t, std::ostream* os) {
        *os << t.name << " (" << t.gapMs << " ms apart)";
    }
};

class KeyboardReturn : public testing::TestWithParam<Typing> {};

TEST_P(KeyboardReturn, LogsInAndAScanInTheCashierWindowDoesNotReachTheLogin) {
    LoginFixture f;
    f.dir.addUser("emp1", "pw1");
    f.dir.connect().execute(
        "insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values "
        "('4006381333931','Tea','C1','12','Active','10','5')");
    f.var("password").set("pw1");
    f.field("txt_employee_id")->setFocus();
    support::Keyboard login(f.root.get());
    login.type("emp1", GetParam().gapMs);
    login.enter(GetParam().gapMs);
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    ASSERT_TRUE(f.openedCashier());
    const QPointer<QWidget> cashier = f.login->new_win;

    f.var("password").set("pw1");  // Return would now log in again, opening a second window
    cashier->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cashier.data()));
    support::Keyboard scanner(cashier.data());
    scanner.type("4006381333931", 5);
    scanner.enter(5);
    EXPECT_EQ(f.login->new_win, cashier) << "no second login";
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(support::child<ui::RecordGrid>(cashier.data(), "POS_record")->rowCount(), 1);

    // Back in the login window, with the cashier's scanner watching, Return logs in as before.
    f.activate();
    f.field("txt_employee_id")->setFocus();
    login.wait(1000);
    login.type("emp1", GetParam().gapMs);
    login.enter(GetParam().gapMs);
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_NE(f.login->new_win, cashier) << "a second cashier window";
    EXPECT_TRUE(f.openedCashier());
}

INSTANTIATE_TEST_SUITE_P(Table, KeyboardReturn,
                         testing::Values(Typing{"Burst", 5}, Typing{"HumanSpeed", 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Login, ClosingTheLoginWindowEndsTheProgramWithEveryWindow) {
    LoginFixture f;
    f.dir.addUser("emp", "pw1");
    f.fill("emp", "pw1");
    f.press(Way::EmployeeButton);
    QPointer<QWidget> cashier = f.login->new_win;
    QTimer::singleShot(0, f.root.get(), [&] { f.root->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the event loop ends when the login window closes";
    f.root.reset();
    EXPECT_FALSE(cashier);
}

TEST(Program, MissingLoginPictureEndsStartUpWithALineOnStandardError) {
    WorkDir dir;
    dir.removeImage("catlogin.jpg");
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    program.start(QStringLiteral(POS_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardError().contains("catlogin.jpg"));
}

}  // namespace
