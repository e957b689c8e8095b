// The till's work without a window: the catalogue it reads, the bill it saves with its payment, the
// drawer opened without a sale.

#include "pos/till.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/schema.h"
#include "platform/clock.h"
#include "pos/cart.h"
#include "support/workdir.h"

namespace {

const platform::LocalTime kAt{2026, 12, 25, 14, 30, 5};

// A working directory with its own database and a till "Till 2" worked by "emp" on it.
class TillService : public testing::Test {
  protected:
    pos::Till till() const { return {dir.settings(), "Till 2", "emp"}; }
    void run(const std::string& statements) { dir.connect().run(statements); }
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> texts;
        for (const db::Row& row : dir.connect().fetchAll(sql)) texts.push_back(db::literal(row));
        return texts;
    }
    std::vector<std::int64_t> ids(const std::string& table) {
        std::vector<std::int64_t> found;
        for (const db::Row& row : dir.connect().fetchAll("select id from " + table + " order by id"))
            found.push_back(row[0].integer);
        return found;
    }
    // A trigger that fails the insert into `table` with "disk full" once `after` rows are in it.
    void failInsertsInto(const std::string& table, int after) {
        const std::string count = "(select count(*) from " + table + ") >= " + std::to_string(after);
        if (support::onServer()) {
            run("CREATE FUNCTION disk_full() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF " + count +
                " THEN RAISE EXCEPTION 'disk full'; END IF; RETURN NEW; END $$; CREATE TRIGGER full_disk "
                "BEFORE "
                "INSERT ON " +
                table + " FOR EACH ROW EXECUTE FUNCTION disk_full()");
        } else {
            run("CREATE TRIGGER full_disk BEFORE INSERT ON " + table + " WHEN " + count +
                " BEGIN SELECT RAISE(ABORT,'disk full'); END");
        }
    }
    void dropPaymentTables() { run("DROP TABLE bill_payment; DROP TABLE cash_count"); }

    support::WorkDir dir;
};

// A bill of three lines, one of them a negative line as a refund would store it.
const std::vector<pos::CartLine> kLines = {{"Tea", "1", "12.0", "5.0", "0.6"},
                                           {"Bag", "1", "0.5", "0", "0.0"},
                                           {"Tea", "1", "-12.0", "5.0", "-0.6"}};
const pos::Payment kPaid{"Cash", "0.50", "20.00", "19.50"};

TEST_F(TillService, SavesTheLinesAndThePaymentAndSaysWhatItStored) {
    // Rows before the bill, so that the ids handed back are the stored ones and not counts from 1.
    run("insert into bill_items (item_name) values ('older'); insert into bill_payment (method) values "
        "('older')");
    const pos::Stored stored = till().saveBill(kLines, kPaid, kAt);

    EXPECT_EQ(stored.billNo, 25122026 + 143005);
    EXPECT_EQ(stored.billDate, "20261225");
    std::vector<std::int64_t> lineIds = ids("bill_items");
    lineIds.erase(lineIds.begin());
    EXPECT_EQ(stored.lineIds, lineIds) << "in cart order";
    ASSERT_TRUE(stored.paymentId.has_value());
    EXPECT_EQ(*stored.paymentId, ids("bill_payment").back());

    EXPECT_EQ(rows("select bill_no, bill_date, item_name, bill_qty, bill_amount, bill_tax from bill_items "
                   "where item_name <> 'older' order by id"),
              (std::vector<std::string>{"(25265031, '20261225', 'Tea', '1', '12.0', '5.0')",
                                        "(25265031, '20261225', 'Bag', '1', '0.5', '0')",
                                        "(25265031, '20261225', 'Tea', '1', '-12.0', '5.0')"}));
    EXPECT_EQ(rows("select bill_no, bill_date, saved_at, till, uid, method, total, tendered, change from "
                   "bill_payment where method <> 'older'"),
              std::vector<std::string>{
                  "(25265031, '20261225', '2026-12-25 14:30:05', 'Till 2', 'emp', 'Cash', '0.50', '20.00', "
                  "'19.50')"});
}

// A failure anywhere in the bill stores none of it; a retry once the fault is gone stores it once.
struct FailureCase {
    const char* name;
    const char* table;
    int after;  // rows in the table before the failing insert
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class SaveFailure : public TillService, public testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, StoresNothingAndARetryStoresTheBillOnce) {
    const FailureCase& c = GetParam();
    failInsertsInto(c.table, c.after);
    try {
        till().saveBill(kLines, kPaid, kAt);
        ADD_FAILURE() << "the save went through";
    } catch (const std::exception& failure) {
        EXPECT_NE(std::string(failure.what()).find("disk full"), std::string::npos) << failure.what();
    }
    EXPECT_TRUE(ids("bill_items").empty());
    EXPECT_TRUE(ids("bill_payment").empty());

    run(support::onServer() ? "DROP TRIGGER full_disk ON " + std::string(c.table) : "DROP TRIGGER full_disk");
    const pos::Stored stored = till().saveBill(kLines, kPaid, kAt);
    EXPECT_EQ(stored.lineIds, ids("bill_items"));
    EXPECT_EQ(ids("bill_payment"), std::vector<std::int64_t>{*stored.paymentId});
}

INSTANTIATE_TEST_SUITE_P(Table, SaveFailure,
                         testing::Values(FailureCase{"PaymentInsert", "bill_payment", 0},
                                         FailureCase{"FirstLine", "bill_items", 0},
                                         FailureCase{"LastLine", "bill_items", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TillService, KeepsPaymentsFromTheFirstWriteAfterTheTablesAreAdded) {
    dropPaymentTables();
    pos::Till sameTill = till();
    const pos::Stored before = sameTill.saveBill(kLines, kPaid, kAt);
    EXPECT_FALSE(before.paymentId.has_value());
    EXPECT_EQ(before.lineIds.size(), 3u);
    EXPECT_FALSE(sameTill.recordNoSale(kAt).paymentId.has_value()) << "nothing to keep it in";

    db::Connection upgrade = dir.connect();
    db::addPaymentTables(upgrade);
    const pos::Stored after = sameTill.saveBill(kLines, kPaid, kAt);
    ASSERT_TRUE(after.paymentId.has_value());
    EXPECT_EQ(ids("bill_payment"), std::vector<std::int64_t>{*after.paymentId});
    EXPECT_EQ(ids("bill_items").size(), 6u);

    // A table taken away by hand afterwards fails the save, which then stores no line either.
    run("DROP TABLE bill_payment");
    EXPECT_THROW(sameTill.saveBill(kLines, kPaid, kAt), std::exception);
    EXPECT_EQ(ids("bill_items").size(), 6u);
}

TEST_F(TillService, NoSaleKeepsAPaymentWithoutLines) {
    const pos::Stored stored = till().recordNoSale(kAt);
    EXPECT_TRUE(stored.lineIds.empty());
    ASSERT_TRUE(stored.paymentId.has_value());
    EXPECT_EQ(ids("bill_payment"), std::vector<std::int64_t>{*stored.paymentId});
    EXPECT_EQ(
        rows("select bill_no, bill_date, saved_at, till, uid, method, total, tendered, change from "
             "bill_payment"),
        std::vector<std::string>{
            "(25265031, '20261225', '2026-12-25 14:30:05', 'Till 2', 'emp', 'No Sale', '0.00', '', '')"});
    EXPECT_TRUE(ids("bill_items").empty());
}

TEST_F(TillService, NoSaleThatFailsStoresNothing) {
    failInsertsInto("bill_payment", 0);
    EXPECT_THROW(till().recordNoSale(kAt), std::exception);
    EXPECT_TRUE(ids("bill_payment").empty());
}

TEST_F(TillService, ReadsTheActiveCategoriesAndTheirProducts) {
    run("insert into category (cat_id,cat_name,status) values ('C2','Food','Active'), "
        "('C1','Old','Inactive'), "
        "('C1','Drinks','Active'), (NULL,'Loose','Active')");
    run("insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values "
        "('P2','Cola','C1','2.5','Active','1','5'), ('P1','Tea','C1','12','Inactive','1','5'), "
        "('P3','Bun','C2','1','Active','1','0')");
    const std::vector<db::Row> categories = till().activeCategories();
    std::vector<std::string> names;
    for (const db::Row& row : categories) names.push_back(row[2].display());
    EXPECT_EQ(names, (std::vector<std::string>{"Food", "Drinks", "Loose"})) << "active only, by id";

    std::vector<std::string> drinks;
    for (const db::Row& row : till().productsOf(categories[1])) drinks.push_back(row[2].display());
    EXPECT_EQ(drinks, (std::vector<std::string>{"Cola", "Tea"})) << "every product of the code, by id";
    EXPECT_TRUE(till().productsOf(categories[2]).empty()) << "no code, no products";
    EXPECT_TRUE(till().productsOf({}).empty());
}

TEST_F(TillService, ACategoryWithoutACodeDoesNotAskTheDatabase) {
    const pos::Till nowhere(db::Settings::sqlite((dir.path() / "missing" / "pos.db").string()), "Till 2",
                            "emp");
    const db::Row noCode = {db::Value{db::Value::Kind::Integer, 4, 0.0, {}}, db::Value{}};
    EXPECT_TRUE(nowhere.productsOf(noCode).empty());
    EXPECT_THROW(nowhere.activeCategories(), std::exception) << "the same till does ask for the categories";
}

TEST_F(TillService, FindsAProductByItsExactCode) {
    run("insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values "
        "('007','First','C1','1','Active','1','0'), ('7','Seven','C1','1','Active','1','0'), "
        "('007','Second','C1','1','Active','1','0'), ('A_1','Wild','C1','1','Active','1','0')");
    const auto name = [&](const std::string& code) {
        const std::optional<db::Row> product = till().productByCode(code);
        return product ? (*product)[2].display() : std::string("none");
    };
    EXPECT_EQ(name("007"), "First") << "the lowest id of a repeated code";
    EXPECT_EQ(name("7"), "Seven");
    EXPECT_EQ(name("A_1"), "Wild");
    EXPECT_EQ(name("AB1"), "none") << "no pattern";
    EXPECT_EQ(name("a_1"), "none") << "letter case counts";
    EXPECT_EQ(name("0"), "none");
}

}  // namespace
