#include "user/user.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "db/password.h"
#include "main/login.h"
#include "support/workdir.h"

namespace {

using support::WorkDir;
using Kind = ui::ScriptedDialogs::Kind;

struct Stored {
    std::string uid, name, pass, utype, status, email, contact;
};

// What the tests drive and read of a user screen, found by objectName.
struct UserForm {
    explicit UserForm(QWidget* window)
        : SearchFrame(support::child<QGroupBox>(window, "SearchFrame")),
          cmb_search(support::child<QComboBox>(window, "cmb_search")),
          txt_search(support::child<QLineEdit>(window, "txt_search")),
          btn_search(support::child<QPushButton>(window, "btn_search")),
          title(support::child<QLabel>(window, "title")),
          txt_userid(support::child<QLineEdit>(window, "txt_userid")),
          txt_name(support::child<QLineEdit>(window, "txt_name")),
          txt_pass(support::child<QLineEdit>(window, "txt_pass")),
          cmb_utype(support::child<QComboBox>(window, "cmb_utype")),
          cmb_status(support::child<QComboBox>(window, "cmb_status")),
          txt_email(support::child<QLineEdit>(window, "txt_email")),
          txt_contact(support::child<QLineEdit>(window, "txt_contact")),
          btn_add(support::child<QPushButton>(window, "btn_add")),
          btn_update(support::child<QPushButton>(window, "btn_update")),
          btn_delete(support::child<QPushButton>(window, "btn_delete")),
          btn_clear(support::child<QPushButton>(window, "btn_clear")),
          UserTable(support::child<ui::RecordGrid>(window, "UserTable")),
          var_user_id(support::child<ui::StringVar>(window, "var_user_id")),
          var_name(support::child<ui::StringVar>(window, "var_name")),
          var_pass(support::child<ui::StringVar>(window, "var_pass")),
          var_utype(support::child<ui::StringVar>(window, "var_utype")),
          var_status(support::child<ui::StringVar>(window, "var_status")),
          var_email(support::child<ui::StringVar>(window, "var_email")),
          var_contact(support::child<ui::StringVar>(window, "var_contact")),
          var_searchby(support::child<ui::StringVar>(window, "var_searchby")),
          var_searchtxt(support::child<ui::StringVar>(window, "var_searchtxt")) {}

    QGroupBox* SearchFrame;
    QComboBox* cmb_search;
    QLineEdit* txt_search;
    QPushButton* btn_search;
    QLabel* title;
    QLineEdit* txt_userid;
    QLineEdit* txt_name;
    QLineEdit* txt_pass;
    QComboBox* cmb_utype;
    QComboBox* cmb_status;
    QLineEdit* txt_email;
    QLineEdit* txt_contact;
    QPushButton* btn_add;
    QPushButton* btn_update;
    QPushButton* btn_delete;
    QPushButton* btn_clear;
    ui::RecordGrid* UserTable;
    ui::StringVar* var_user_id;
    ui::StringVar* var_name;
    ui::StringVar* var_pass;
    ui::StringVar* var_utype;
    ui::StringVar* var_status;
    ui::StringVar* var_email;
    ui::StringVar* var_contact;
    ui::StringVar* var_searchby;
    ui::StringVar* var_searchtxt;
};

// The user screen in a window of its own over a real pos.db; rows are added before `open`.
struct UserScreen {
    explicit UserScreen(WorkDir::Database database = WorkDir::Database::Schema) : dir(database) {}

    void open() {
        window = std::make_unique<QWidget>();
        new userClass(window.get(), dir.context(seams));
        widgets = std::make_unique<UserForm>(window.get());
        screen = widgets.get();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void insert(const Stored& u) const {
        dir.connect().execute(
            "insert into \"user\" (uid,name,pass,utype,status,email,contact) values (?,?,?,?,?,?,?)",
            {u.uid, u.name, u.pass, u.utype, u.status, u.email, u.contact});
    }

    std::vector<Stored> stored() const {
        std::vector<Stored> users;
        for (const db::Row& r : dir.connect().fetchAll("select * from \"user\" order by rowid"))
            users.push_back({r[0].display(), r[1].display(), r[2].display(), r[3].display(), r[4].display(),
                             r[5].display(), r[6].display()});
        return users;
    }
    std::string passOf(const std::string& uid) const {
        return (*dir.connect().fetchFirst("select pass from \"user\" where uid = ?", {uid}))[0].display();
    }

    int gridRowOf(const QString& uid) const {
        for (int r = 0; r < screen->UserTable->rowCount(); ++r)
            if (screen->UserTable->cell(r, 0) == uid) return r;
        return -1;
    }
    QStringList gridIds() const {
        QStringList ids;
        for (int r = 0; r < screen->UserTable->rowCount(); ++r) ids << screen->UserTable->cell(r, 0);
        return ids;
    }
    void pick(const QString& uid) {
        const int row = gridRowOf(uid);
        ASSERT_GE(row, 0) << uid.toStdString();
        ui::RecordGrid* grid = screen->UserTable;
        support::pick(grid, row);
    }
    void fill(const QString& uid, const QString& name, const QString& pass) {
        support::retype(screen->txt_userid, uid);
        support::retype(screen->txt_name, name);
        support::retype(screen->txt_pass, pass);
    }

    bool entryState() const {
        return screen->btn_add->isEnabled() && !screen->btn_update->isEnabled() &&
               !screen->btn_delete->isEnabled() && screen->btn_clear->isEnabled();
    }
    bool selectedState() const {
        return !screen->btn_add->isEnabled() && screen->btn_update->isEnabled() &&
               screen->btn_delete->isEnabled() && screen->btn_clear->isEnabled();
    }
    QStringList form() const {
        return {screen->var_user_id->get(), screen->var_name->get(),     screen->var_pass->get(),
                screen->var_utype->get(),   screen->var_status->get(),   screen->var_email->get(),
                screen->var_contact->get(), screen->var_searchby->get(), screen->var_searchtxt->get()};
    }

    WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<UserForm> widgets;
    UserForm* screen = nullptr;
};

Stored user(const std::string& uid, const std::string& name, const std::string& password,
            bool plain = false) {
    return {uid,         name,     plain ? password : db::hashPassword(password),
            "Employee",  "Active", uid + "@shop.example",
            "555-" + uid};
}

// Logs in through the real login window, as the person would after the screen's change.
bool logsIn(const WorkDir& dir, const QString& uid, const QString& password) {
    QWidget root;
    ui::ScriptedContext seams;
    auto* login = new Login_System(&root, dir.context(seams));
    support::find<ui::StringVar>(&root, "employee_id")->set(uid);
    support::find<ui::StringVar>(&root, "password")->set(password);
    login->login();
    return login->new_obj != nullptr;
}

TEST(UserScreen, WindowWidgetsAndStartingForm) {
    UserScreen f;
    f.insert(user("u1", "Ann", "pw"));
    f.open();
    UserForm& s = *f.screen;
    EXPECT_EQ(f.window->windowTitle(), "Kestrova Payroll System");
    EXPECT_EQ(f.window->size(), QSize(1040, 500));
    EXPECT_EQ(s.SearchFrame->title(), "Search User");
    EXPECT_EQ(s.title->text(), "User Details");

    const struct {
        const char* name;
        const char* accessible;
    } named[] = {{"txt_userid", "User ID"},  {"txt_name", "Name"},          {"txt_pass", "Password"},
                 {"cmb_utype", "User Type"}, {"cmb_status", "Status"},      {"txt_email", "Email"},
                 {"txt_contact", "Contact"}, {"txt_search", "Search User"}, {"cmb_search", "Search User"}};
    for (const auto& n : named) {
        const QWidget* widget = support::find<QWidget>(f.window.get(), n.name);
        ASSERT_NE(widget, nullptr) << n.name;
        EXPECT_EQ(widget->accessibleName(), n.accessible) << n.name;
    }
    for (const char* name : {"SearchFrame", "btn_search", "btn_add", "btn_update", "btn_delete", "btn_clear",
                             "emp_frame", "UserTable", "title"})
        EXPECT_NE(support::find<QWidget>(f.window.get(), name), nullptr) << name;

    auto items = [](QComboBox* box) {
        QStringList all;
        for (int i = 0; i < box->count(); ++i) all << box->itemText(i);
        return all;
    };
    EXPECT_EQ(items(s.cmb_search), QStringList({"Select", "Email", "Name", "Contact"}));
    EXPECT_EQ(items(s.cmb_utype), QStringList({"Employee", "Admin"}));
    EXPECT_EQ(items(s.cmb_status), QStringList({"Active", "Inactive"}));
    EXPECT_EQ(f.form(), QStringList({"", "", "", "Employee", "Active", "", "", "Select", ""}));
    EXPECT_EQ(s.cmb_utype->currentText(), "Employee");
    EXPECT_TRUE(f.entryState());
    EXPECT_FALSE(s.txt_userid->isReadOnly());

    QStringList headings;
    for (int c = 0; c < 7; ++c) headings << s.UserTable->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings,
              QStringList({"User ID", "Name", "Password", "User Type", "Status", "Email", "Contact"}));
    EXPECT_EQ(s.UserTable->columnIds(),
              QStringList({"uid", "name", "pass", "utype", "status", "email", "contact"}));
    EXPECT_EQ(s.UserTable->columnWidth(0), 90);
    EXPECT_EQ(s.UserTable->rowValues(0),
              QStringList({"u1", "Ann", "********", "Employee", "Active", "u1@shop.example", "555-u1"}));

    support::type(s.txt_pass, "abc d");
    EXPECT_EQ(s.txt_pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(s.txt_pass->displayText(), "*****");
    EXPECT_EQ(s.var_pass->get(), "abc d");
    EXPECT_TRUE(f.seams.dialogs.boxes().empty());
}

struct SaveCase {
    const char* name;
    const char* uid;
    const char* userName;
    const char* pass;
    const char* box;  // the one box Save shows
};
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class Save : public testing::TestWithParam<SaveCase> {};

TEST_P(Save, ChecksInOrderThenStoresHashed) {
    UserScreen f;
    f.insert(user("emp", "Existing", "pw"));
    f.open();
    const SaveCase& c = GetParam();
    f.fill(c.uid, c.userName, c.pass);
    support::type(f.screen->txt_email, "new@shop.example");
    support::type(f.screen->txt_contact, "0700");
    const QStringList formBefore = f.form();
    support::click(f.screen->btn_add);

    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    const auto& box = f.seams.dialogs.boxes()[0];
    EXPECT_EQ(box.text, c.box);
    EXPECT_EQ(box.owner, f.window.get());
    EXPECT_EQ(f.form(), formBefore) << "the form keeps its values, the Password included";
    EXPECT_TRUE(f.entryState());

    const auto users = f.stored();
    if (box.kind == Kind::Error) {
        EXPECT_EQ(users.size(), 1u);
        EXPECT_EQ(f.gridIds(), QStringList({"emp"}));
        return;
    }
    EXPECT_EQ(box.title, "Success");
    ASSERT_EQ(users.size(), 2u);
    const Stored& u = users[1];
    EXPECT_EQ(u.uid, c.uid);
    EXPECT_EQ(u.name, c.userName);
    EXPECT_EQ(u.utype, "Employee");
    EXPECT_EQ(u.status, "Active");
    EXPECT_EQ(u.email, "new@shop.example");
    EXPECT_EQ(u.contact, "0700");
    EXPECT_NE(u.pass, c.pass);
    EXPECT_TRUE(db::isHashedForm(u.pass));
    EXPECT_TRUE(db::checkPassword(c.pass, u.pass));
    EXPECT_EQ(f.passOf("emp"), users[0].pass) << "the other user is untouched";
    EXPECT_EQ(f.gridIds(), QStringList({"emp", c.uid})) << "grid reloaded";
    EXPECT_EQ(f.screen->UserTable->cell(1, 2), "********");
    EXPECT_TRUE(logsIn(f.dir, c.uid, c.pass));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Save,
    testing::Values(
        SaveCase{"EmptyPassword", "new", "Nina", "", "User ID, Password and Name must be required"},
        SaveCase{"EmptyId", "", "Nina", "pw", "User ID, Password and Name must be required"},
        SaveCase{"EmptyName", "new", "", "pw", "User ID, Password and Name must be required"},
        SaveCase{"TakenId", "emp", "Nina", "pw", "This user ID already assigned, try different ID"},
        SaveCase{"IdInOtherCase", "EMP", "Nina", "pw", "User Added Successfully"},
        SaveCase{"IdWithTrailingSpace", "emp ", "Nina", "pw", "User Added Successfully"},
        SaveCase{"BlankOnlyFields", " ", " ", " ", "User Added Successfully"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserScreen, SavePressedTwiceStoresOnceAndEachPasswordGetsItsOwnSalt) {
    UserScreen f;
    f.open();
    f.fill("boss", "Bea", "same pw");
    support::setIndexToText(f.screen->cmb_utype, "Admin");
    support::click(f.screen->btn_add);
    support::click(f.screen->btn_add);
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "User Added Successfully");
    EXPECT_EQ(f.seams.dialogs.boxes()[1].text, "This user ID already assigned, try different ID");
    ASSERT_EQ(f.stored().size(), 1u);
    EXPECT_EQ(f.stored()[0].utype, "Admin");

    support::retype(f.screen->txt_userid, "boss2");
    support::click(f.screen->btn_add);
    const auto users = f.stored();
    ASSERT_EQ(users.size(), 2u);
    EXPECT_NE(users[0].pass, users[1].pass) << "same password, new salt";
    EXPECT_TRUE(db::checkPassword("same pw", users[1].pass));
}

struct UpdateCase {
    const char* name;
    bool plainEntry;
    const char* newPass;  // empty: the field is left empty
};
void PrintTo(const UpdateCase& c, std::ostream* out) { *out << c.name; }

class Update : public testing::TestWithParam<UpdateCase> {};

TEST_P(Update, KeepsOrReplacesThePassword) {
    const UpdateCase& c = GetParam();
    UserScreen f;
    f.insert(user("other", "Olga", "other pw"));
    f.insert(user("u1", "Ann", "old pw", c.plainEntry));
    const std::string before = f.passOf("u1");
    f.open();
    f.pick("u1");
    EXPECT_TRUE(f.selectedState());
    EXPECT_EQ(f.form(), QStringList({"u1", "Ann", "", "Employee", "Active", "u1@shop.example", "555-u1",
                                     "Select", ""}));
    EXPECT_TRUE(f.screen->txt_pass->text().isEmpty()) << "the stored password never reaches the field";

    support::retype(f.screen->txt_name, "Ann Lee");
    support::setIndexToText(f.screen->cmb_status, "Inactive");
    support::retype(f.screen->txt_pass, c.newPass);
    const QStringList formBefore = f.form();
    support::click(f.screen->btn_update);

    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].title, "Success");
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "User Updated Successfully");
    EXPECT_EQ(f.form(), formBefore);
    EXPECT_TRUE(f.selectedState());
    const auto users = f.stored();
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[1].name, "Ann Lee");
    EXPECT_EQ(users[1].status, "Inactive");
    EXPECT_EQ(f.screen->UserTable->rowValues(f.gridRowOf("u1"))[4], "Inactive") << "grid reloaded";
    EXPECT_EQ(users[0].name, "Olga");

    const std::string after = users[1].pass;
    if (std::string(c.newPass).empty()) {
        EXPECT_EQ(after, before) << "an empty field keeps the stored password as it was";
        EXPECT_TRUE(db::checkPassword("old pw", after));
    } else {
        EXPECT_TRUE(db::isHashedForm(after));
        EXPECT_TRUE(db::checkPassword(c.newPass, after));
        EXPECT_FALSE(db::checkPassword("old pw", after));
    }
    // The login refuses inactive users, so make the row active again from the screen and log in.
    support::setIndexToText(f.screen->cmb_status, "Active");
    support::retype(f.screen->txt_pass, "");
    support::click(f.screen->btn_update);
    EXPECT_EQ(f.passOf("u1"), after);
    const bool newOne = !std::string(c.newPass).empty();
    EXPECT_EQ(logsIn(f.dir, "u1", "old pw"), !newOne);
    if (newOne) {
        EXPECT_TRUE(logsIn(f.dir, "u1", c.newPass));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Update,
                         testing::Values(UpdateCase{"HashedKept", false, ""},
                                         UpdateCase{"HashedReplaced", false, "new pw"},
                                         UpdateCase{"PlainKept", true, ""},
                                         UpdateCase{"PlainReplaced", true, "new pw"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MissingCase {
    const char* name;
    bool del;
    const char* typedId;
    const char* box;
};
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class MissingUser : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingUser, UpdateAndDeleteWriteNothing) {
    const MissingCase& c = GetParam();
    UserScreen f;
    f.insert(user("emp", "Ann", "pw"));
    f.open();
    f.pick("emp");
    support::retype(f.screen->txt_userid, c.typedId);
    const auto before = f.stored();
    const QStringList formBefore = f.form();
    f.seams.dialogs.answer(true);  // would delete, were the check not first
    support::click(c.del ? f.screen->btn_delete : f.screen->btn_update);
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].kind, Kind::Error);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, c.box);
    ASSERT_EQ(f.stored().size(), before.size());
    EXPECT_EQ(f.stored()[0].name, "Ann");
    EXPECT_EQ(f.form(), formBefore);
    EXPECT_TRUE(f.selectedState());
}

INSTANTIATE_TEST_SUITE_P(Table, MissingUser,
                         testing::Values(MissingCase{"UpdateUnknown", false, "emp2", "Invalid Employee ID"},
                                         MissingCase{"UpdateOtherCase", false, "EMP", "Invalid Employee ID"},
                                         MissingCase{"UpdateEmpty", false, "", "User ID must be required"},
                                         MissingCase{"DeleteUnknown", true, "emp2", "Invalid User ID"},
                                         MissingCase{"DeleteEmpty", true, "", "User ID must be required"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UserScreen, UserDeletedElsewhereIsInvalidHere) {
    UserScreen f;
    f.insert(user("emp", "Ann", "pw"));
    f.open();
    f.pick("emp");
    f.dir.connect().execute("delete from \"user\"");
    support::click(f.screen->btn_update);
    support::click(f.screen->btn_delete);
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "Invalid Employee ID");
    EXPECT_EQ(f.seams.dialogs.boxes()[1].text, "Invalid User ID");
    EXPECT_TRUE(f.stored().empty());
}

TEST(UserScreen, DeleteAnsweredNoChangesNothing) {
    UserScreen f;
    f.insert(user("a", "Ann", "pw"));
    f.insert(user("b", "Bob", "pw"));
    f.open();
    f.pick("b");
    const QStringList formBefore = f.form();
    support::click(f.screen->btn_delete);
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].kind, Kind::Question);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].title, "Confirm");
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, "Do you really want to delete?");
    EXPECT_EQ(f.stored().size(), 2u);
    EXPECT_EQ(f.form(), formBefore);
    EXPECT_TRUE(f.selectedState());
    EXPECT_EQ(f.gridIds(), QStringList({"a", "b"}));
}

TEST(UserScreen, DeleteAnsweredYesEndsWithAClearForm) {
    UserScreen f;
    f.insert(user("a", "Ann", "pw"));
    Stored boss = user("b", "Bob", "pw");
    boss.utype = "Admin";
    f.insert(boss);
    f.open();
    f.pick("b");
    EXPECT_EQ(f.screen->cmb_utype->currentText(), "Admin");
    f.seams.dialogs.answer(true);
    support::click(f.screen->btn_delete);
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(f.seams.dialogs.boxes()[1].kind, Kind::Info);
    EXPECT_EQ(f.seams.dialogs.boxes()[1].title, "Delete");
    EXPECT_EQ(f.seams.dialogs.boxes()[1].text, "User Deleted Successfully");
    ASSERT_EQ(f.stored().size(), 1u);
    EXPECT_EQ(f.stored()[0].uid, "a");
    EXPECT_EQ(f.gridIds(), QStringList({"a"}));
    EXPECT_EQ(f.form(), QStringList({"", "", "", "Employee", "Active", "", "", "Select", ""}));
    EXPECT_TRUE(f.entryState());
}

TEST(UserScreen, ClearGivesAFreshFormAndReloads) {
    UserScreen f;
    Stored boss = user("b", "Bob", "pw");
    boss.utype = "Admin";
    boss.status = "Inactive";
    f.insert(boss);
    f.open();
    f.pick("b");
    support::type(f.screen->txt_pass, "typed");
    support::setIndexToText(f.screen->cmb_search, "Name");
    support::type(f.screen->txt_search, "Bo");
    f.insert(user("c", "Cy", "pw"));  // written by another window meanwhile
    support::click(f.screen->btn_clear);
    EXPECT_TRUE(f.seams.dialogs.boxes().empty());
    EXPECT_EQ(f.form(), QStringList({"", "", "", "Employee", "Active", "", "", "Select", ""}));
    EXPECT_EQ(f.screen->cmb_utype->currentText(), "Employee");
    EXPECT_EQ(f.screen->cmb_search->currentText(), "Select");
    EXPECT_TRUE(f.screen->txt_pass->text().isEmpty());
    EXPECT_TRUE(f.entryState());
    EXPECT_EQ(f.gridIds(), QStringList({"b", "c"}));

    f.fill("d", "Dee", "pw");
    support::click(f.screen->btn_add);
    EXPECT_EQ(f.stored().back().utype, "Employee") << "no administrator made unasked";
}

struct SearchCase {
    const char* name;
    const char* by;
    const char* text;
    QStringList found;  // empty: `box` is shown and the grid keeps its rows
    const char* box;
};
void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class Search : public testing::TestWithParam<SearchCase> {};

TEST_P(Search, MatchesAnywhereWithBoundText) {
    const SearchCase& c = GetParam();
    UserScreen f;
    const std::pair<const char*, const char*> names[] = {
        {"u1", "Ann"}, {"u2", "Joanne"}, {"u3", "Bob O'Brien"}, {"u4", "100% Pure"},
        {"u5", "a_b"}, {"u6", "axb"},    {"u7", "Zed"}};
    for (const auto& [uid, name] : names) f.insert(user(uid, name, "secret"));
    f.open();
    f.pick("u2");
    support::retype(f.screen->txt_pass, "typed");
    // Start from a narrowed grid so that a refused search visibly keeps it.
    support::setIndexToText(f.screen->cmb_search, "Name");
    support::type(f.screen->txt_search, "Zed");
    support::click(f.screen->btn_search);
    ASSERT_EQ(f.gridIds(), QStringList({"u7"}));

    if (f.screen->cmb_search->findText(c.by) >= 0)
        support::setIndexToText(f.screen->cmb_search, c.by);
    else
        f.screen->var_searchby->set(c.by);  // not a choice of the box: never a column
    support::retype(f.screen->txt_search, c.text);
    const QStringList formBefore = f.form();
    support::click(f.screen->btn_search);

    EXPECT_EQ(f.form(), formBefore);
    EXPECT_TRUE(f.selectedState());
    if (c.found.isEmpty()) {
        ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
        EXPECT_EQ(f.seams.dialogs.boxes()[0].text, c.box);
        EXPECT_EQ(f.gridIds(), QStringList({"u7"}));
        return;
    }
    EXPECT_TRUE(f.seams.dialogs.boxes().empty()) << f.seams.dialogs.lastText().toStdString();
    EXPECT_EQ(f.gridIds(), c.found);
    for (int r = 0; r < f.screen->UserTable->rowCount(); ++r)
        EXPECT_EQ(f.screen->UserTable->cell(r, 2), "********");
    EXPECT_EQ(f.stored().size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Search,
    testing::Values(SearchCase{"NameAnyCase", "Name", "ann", {"u1", "u2"}, ""},
                    SearchCase{"NameUpperCase", "Name", "ANN", {"u1", "u2"}, ""},
                    SearchCase{"Quote", "Name", "O'Brien", {"u3"}, ""},
                    SearchCase{
                        "PercentIsWildcard", "Name", "%", {"u1", "u2", "u3", "u4", "u5", "u6", "u7"}, ""},
                    SearchCase{"PercentAfterText", "Name", "100%", {"u4"}, ""},
                    SearchCase{"UnderscoreIsWildcard", "Name", "a_b", {"u5", "u6"}, ""},
                    SearchCase{"Email", "Email", "U2@SHOP", {"u2"}, ""},
                    SearchCase{"Contact", "Contact", "-u3", {"u3"}, ""},
                    SearchCase{"TextMeantAsSql", "Name", "x' OR '1'='1", {}, "No record found"},
                    SearchCase{"CommentMeantAsSql", "Name", "') --", {}, "No record found"},
                    SearchCase{"NothingFound", "Name", "Quentin", {}, "No record found"},
                    SearchCase{"NoChoice", "Select", "ann", {}, "Select Search by option"},
                    SearchCase{"NoChoiceNoText", "Select", "", {}, "Select Search by option"},
                    SearchCase{"ColumnNotInTheList", "pass", "$argon2", {}, "Select Search by option"},
                    SearchCase{"EmptyText", "Name", "", {}, "Search input should be required"}),
    [](const auto& info) { return std::string(info.param.name); });

// Collects what the process writes on standard output and standard error.
class CapturedOutput {
  public:
    CapturedOutput() {
        std::fflush(nullptr);
        char path[] = "/tmp/user_test_output_XXXXXX";
        m_file = ::mkstemp(path);
        m_path = path;
        m_out = ::dup(1);
        m_err = ::dup(2);
        ::dup2(m_file, 1);
        ::dup2(m_file, 2);
    }
    std::string finish() {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        ::dup2(m_out, 1);
        ::dup2(m_err, 2);
        ::close(m_out);
        ::close(m_err);
        ::close(m_file);
        std::ifstream in(m_path);
        std::stringstream text;
        text << in.rdbuf();
        std::remove(m_path.c_str());
        return text.str();
    }

  private:
    std::string m_path;
    int m_file, m_out, m_err;
};

TEST(UserScreen, StoredPasswordIsNeverShownOrWritten) {
    UserScreen f;
    f.insert(user("hashed", "Ann", "first secret"));
    f.insert(user("plain", "Pat", "plain-secret-text", true));
    CapturedOutput output;
    f.open();
    f.fill("new", "Nina", "typed secret");
    support::click(f.screen->btn_add);
    for (const char* uid : {"new", "hashed", "plain"}) {
        f.pick(uid);
        support::click(f.screen->btn_update);
    }
    f.pick("new");
    support::type(f.screen->txt_pass, "second secret");
    support::click(f.screen->btn_update);
    support::setIndexToText(f.screen->cmb_search, "Name");
    support::type(f.screen->txt_search, "a");
    support::click(f.screen->btn_search);
    f.pick("plain");
    support::click(f.screen->btn_delete);  // answered No
    const std::string written = output.finish();

    std::vector<std::string> secrets{"plain-secret-text", "typed secret", "second secret", "first secret"};
    for (const Stored& u : f.stored()) secrets.push_back(u.pass);
    ASSERT_EQ(f.stored().size(), 3u);
    EXPECT_EQ(f.seams.dialogs.boxes().size(), 6u);

    QStringList shown;
    for (const auto& box : f.seams.dialogs.boxes()) shown << box.title << box.text;
    for (QLineEdit* field : f.window->findChildren<QLineEdit*>())
        shown << field->text() << field->displayText();
    for (QLabel* label : f.window->findChildren<QLabel*>()) shown << label->text();
    for (int r = 0; r < f.screen->UserTable->rowCount(); ++r) shown << f.screen->UserTable->rowValues(r);
    for (const std::string& secret : secrets) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
        const QString s = QString::fromStdString(secret);
        for (const QString& text : shown)
            EXPECT_FALSE(text.contains(s)) << secret << " in " << text.toStdString();
    }
}

TEST(UserScreen, MissingUserTableShowsTheGuardBoxAndTheScreenIsBuilt) {
    UserScreen f(WorkDir::Database::Empty);
    f.open();
    ASSERT_EQ(f.seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.seams.dialogs.boxes()[0].text, support::missingTableBox("user"));
    EXPECT_EQ(f.seams.dialogs.boxes()[0].owner, f.window.get());
    EXPECT_EQ(f.screen->UserTable->rowCount(), 0);
    EXPECT_TRUE(f.entryState());
    f.fill("a", "Ann", "pw");
    support::click(f.screen->btn_add);
    EXPECT_EQ(f.seams.dialogs.lastText(), support::missingTableBox("user"));
}

TEST(UserScreen, FailedReloadKeepsTheGrid) {
    UserScreen f;
    f.insert(user("a", "Ann", "pw"));
    f.open();
    f.dir.connect().execute("alter table \"user\" rename to user_gone");
    support::click(f.screen->btn_clear);
    EXPECT_EQ(f.seams.dialogs.lastText(), support::missingTableBox("user"));
    EXPECT_EQ(f.gridIds(), QStringList({"a"}));
}

TEST(UserScreen, ReleaseWithNoFocusedRowChangesNothing) {
    for (bool withRows : {false, true}) {
        UserScreen f;
        if (withRows) f.insert(user("a", "Ann", "pw"));
        f.open();
        support::type(f.screen->txt_name, "typed");
        const QStringList formBefore = f.form();
        ui::RecordGrid* grid = f.screen->UserTable;
        // Below the last row, or anywhere on an empty grid.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, grid->viewport()->height() - 5));
        EXPECT_FALSE(grid->focusedRow().has_value());
        EXPECT_EQ(f.form(), formBefore) << withRows;
        EXPECT_TRUE(f.entryState());
        EXPECT_TRUE(f.seams.dialogs.boxes().empty());
    }
}

}  // namespace
