// An Update on a record screen writes back every field the user left as shown with the bytes it was
// read with, also values that another program stored: bytes that are not UTF-8 (which a field shows
// as U+FFFD), a NUL, control characters. A field the user retyped is written as typed.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <tuple>
#include <vector>

#include "category/category.h"
#include "db/sql.h"
#include "product/product.h"
#include "store/store.h"
#include "support/workdir.h"
#include "user/user.h"

namespace {

using Kind = ui::ScriptedDialogs::Kind;

struct Foreign {
    const char* name;
    std::string value;
    bool serverStores;  // a PostgreSQL text holds valid UTF-8 without NUL only
};

const Foreign kForeign[] = {
    {"Latin1Byte", "Name\xffX", false},
    {"CutSequence", "Caf\xc3", false},
    {"EncodedSurrogate", "\xed\xa0\x80z", false},
    {"OverlongSlash", "a\xc0\xaf", false},
    {"Nul", std::string("a\0b", 3), false},
    {"ControlCharacters", "tab\t esc\x1b[0m del\x7f bell\x07", true},
    {"LineBreaks", "one\r\ntwo\rthree\n", true},
};

// A record screen: the row it is given (every written column holds the foreign value after a
// prefix of its own), the columns its Update writes and a field whose column the test retypes.
struct Screen {
    const char* name;
    // Stores the one row the screen shows, with `value` in its texts; returns what `written` reads.
    std::vector<std::string> (*seed)(db::Connection& connection, const std::string& value);
    void (*open)(QWidget* window, const ui::Context& context);
    const char* grid;
    db::Sql written;  // the row's columns that the Update sets, and its key
    const char* field;
    std::size_t fieldColumn;  // its place in `written`
};

void PrintTo(const Foreign& foreign, std::ostream* os) { *os << foreign.name; }
void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

std::vector<std::string> prefixed(const std::string& value, int columns) {
    std::vector<std::string> values;
    for (int c = 0; c < columns; ++c) values.push_back(std::to_string(c) + value);
    return values;
}

const Screen kScreens[] = {
    {"Category",
     [](db::Connection& c, const std::string& value) {
         auto v = prefixed(value, 3);
         c.execute("insert into category (cat_id,cat_name,status) values (?,?,?)", {v[0], v[1], v[2]});
         return v;
     },
     [](QWidget* window, const ui::Context& context) { new categoryClass(window, context); },
     "category_table", "select cat_id,cat_name,status from category", "txt_name", 1},
    {"Product",
     [](db::Connection& c, const std::string& value) {
         auto v = prefixed(value, 7);
         // The form shows the category's name; the Update looks its code up by that name.
         c.execute("insert into category (cat_id,cat_name,status) values (?,?,'Active')",
                   {v[2], "name" + value});
         c.execute(
             "insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values (?,?,?,?,?,?,?)",
             {v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
         return v;
     },
     [](QWidget* window, const ui::Context& context) { new productClass(window, context); }, "product_table",
     "select pd_id,pd_name,pd_category,price,status,qty,tax from product", "txt_qty", 5},
    {"User",
     [](db::Connection& c, const std::string& value) {
         auto v = prefixed(value, 7);
         c.execute("delete from " + db::table("user"));
         c.execute("insert into " + db::table("user") +
                       " (uid,name,pass,utype,status,email,contact) values (?,?,?,?,?,?,?)",
                   {v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
         return v;
     },
     [](QWidget* window, const ui::Context& context) { new userClass(window, context); }, "UserTable",
     "select uid,name,pass,utype,status,email,contact from " + db::table("user"), "txt_email", 5},
    {"Store",
     [](db::Connection& c, const std::string& value) {
         auto v = prefixed(value, 4);
         c.execute("delete from storeinfo");
         c.execute("insert into storeinfo (sid,store_name,license,address) values (?,?,?,?)",
                   {v[0], v[1], v[2], v[3]});
         return v;
     },
     [](QWidget* window, const ui::Context& context) { new storeClass(window, context); }, "StoreTable",
     "select sid,store_name,license,address from storeinfo", "txt_license", 2},
};

class StoredValues : public testing::TestWithParam<std::tuple<Screen, Foreign, bool>> {};

TEST_P(StoredValues, AnUpdateWritesBackWhatTheUserLeftAsShown) {
    const auto& [screen, foreign, retyped] = GetParam();
    if (support::onServer() && !foreign.serverStores) GTEST_SKIP() << "not a text a server stores";
    support::WorkDir dir;
    std::vector<std::string> expected;
    {
        auto connection = dir.connect();
        expected = screen.seed(connection, foreign.value);
    }
    ui::ScriptedContext seams;
    QWidget window;
    screen.open(&window, dir.context(seams));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* grid = support::child<ui::RecordGrid>(&window, screen.grid);
    ASSERT_EQ(grid->rowCount(), 1) << seams.dialogs.lastText().toStdString();

    support::pick(grid, 0);
    if (retyped) {
        support::retype(support::child<QLineEdit>(&window, screen.field), QStringLiteral("typed"));
        expected[screen.fieldColumn] = "typed";
    }
    support::click(support::child<QPushButton>(&window, "btn_update"));

    ASSERT_FALSE(seams.dialogs.boxes().empty());
    EXPECT_EQ(seams.dialogs.boxes().back().kind, Kind::Info) << seams.dialogs.lastText().toStdString();
    const auto row = dir.connect().fetchFirst(screen.written);
    ASSERT_TRUE(row);
    std::vector<std::string> stored;
    for (const db::Value& value : *row) stored.push_back(value.display());
    EXPECT_EQ(stored, expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, StoredValues,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kForeign),
                                          testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name +
                                    (std::get<2>(info.param) ? "_OneFieldRetyped" : "_FormUnchanged");
                         });

}  // namespace
