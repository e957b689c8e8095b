#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "db/connection.h"
#include "db/password.h"
#include "setup_run.h"
#include "support/workdir.h"

namespace {

using support::setup;
using support::SetupRun;

std::vector<std::string> columns(db::Connection& c, const std::string& table) {
    std::vector<std::string> names;
    for (const auto& row : c.fetchAll("select name, type from pragma_table_info(?) order by cid", {table}))
        names.push_back(row[0].display() + " " + row[1].display());
    return names;
}

TEST(Setup, CreatesTheTablesInWalModeWithAHashedAdministrator) {
    support::WorkDir dir(support::WorkDir::Database::None);
    const SetupRun run = setup({"--db", "pos.db", "--admin", "boss"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("first admin pw"));
    db::Connection c;
    using V = std::vector<std::string>;
    EXPECT_EQ(columns(c, "user"), (V{"uid TEXT", "name TEXT", "pass TEXT", "utype TEXT", "status TEXT",
                                     "email TEXT", "contact TEXT"}));
    EXPECT_EQ(columns(c, "category"), (V{"id INTEGER", "cat_id TEXT", "cat_name TEXT", "status TEXT"}));
    EXPECT_EQ(columns(c, "product"), (V{"id INTEGER", "pd_id TEXT", "pd_name TEXT", "pd_category TEXT",
                                        "price TEXT", "status TEXT", "qty TEXT", "tax TEXT"}));
    EXPECT_EQ(columns(c, "bill_items"),
              (V{"id INTEGER", "bill_no INTEGER", "bill_date TEXT", "item_name TEXT", "bill_qty TEXT",
                 "bill_amount TEXT", "bill_tax TEXT"}));
    EXPECT_EQ(columns(c, "storeinfo"), (V{"sid TEXT", "store_name TEXT", "license TEXT", "address TEXT"}));
    EXPECT_EQ(columns(c, "bill_payment"),
              (V{"id INTEGER", "bill_no INTEGER", "bill_date TEXT", "saved_at TEXT", "till TEXT", "uid TEXT",
                 "method TEXT", "total TEXT", "tendered TEXT", "change TEXT"}));
    EXPECT_EQ(
        columns(c, "cash_count"),
        (V{"id INTEGER", "till TEXT", "closed_at TEXT", "uid TEXT", "number INTEGER", "opening_float TEXT",
           "expected TEXT", "counted TEXT", "difference TEXT", "from_id INTEGER", "to_id INTEGER"}));
    EXPECT_EQ((*c.fetchFirst("PRAGMA journal_mode"))[0].display(), "wal");
    EXPECT_EQ(c.fetchAll("select * from storeinfo").size(), 1u);
    const auto admin = c.fetchAll("select uid, pass, utype, status from \"user\"");
    ASSERT_EQ(admin.size(), 1u);
    EXPECT_EQ(admin[0][0].display(), "boss");
    EXPECT_TRUE(db::isHashedForm(admin[0][1].display()));
    EXPECT_TRUE(db::checkPassword("first admin pw", admin[0][1].display()));
    EXPECT_EQ(admin[0][2].display(), "Admin");
    EXPECT_EQ(admin[0][3].display(), "Active");
    EXPECT_TRUE(c.fetchAll("select * from product").empty()) << "no demo catalogue unless asked";
}

// The index names with their table and columns, in name order.
std::vector<std::string> indexes(db::Connection& c) {
    std::vector<std::string> found;
    for (const auto& index : c.fetchAll("select name, tbl_name from sqlite_master where type = 'index' and "
                                        "sql is not null order by name")) {
        std::string text = index[0].display() + " on " + index[1].display() + " (";
        for (const auto& column :
             c.fetchAll("select name from pragma_index_info(?) order by seqno", {index[0].text}))
            text.append(text.back() == '(' ? "" : ",").append(column[0].display());
        found.push_back(text + ")");
    }
    return found;
}

TEST(Setup, IndexesTheProductCodesAndEachTillsPayments) {
    support::WorkDir dir(support::WorkDir::Database::None);
    ASSERT_EQ(setup({}).exitCode, 0);
    db::Connection c;
    EXPECT_EQ(indexes(c),
              (std::vector<std::string>{
                  "bill_payment_till_id on bill_payment (till,id)",
                  "bill_refund_payment on bill_refund (payment_id)", "journal_till_seq on journal (till,seq)",
                  "product_pd_id on product (pd_id)", "refund_line_of_line on refund_line (of_line_id)"}));
}

// What a database holds: every table's and index's statement, and the rows of each table.
std::vector<std::string> contentsOf(db::Connection& c) {
    std::vector<std::string> all;
    for (const auto& item : c.fetchAll("select type, name, sql from sqlite_master order by name")) {
        all.push_back(db::literal(item));
        if (item[0].display() == "table" && item[1].display() != "sqlite_sequence")
            for (const auto& row : c.fetchAll("select * from \"" + item[1].display() + "\" order by rowid"))
                all.push_back(db::literal(row));
    }
    return all;
}

struct UpgradeCase {
    const char* name;
    std::vector<std::string> dropped;  // of the tables a new pos.db has
    const char* added;                 // the line of the first run
};
void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }

class Upgrade : public testing::TestWithParam<UpgradeCase> {};

// A pos.db made before the payment tables (the set-up's file without them), upgraded twice.
TEST_P(Upgrade, AddsWhatIsMissingTouchesNothingElseAndIsSafeTwice) {
    support::WorkDir dir(support::WorkDir::Database::None);
    ASSERT_EQ(setup({"--demo"}).exitCode, 0);
    std::vector<std::string> before;
    std::vector<std::string> made;
    {
        db::Connection c;
        made = contentsOf(c);
        for (const std::string& table : GetParam().dropped) c.run("DROP TABLE " + table);
        c.execute(
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
            "values (?,?,?,?,?,?)",
            {std::int64_t{25265031}, std::string("20261225"), std::string("Tea"), std::string("1"),
             std::string("12.0"), std::string("5.0")});
        before = contentsOf(c);
    }
    const SetupRun first = setup({"--upgrade"}, QString());
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out.toStdString(), GetParam().added);
    const SetupRun second = setup({"--upgrade", "--db", "pos.db"}, QString());
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out.toStdString(),
              "pos.db already has the tables bill_payment and cash_count; nothing added.\n");

    db::Connection c;
    std::vector<std::string> after = contentsOf(c);
    // The tables it added are as a new pos.db has them; everything else is as it was.
    for (const std::string& line : made)
        if (std::find(before.begin(), before.end(), line) == before.end()) {
            const auto found = std::find(after.begin(), after.end(), line);
            EXPECT_NE(found, after.end()) << line;
            if (found != after.end()) after.erase(found);
        }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Setup, Upgrade,
    testing::Values(UpgradeCase{"BothMissing",
                                {"bill_payment", "cash_count"},
                                "Added to pos.db the tables bill_payment, cash_count.\n"},
                    UpgradeCase{"CountsMissing", {"cash_count"}, "Added to pos.db the table cash_count.\n"},
                    UpgradeCase{"RefundsMissing",
                                {"bill_refund", "refund_line"},
                                "Added to pos.db the tables bill_refund, refund_line.\n"},
                    UpgradeCase{
                        "NothingMissing",
                        {},
                        "pos.db already has the tables bill_payment and cash_count; nothing added.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Setup, UpgradeRefusesAMissingFileAndADatabaseOfAnotherProgram) {
    support::WorkDir dir(support::WorkDir::Database::None);
    const SetupRun missing = setup({"--upgrade"}, QString());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("pos.db is not a file")) << missing.err.toStdString();
    EXPECT_FALSE(std::filesystem::exists("pos.db")) << "no empty file is made";

    db::Connection("other.db").run("CREATE TABLE notes (text TEXT)");
    const SetupRun other = setup({"--upgrade", "--db", "other.db"}, QString());
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_TRUE(other.err.contains("lacks tables of the program")) << other.err.toStdString();
    db::Connection c("other.db");
    EXPECT_EQ(c.fetchAll("select name from sqlite_master").size(), 1u);
}

TEST(Setup, DemoCatalogue) {
    support::WorkDir dir(support::WorkDir::Database::None);
    ASSERT_EQ(setup({"--demo"}).exitCode, 0);
    db::Connection c;
    const auto active = c.fetchAll("select * from category where status = 'Active'");
    const auto inactive = c.fetchAll("select * from category where status = 'Inactive'");
    EXPECT_GE(active.size(), 2u);
    EXPECT_EQ(inactive.size(), 1u);
    EXPECT_FALSE(c.fetchAll("select * from product where tax = ''").empty())
        << "one product without a tax rate";
    EXPECT_TRUE(c.fetchAll("select * from product where typeof(price) <> 'text'").empty());
    EXPECT_TRUE(c.fetchAll("select * from product p where not exists "
                           "(select 1 from category c where c.cat_id = p.pd_category)")
                    .empty());
}

TEST(Setup, RefusesToOverwriteAnExistingFile) {
    support::WorkDir dir(support::WorkDir::Database::None);
    { std::ofstream("pos.db") << "keep me"; }
    const SetupRun run = setup({});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("already exists"));
    std::ifstream in("pos.db");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "keep me");
}

TEST(Setup, WithoutAPasswordNothingIsCreated) {
    support::WorkDir dir(support::WorkDir::Database::None);
    for (const QString& password : {QString(), QStringLiteral("")}) {
        const SetupRun run = setup({}, password);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_FALSE(std::filesystem::exists("pos.db"));
    }
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        leftovers += entry.path().filename() != "images";
    EXPECT_EQ(leftovers, 0u);
}

struct UsageCase {
    const char* name;
    QStringList args;
};

void PrintTo(const UsageCase& usage, std::ostream* out) { *out << usage.name; }

class Usage : public testing::TestWithParam<UsageCase> {};

// A command line it cannot read does nothing at all.
TEST_P(Usage, ShowsTheUsageAndTouchesNothing) {
    support::WorkDir dir(support::WorkDir::Database::None);
    const SetupRun run = setup(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("usage")) << run.err.toStdString();
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        files += entry.path().filename() != "images";
    EXPECT_EQ(files, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Setup, Usage,
    testing::Values(UsageCase{"UnknownOption", {"--wipe"}}, UsageCase{"BackupWithoutFile", {"--backup"}},
                    UsageCase{"RestoreWithEmptyFile", {"--restore", ""}},
                    UsageCase{"BackupAndRestore", {"--backup", "a.db", "--restore", "b.db"}},
                    UsageCase{"BackupWithDemo", {"--backup", "a.db", "--demo"}},
                    UsageCase{"RestoreWithAdministrator", {"--admin", "boss", "--restore", "a.db"}},
                    UsageCase{"UpgradeWithDemo", {"--upgrade", "--demo"}},
                    UsageCase{"UpgradeAndBackup", {"--upgrade", "--backup", "a.db"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
