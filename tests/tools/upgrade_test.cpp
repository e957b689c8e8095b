// pos_setup --upgrade on databases that are not as the program keeps them, and while a till writes,
// on the engine of the test run.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "db/connection.h"
#include "setup_run.h"
#include "support/workdir.h"
#include "tools/shape.h"

namespace {

using support::setup;
using support::SetupRun;
using support::WorkDir;

// A database made by pos_setup with the demo catalogue, on the engine of the run.
class Upgrading : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(setup({"--db", target(), "--demo"}).exitCode, 0); }
    QString target() const {
        return support::onServer() ? QString::fromStdString(dir.settings().server) : QStringLiteral("pos.db");
    }
    static std::string name() { return support::onServer() ? "the server database" : "pos.db"; }
    SetupRun upgrade() const { return setup({"--upgrade", "--db", target()}, QString()); }
    bool has(const std::string& table) {
        db::Connection c = dir.connect();
        return !tools::columnsOf(c, table).empty();
    }
    // Every table of the program with its columns, and whether the payment index is there.
    std::vector<std::string> shape() {
        db::Connection c = dir.connect();
        std::vector<std::string> lines;
        for (const char* table :
             {"user", "category", "product", "bill_items", "storeinfo", "bill_payment", "cash_count"}) {
            std::string line = table;
            for (const std::string& column : tools::columnsOf(c, table)) line += " " + column;
            lines.push_back(line);
        }
        lines.push_back(tools::hasIndex(c, tools::kPaymentIndex) ? "indexed" : "no index");
        return lines;
    }

    WorkDir dir{WorkDir::Database::None};
};

struct ShapeCase {
    const char* name;
    const char* change;  // statements that give a table of the program another shape
    const char* table;
    const char* difference;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class OtherShape : public Upgrading, public testing::WithParamInterface<ShapeCase> {};

// The table and what differs are named, and nothing changes: not even the missing cash_count is added.
TEST_P(OtherShape, IsRefusedByNameAndNothingChanges) {
    dir.connect().run(std::string("DROP TABLE cash_count; ") + GetParam().change);
    const std::vector<std::string> before = shape();
    const SetupRun run = upgrade();
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err.toStdString(), "pos_setup: " + name() + ": the table " + GetParam().table +
                                         " is not as the program keeps it: " + GetParam().difference +
                                         ".\npos_setup: " + name() + " is left as it is.\n");
    EXPECT_EQ(shape(), before);
    EXPECT_FALSE(has("cash_count"));
}

INSTANTIATE_TEST_SUITE_P(
    Upgrade, OtherShape,
    testing::Values(
        ShapeCase{
            "PaymentsOfAnotherProgram",
            "DROP TABLE bill_payment; CREATE TABLE bill_payment (id INTEGER, bill_no INTEGER, amount TEXT)",
            "bill_payment",
            "it lacks the columns bill_date, saved_at, till, uid, method, total, tendered, change; it has "
            "the column amount, which the program does not know"},
        ShapeCase{"PaymentsLackingAColumn", "ALTER TABLE bill_payment DROP COLUMN change", "bill_payment",
                  "it lacks the column change"},
        ShapeCase{
            "CategoriesInAnotherOrder",
            "DROP TABLE category; CREATE TABLE category (id INTEGER, cat_name TEXT, cat_id TEXT, status "
            "TEXT)",
            "category", "its columns are in another order (id, cat_name, cat_id, status)"},
        ShapeCase{"ProductsWithAnExtraColumn", "ALTER TABLE product ADD COLUMN barcode TEXT", "product",
                  "it has the column barcode, which the program does not know"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Upgrading, AMismatchedCountTableIsRefusedToo) {
    dir.connect().run("ALTER TABLE cash_count ADD COLUMN note TEXT");
    const SetupRun run = upgrade();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.err.contains("the table cash_count is not as the program keeps it: it has the column note"))
        << run.err.toStdString();
}

TEST_F(Upgrading, AddsAMissingPaymentIndexOnce) {
    dir.connect().run("DROP INDEX bill_payment_till_id");
    const SetupRun first = upgrade();
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out.toStdString(), "Added to " + name() + " the index bill_payment_till_id.\n");
    EXPECT_EQ(shape().back(), "indexed");
    const SetupRun second = upgrade();
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.contains("nothing added")) << second.out.toStdString();
}

// A second connection holds what a till's save holds, for `held`, and lets go.
struct LockCase {
    const char* name;
    std::chrono::milliseconds held;
    bool added;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class WhileATillWrites : public Upgrading, public testing::WithParamInterface<LockCase> {};

TEST_P(WhileATillWrites, WaitsUpToFiveSecondsAndNamesTheDatabase) {
    dir.connect().run("DROP TABLE cash_count");
    db::Connection till = dir.connect();
    std::optional<db::Transaction> saving;
    saving.emplace(till, "bill_items");
    till.execute("insert into bill_items (bill_no,item_name) values (1,'Tea')");
    std::thread release([&] {
        std::this_thread::sleep_for(GetParam().held);
        saving->commit();
    });
    const SetupRun run = upgrade();
    release.join();
    if (GetParam().added) {
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), "Added to " + name() + " the table cash_count.\n");
    } else {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.toStdString(), "pos_setup: " + name() + ": " + support::lockNotGranted() + "\n");
    }
    EXPECT_EQ(has("cash_count"), GetParam().added);
    EXPECT_EQ(dir.connect().fetchAll("select * from bill_items where item_name = 'Tea'").size(), 1u)
        << "the till's bill is kept";
}

INSTANTIATE_TEST_SUITE_P(Upgrade, WhileATillWrites,
                         testing::Values(LockCase{"ForASecond", std::chrono::milliseconds(1000), true},
                                         LockCase{"PastTheWait", std::chrono::milliseconds(6500), false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
