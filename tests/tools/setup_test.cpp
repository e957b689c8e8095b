#include <gtest/gtest.h>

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

TEST(Setup, CreatesTheFiveTablesInWalModeWithAHashedAdministrator) {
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

TEST(Setup, IndexesTheProductCodes) {
    support::WorkDir dir(support::WorkDir::Database::None);
    ASSERT_EQ(setup({}).exitCode, 0);
    db::Connection c;
    const auto indexes =
        c.fetchAll("select name, tbl_name from sqlite_master where type = 'index' order by name");
    ASSERT_EQ(indexes.size(), 1u);
    EXPECT_EQ(indexes[0][0].display(), "product_pd_id");
    EXPECT_EQ(indexes[0][1].display(), "product");
    const auto indexed = c.fetchAll("select name from pragma_index_info('product_pd_id')");
    ASSERT_EQ(indexed.size(), 1u);
    EXPECT_EQ(indexed[0][0].display(), "pd_id");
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
                    UsageCase{"RestoreWithAdministrator", {"--admin", "boss", "--restore", "a.db"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
