// pos_setup against a database server: a new shop database, and a single till's pos.db copied to it.

#include <gtest/gtest.h>

#include <string>

#include "db/connection.h"
#include "setup_run.h"
#include "support/workdir.h"

namespace {

using support::WorkDir;

class ServerSetup : public testing::Test {
  protected:
    void SetUp() override {
        if (!support::onServer()) GTEST_SKIP() << "needs the test database server (POS_TEST_SERVER)";
        server = std::make_unique<WorkDir>(WorkDir::Database::Empty);
    }
    QString target() const { return QString::fromStdString(server->settings().server); }
    std::vector<db::Row> rows(const std::string& sql) { return server->connect().fetchAll(sql); }

    // A pos.db of one till, as the program leaves it after a few months, with what other programs
    // may have left in it: numbers stored as numbers, nulls, a deleted category whose id is not
    // given again.
    static void makeTill(const char* file) {
        ASSERT_EQ(support::setup({"--db", file, "--demo"}).exitCode, 0);
        db::Connection till(db::Settings::sqlite(file));
        till.execute("insert into category (cat_id,cat_name,status) values ('C05','Gone','Active')");
        till.execute("delete from category where cat_id = 'C05'");
        till.execute("delete from category where cat_id = 'C02'");
        till.execute(
            "insert into \"user\" (uid,name,pass,utype,status) values ('emp','Emp','plain','Employee',NULL)");
        till.run(
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values "
            "(20261225143005,'20261225','Tea','1','12.0','5.0'), "
            "(20261225143005,'20261225','Cake','1',2.5,5), "
            "(20261226090000,'20261226',NULL,1,0.1,'0')");
        till.run(
            "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
            "values "
            "(20261225143005,'20261225','2026-12-25 14:30:05','Till 1','emp','Cash','15.23','20.00','4.77'), "
            "(20261226090000,'20261226','2026-12-26 09:00:00','Till 1','emp','No Sale','0.00','',''); "
            "insert into cash_count "
            "(till,closed_at,uid,number,opening_float,expected,counted,difference,from_id,"
            "to_id) values ('Till 1','2026-12-25 18:00:00','admin',1,'50.00','65.23','65.00','-0.23',1,1)");
    }

    std::unique_ptr<WorkDir> server;
};

TEST_F(ServerSetup, CreatesTheTablesTheStoreAndTheFirstAdministratorOnce) {
    const auto made = support::setup({"--db", target(), "--admin", "boss", "--demo"});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains("on the server")) << made.out.toStdString();
    EXPECT_EQ(rows("select uid, utype from \"user\"").size(), 1u);
    EXPECT_EQ(rows("select * from category").size(), 4u);
    EXPECT_EQ(rows("select * from storeinfo").size(), 1u);
    const auto columns = rows(
        "select table_name, column_name, data_type from information_schema.columns where table_schema = "
        "current_schema() and table_name = 'bill_items' order by ordinal_position");
    ASSERT_EQ(columns.size(), 7u);
    EXPECT_EQ(columns[1][1].text, "bill_no");
    EXPECT_EQ(columns[1][2].text, "bigint");
    EXPECT_EQ(columns[3][1].text, "item_name");
    EXPECT_EQ(columns[3][2].text, "text");

    const auto again = support::setup({"--db", target()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains("already has the tables user, category, product, bill_items, storeinfo"))
        << again.err.toStdString();
    EXPECT_EQ(rows("select * from \"user\"").size(), 1u) << "left as it was";
}

TEST_F(ServerSetup, ImportCopiesEveryTableWithItsIdsInOneGo) {
    makeTill("till.db");
    const auto copied = support::setup({"--import", "till.db", "--db", target()});
    ASSERT_EQ(copied.exitCode, 0) << copied.err.toStdString();
    EXPECT_TRUE(copied.out.contains(
        "user 2, category 3, product 8, bill_items 3, storeinfo 1, bill_payment 2, cash_count 1"))
        << copied.out.toStdString();

    db::Connection till(db::Settings::sqlite("till.db"));
    auto shop = server->connect();
    const auto both = [&](const std::string& sql) {
        std::vector<std::vector<std::string>> a, b;
        for (const auto& row : till.fetchAll(sql)) {
            a.emplace_back();
            for (const auto& value : row) a.back().push_back(value.isNull() ? "<null>" : value.display());
        }
        for (const auto& row : shop.fetchAll(sql)) {
            b.emplace_back();
            for (const auto& value : row) b.back().push_back(value.isNull() ? "<null>" : value.display());
        }
        EXPECT_EQ(a, b) << sql;
    };
    both("select id, cat_id, cat_name, status from category order by id");
    both("select id, pd_id, pd_name, pd_category, price, status, qty, tax from product order by id");
    both(
        "select id, bill_no, bill_date, item_name, bill_qty, bill_amount, bill_tax from bill_items order by "
        "id");
    both("select uid, name, pass, utype, status, email, contact from \"user\" order by rowid");
    both("select sid, store_name, license, address from storeinfo order by rowid");
    both(
        "select id, bill_no, bill_date, saved_at, till, uid, method, total, tendered, change from "
        "bill_payment "
        "order by id");
    both(
        "select id, till, closed_at, uid, number, opening_float, expected, counted, difference, from_id, "
        "to_id "
        "from cash_count order by id");
    shop.execute("insert into bill_payment (till) values ('Till 2')");
    EXPECT_EQ((*shop.fetchFirst("select max(id) from bill_payment"))[0].integer, 3)
        << "after the copied ones";

    shop.execute("insert into category (cat_id,cat_name,status) values ('C09','New','Active')");
    EXPECT_EQ((*shop.fetchFirst("select id from category where cat_id = 'C09'"))[0].integer, 6)
        << "above every id the till ever gave, deleted ones too";
    const auto again = support::setup({"--import", "till.db", "--db", target()});
    EXPECT_EQ(again.exitCode, 1) << "refuses a database that has the tables";
}

TEST_F(ServerSetup, ImportOfATillMadeBeforeThePaymentTablesGivesThemEmpty) {
    makeTill("till.db");
    db::Connection(db::Settings::sqlite("till.db"))
        .run(
            "DROP TABLE bill_payment; DROP TABLE cash_count; DROP TABLE journal; DROP TABLE bill_refund; "
            "DROP TABLE refund_line");
    const auto copied = support::setup({"--import", "till.db", "--db", target()});
    ASSERT_EQ(copied.exitCode, 0) << copied.err.toStdString();
    EXPECT_TRUE(copied.out.contains("bill_items 3, storeinfo 1.")) << copied.out.toStdString();
    EXPECT_TRUE(rows("select * from bill_payment").empty());
    EXPECT_TRUE(rows("select * from cash_count").empty());
}

TEST_F(ServerSetup, UpgradeAddsThePaymentTablesOnceWithTheirIndex) {
    ASSERT_EQ(support::setup({"--db", target()}).exitCode, 0);
    server->connect().run("DROP TABLE bill_payment; DROP TABLE cash_count");
    const auto first = support::setup({"--upgrade", "--db", target()}, QString());
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out.toStdString(), "Added to the server database the tables bill_payment, cash_count.\n");
    const auto second = support::setup({"--upgrade", "--db", target()}, QString());
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out.toStdString(),
              "The server database already has the tables bill_payment and cash_count; nothing added.\n");
    EXPECT_EQ(rows("select indexdef from pg_indexes where schemaname = current_schema() and indexname = "
                   "'bill_payment_till_id'")
                  .size(),
              1u);
    EXPECT_EQ(rows("select * from \"user\"").size(), 1u) << "left as it was";
}

TEST_F(ServerSetup, AnImportThatFailsLeavesTheServerEmpty) {
    makeTill("till.db");
    // A text the server cannot hold, left by another program.
    db::Connection(db::Settings::sqlite("till.db"))
        .run("insert into bill_items (item_name) values (cast(x'ff' as text))");
    const auto copied = support::setup({"--import", "till.db", "--db", target()});
    EXPECT_EQ(copied.exitCode, 1);
    EXPECT_TRUE(copied.err.contains("invalid byte sequence")) << copied.err.toStdString();
    EXPECT_EQ(
        rows("select table_name from information_schema.tables where table_schema = current_schema()").size(),
        0u);
}

TEST_F(ServerSetup, RefusesASettingWithAPasswordAndBackupOfAServer) {
    const auto withPassword = support::setup({"--db", "postgresql://pos:hunter2@localhost/shop"});
    EXPECT_EQ(withPassword.exitCode, 1);
    EXPECT_TRUE(withPassword.err.contains("~/.pgpass")) << withPassword.err.toStdString();
    EXPECT_FALSE(withPassword.err.contains("hunter2") || withPassword.out.contains("hunter2"));
    const auto backup = support::setup({"--db", target(), "--backup", "copy.db"});
    EXPECT_EQ(backup.exitCode, 2);
    EXPECT_TRUE(backup.err.contains("pg_dump")) << backup.err.toStdString();
}

}  // namespace
