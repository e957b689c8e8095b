// The till's writes recorded in the journal in their own transactions: sale, No Sale, void, aborted; a
// record that cannot be written stores nothing; a saver killed at random leaves an intact chain; two
// tills saving at once each keep a gap-free chain.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "db/connection.h"
#include "journal/verify.h"
#include "pos/till.h"
#include "support/workdir.h"
#include "tools/setup_run.h"

namespace {

const platform::LocalTime kAt{2026, 12, 24, 10, 0, 0};
const std::vector<pos::CartLine> kBill{{"Cola", "1", "12.0", "5.0", "0.6"},
                                       {"Bread", "1", "3.0", "0", "0.0"}};

std::vector<journal::TillCheck> checked(support::WorkDir& dir) {
    db::Connection connection = dir.connect();
    return journal::verify(connection);
}

TEST(TillJournal, EachWriteIsRecordedAndVerifyChecksTheSaleAgainstItsPayment) {
    support::WorkDir dir;
    pos::Till till(dir.settings(), "Till 1", "emp");
    const pos::Stored sale = till.saveBill(kBill, {"Cash", "15.60", "20.00", "4.40"}, kAt);
    ASSERT_TRUE(sale.record);
    EXPECT_EQ(sale.record->kind, "sale");
    EXPECT_EQ(sale.record->seq, 1);
    EXPECT_EQ(sale.record->paymentId, sale.paymentId);
    EXPECT_EQ(sale.record->total, "15.60");
    EXPECT_EQ(sale.record->taxByRate, "0.0:3.00:0.00;5.0:12.00:0.60");
    EXPECT_EQ(till.recordNoSale(kAt).record->kind, "no sale");
    EXPECT_EQ(till.recordVoid(kBill[0], kAt).record->kind, "void");
    const pos::Stored aborted = till.recordAborted(kBill, kAt);
    EXPECT_EQ(aborted.record->seq, 4);
    EXPECT_NE(aborted.record->lines.find("5:Bread,"), std::string::npos) << aborted.record->lines;
    ASSERT_EQ(checked(dir).size(), 1u);
    EXPECT_EQ(checked(dir)[0].line(), "till Till 1: 4 records, chain intact");

    dir.connect().execute("update bill_payment set total = '15.61' where id = ?", {*sale.paymentId});
    EXPECT_EQ(checked(dir)[0].line(),
              "till Till 1: record seq 1 (id 1): its total 15.60 is not its payment's, 15.61");
}

TEST(TillJournal, ARecordThatCannotBeWrittenStoresNothingAndARetryStoresTheBillOnce) {
    support::WorkDir dir;
    db::Connection connection = dir.connect();
    if (connection.engine() == db::Engine::SQLite)
        connection.run(
            "CREATE TRIGGER refuse_sale BEFORE INSERT ON journal WHEN NEW.kind = 'sale' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    else
        connection.run(
            "CREATE FUNCTION refuse_sale() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
            "END $$ LANGUAGE plpgsql; CREATE TRIGGER refuse_sale BEFORE INSERT ON journal FOR EACH "
            "ROW WHEN (NEW.kind = 'sale') EXECUTE FUNCTION refuse_sale()");
    pos::Till till(dir.settings(), "Till 1", "emp");
    EXPECT_ANY_THROW(till.saveBill(kBill, {"Cash", "15.60", "", "0"}, kAt));
    const auto count = [&](const char* table) {
        return (*connection.fetchFirst(std::string("select count(*) from ") + table))[0].integer;
    };
    EXPECT_EQ(count("bill_items") + count("bill_payment") + count("journal"), 0);
    connection.run(connection.engine() == db::Engine::SQLite ? "DROP TRIGGER refuse_sale"
                                                             : "DROP TRIGGER refuse_sale ON journal");
    EXPECT_EQ(till.saveBill(kBill, {"Cash", "15.60", "", "0"}, kAt).record->seq, 1);
    EXPECT_EQ(count("bill_items"), 2);
    EXPECT_EQ(count("bill_payment"), 1);

    connection.run("DROP TABLE journal");
    const pos::Stored without = till.saveBill(kBill, {"Cash", "15.60", "", "0"}, kAt);
    EXPECT_FALSE(without.record);
    EXPECT_TRUE(without.paymentId);
}

// Shops on one server keep their tables in schemas of their own: a shop whose schema has no journal saves
// without records even where a journal of another shop's schema comes later on its search path.
TEST(TillJournal, AJournalOfAnotherSchemaOnTheSearchPathIsNotTheTills) {
    if (!support::onServer()) GTEST_SKIP() << "schemas are the server's";
    support::WorkDir shop;
    support::WorkDir other;
    shop.connect().run("DROP TABLE journal");
    const auto schemaOf = [](const support::WorkDir& dir) {
        return (*dir.connect().fetchFirst("select current_schema()"))[0].text;
    };
    db::Settings both = shop.settings();
    const std::string path = std::string("search_path=").append(schemaOf(shop));
    const std::size_t at = both.server.find(path);
    ASSERT_NE(at, std::string::npos) << both.server;
    both.server.insert(at + path.size(), std::string(",").append(schemaOf(other)));

    pos::Till till(both, "Till 1", "emp");
    const pos::Stored saved = till.saveBill(kBill, {"Cash", "15.60", "", "0"}, kAt);
    EXPECT_FALSE(saved.record);
    EXPECT_TRUE(saved.paymentId);
    EXPECT_EQ((*other.connect().fetchFirst("select count(*) from journal"))[0].integer, 0);
    EXPECT_EQ((*shop.connect().fetchFirst("select count(*) from bill_items"))[0].integer, 2);
}

// A saver killed with SIGKILL at random moments, again and again: every chain stays whole and gap-free.
TEST(TillJournal, ASaverKilledAtRandomLeavesTheChainIntact) {
    support::WorkDir dir;
    if (!support::onServer()) dir.connect().run("PRAGMA journal_mode=WAL");
    std::mt19937 random(20261224);
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            pos::Till till(dir.settings(), "Till 1", "emp");
            for (;;) till.saveBill(kBill, {"Cash", "15.60", "", "0"}, kAt);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 200));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
    const auto checks = checked(dir);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(checks[0].intact()) << checks[0].line();
    db::Connection connection = dir.connect();
    const auto row = *connection.fetchFirst("select count(*), max(seq) from journal where till = 'Till 1'");
    EXPECT_GT(row[0].integer, 8);
    EXPECT_EQ(row[0].integer, row[1].integer) << "no gap";
    EXPECT_EQ((*connection.fetchFirst("select count(*) from bill_payment"))[0].integer, row[0].integer)
        << "every bill stored has its record and no record is without its bill";
}

// Two tills of one shop saving through their own pos::Till at the same moment, each with a No Sale now
// and then: each till's chain runs 1, 2, 3, ... with every bill recorded once, and pos_setup --verify
// finds both intact.
TEST(TillJournal, TwoTillsSavingAtOnceEachKeepAGapFreeChain) {
    support::WorkDir dir;
    if (!support::onServer()) dir.connect().run("PRAGMA journal_mode=WAL");
    constexpr int kBills = 40;
    std::atomic<int> ready{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> tills;
    for (const char* name : {"Till 1", "Till 2"})
        tills.emplace_back([&, name] {
            pos::Till till(dir.settings(), name, "emp");
            // Both start together, so their saves overlap from the first.
            ++ready;
            while (ready < 2) std::this_thread::yield();
            try {
                for (int bill = 0; bill < kBills; ++bill) {
                    till.saveBill(kBill, {"Cash", "15.60", "20.00", "4.40"}, kAt);
                    if (bill % 10 == 9) till.recordNoSale(kAt);
                }
            } catch (const std::exception& failure) {
                ++failures;
                ADD_FAILURE() << name << ": " << failure.what();
            }
        });
    for (std::thread& till : tills) till.join();
    ASSERT_EQ(failures, 0);

    db::Connection connection = dir.connect();
    const auto chains = connection.fetchAll(
        "select till, min(seq), max(seq), count(*), count(distinct seq), "
        "sum(case when kind = 'sale' then 1 else 0 end) from journal group by till order by till");
    ASSERT_EQ(chains.size(), 2u);
    for (const db::Row& chain : chains) {
        SCOPED_TRACE(chain[0].text);
        EXPECT_EQ(chain[1].integer, 1);
        EXPECT_EQ(chain[2].integer, kBills + kBills / 10);
        EXPECT_EQ(chain[3].integer, chain[2].integer) << "no gap";
        EXPECT_EQ(chain[4].integer, chain[3].integer) << "no repeat";
        EXPECT_EQ(chain[5].integer, kBills);
    }
    EXPECT_EQ((*connection.fetchFirst("select count(*) from bill_items"))[0].integer, 2 * kBills * 2);

    const QString target =
        support::onServer() ? QString::fromStdString(dir.settings().server) : QStringLiteral("pos.db");
    const auto verified = support::setup({"--verify", "--db", target}, QString());
    EXPECT_EQ(verified.exitCode, 0) << verified.err.toStdString();
    EXPECT_EQ(verified.out.toStdString(),
              "till Till 1: 44 records, chain intact\ntill Till 2: 44 records, chain intact\n");
}

}  // namespace
