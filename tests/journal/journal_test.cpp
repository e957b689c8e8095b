// The journal's records: the chain per till, its place in the caller's transaction, the rows kept as
// written, receipt numbers and the lookup of a sale.

#include "journal/journal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "db/journal_schema.h"
#include "journal/verify.h"
#include "support/workdir.h"
#include "tills.h"

namespace {

using support::WorkDir;

TEST(JournalRecord, SerializesVersionOneAsDocumented) {
    journal::Record record;
    record.till = "Till 1";
    record.seq = 7;
    record.kind = "sale";
    record.at = "2026-03-01 09:15:00";
    record.uid = "emp";
    record.paymentId = 42;
    record.total = "3.15";
    record.taxByRate = "5.0:3.00:0.15";
    record.lines = "5,6;ab";
    record.prevHash = std::string(journal::kStartHash);
    EXPECT_EQ(journal::serialize(record),
              "18:kestrova journal 1,6:Till 1,1:7,4:sale,19:2026-03-01 09:15:00,3:emp,2:42,4:3.15,"
              "13:5.0:3.00:0.15,6:5,6;ab,64:" +
                  std::string(journal::kStartHash) + ",");
    // Worked out apart from the program (Python's hashlib over the same bytes): old records keep verifying.
    EXPECT_EQ(journal::hashOf(record), "68fe8f179f6306ee3b18949ca8965619243bd052ad4b52b20c935818d63285a5");

    // A character moved from one field to the next, or no payment against an empty text, is another record.
    journal::Record moved = record;
    moved.till = "Till ";
    moved.kind = "1sale";
    EXPECT_NE(journal::hashOf(moved), journal::hashOf(record));
    journal::Record none = record;
    none.paymentId.reset();
    journal::Record zero = record;
    zero.paymentId = 0;
    EXPECT_NE(journal::serialize(none), journal::serialize(zero));
}

// The digest made from the lines as inserted is the one made from them read back, whatever their texts
// hold: the saver skips the read, and verify later reads them.
TEST(Journal, SaleLinesFromTheInsertedLinesAreTheStoredOnes) {
    WorkDir dir;
    db::Connection c = dir.connect();
    struct Texts {
        const char* item;
        const char* qty;
        const char* amount;
        const char* tax;
    };
    const Texts texts[] = {{"Cr\u00e8me br\u00fbl\u00e9e \U0001F36E", "1", "12.25", "5.0"},
                           {"", "0.5", "-3.10", "12.50"},
                           {"a,b;c:1,", "10", "0", ""},
                           {"  spaced  \t", "-1", "1e3", "0"}};
    db::Statement insert(c,
                         "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
                         "values (?,?,?,?,?,?) returning id");
    std::vector<journal::InsertedLine> inserted;
    std::vector<std::int64_t> ids;
    const std::string date = "20260301";
    for (const Texts& line : texts) {
        const std::int64_t billNo = 26060915;
        ids.push_back(insert.insert({billNo, date, line.item, line.qty, line.amount, line.tax}));
        inserted.push_back({ids.back(), billNo, date, line.item, line.qty, line.amount, line.tax});
    }
    EXPECT_EQ(journal::saleLines(inserted), journal::saleLines(c, ids));
    inserted.back().item = "  spaced ";
    EXPECT_NE(journal::saleLines(inserted), journal::saleLines(c, ids));
}

TEST(JournalRecord, ReceiptNumbersReadBackAndRefuseWhatIsNotOne) {
    EXPECT_EQ((journal::ReceiptNumber{"Till 1", 42}.text()), "Till 1-000042");
    EXPECT_EQ((journal::ReceiptNumber{"T-2", 1234567}.text()), "T-2-1234567");
    struct Case {
        const char* text;
        std::optional<journal::ReceiptNumber> number;
    };
    const Case cases[] = {{"Till 1-000042", journal::ReceiptNumber{"Till 1", 42}},
                          {"  T-2-1234567\n", journal::ReceiptNumber{"T-2", 1234567}},
                          {"T1-00042", std::nullopt},
                          {"T1-000000", std::nullopt},
                          {"-000001", std::nullopt},
                          {"T1000001", std::nullopt},
                          {"T1-00004x", std::nullopt},
                          {"T1-+00001", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(journal::parseReceiptNumber(c.text), c.number) << c.text;
}

TEST(Journal, ChainsEachTillFromTheStartValueAndFindsItsSales) {
    WorkDir dir;
    db::Connection c = dir.connect();
    ASSERT_TRUE(journal::present(c));
    const journal::Record first = support::saveSale(c, "T1", "2026-03-01 09:00:00", {{"Tea", "2.50", "5"}});
    const journal::Record other = support::record(c, "T2", "2026-03-01 09:00:01", journal::kNoSale);
    const journal::Record second =
        support::saveSale(c, "T1", "2026-03-01 09:00:02", {{"Cake", "3.00", "5"}, {"Water", "1.00", "0"}});
    EXPECT_EQ(first.seq, 1);
    EXPECT_EQ(first.prevHash, journal::kStartHash);
    EXPECT_EQ(other.seq, 1);
    EXPECT_EQ(other.prevHash, journal::kStartHash);
    EXPECT_EQ(second.seq, 2);
    EXPECT_EQ(second.prevHash, first.hash);
    EXPECT_EQ(second.taxByRate, "0.0:1.00:0.00;5.0:3.00:0.15");
    EXPECT_EQ(second.total, "4.15");

    const auto stored = journal::findByReceipt(c, {"T1", 2});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->hash, second.hash);
    EXPECT_EQ(journal::hashOf(*stored), stored->hash) << "the stored fields give the stored hash";
    const auto bill = journal::findSale(c, {"T1", 2});
    ASSERT_TRUE(bill);
    const auto lines =
        c.fetchAll("select id from bill_items where item_name in ('Cake', 'Water') order by id");
    ASSERT_EQ(bill->lineIds.size(), 2u);
    EXPECT_EQ(bill->lineIds[0], lines[0][0].integer);
    EXPECT_EQ(bill->lineIds[1], lines[1][0].integer);
    EXPECT_FALSE(journal::findSale(c, {"T2", 1})) << "a No Sale is no bill";
    EXPECT_FALSE(journal::findSale(c, {"T1", 3}));
    EXPECT_FALSE(journal::findSale(c, {"T3", 1}));
}

TEST(Journal, ARecordRolledBackWithItsTransactionLeavesNoGap) {
    WorkDir dir;
    db::Connection c = dir.connect();
    support::record(c, "T1", "2026-03-01 09:00:00", journal::kNoSale);
    {
        db::Transaction failed(c, db::Transaction::Writing{});
        EXPECT_EQ(journal::append(c, {"T1", "no sale", "2026-03-01 09:00:01", "emp", {}, "0.00", "", ""}).seq,
                  2);
    }
    EXPECT_EQ(support::record(c, "T1", "2026-03-01 09:00:02", journal::kNoSale).seq, 2);
    EXPECT_EQ(journal::verify(c).at(0).line(), "till T1: 2 records, chain intact");
}

TEST(Journal, RowsAreKeptAsWritten) {
    WorkDir dir;
    db::Connection c = dir.connect();
    support::record(c, "T1", "2026-03-01 09:00:00", journal::kNoSale);
    for (const char* change : {"update journal set total = '9.99'", "delete from journal"}) {
        try {
            c.execute(change);
            ADD_FAILURE() << change << " went through";
        } catch (const std::exception& refused) {
            EXPECT_NE(std::string(refused.what()).find("the journal keeps its rows as written"),
                      std::string::npos)
                << refused.what();
        }
    }
    if (c.engine() == db::Engine::PostgreSQL) {
        EXPECT_THROW(c.run("TRUNCATE journal"), std::exception);
    }
    EXPECT_EQ((*c.fetchFirst("select total from journal"))[0].text, "0.00");
}

TEST(Journal, ADatabaseWithoutTheTableHasNoJournalUntilItIsAdded) {
    WorkDir dir;
    db::Connection c = dir.connect();
    c.run("DROP TABLE journal");
    EXPECT_FALSE(journal::present(c));
    EXPECT_THROW(journal::verify(c), db::Error);
    EXPECT_TRUE(db::addJournalTable(c));
    EXPECT_FALSE(db::addJournalTable(c));
    EXPECT_TRUE(journal::present(c));
}

// Two writers of one till (two processes on one till, or a till and a second program) and one of another
// till, all at once: each till's seq runs 1, 2, 3, ... with nothing skipped or given twice.
TEST(Journal, WritersAtOnceLeaveEachChainGapFree) {
    WorkDir dir;
    if (!support::onServer()) dir.connect().run("PRAGMA journal_mode=WAL");
    constexpr int kEach = 60;
    std::vector<std::thread> writers;
    std::atomic<int> failures{0};
    for (const char* till : {"T1", "T1", "T2"})
        writers.emplace_back([&, till] {
            try {
                db::Connection c(dir.settings());
                for (int i = 0; i < kEach; ++i)
                    support::saveSale(c, till, "2026-03-01 09:00:00", {{"Tea", "1.00", "5"}});
            } catch (const std::exception& failure) {
                ++failures;
                ADD_FAILURE() << failure.what();
            }
        });
    for (std::thread& writer : writers) writer.join();
    ASSERT_EQ(failures, 0);
    db::Connection c = dir.connect();
    const auto seqs =
        c.fetchAll("select till, min(seq), max(seq), count(*) from journal group by till order by till");
    ASSERT_EQ(seqs.size(), 2u);
    EXPECT_EQ(seqs[0][1].integer, 1);
    EXPECT_EQ(seqs[0][2].integer, 2 * kEach);
    EXPECT_EQ(seqs[0][3].integer, 2 * kEach);
    EXPECT_EQ(seqs[1][2].integer, kEach);
    const auto checks = journal::verify(c);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].line(), "till T1: 120 records, chain intact");
    EXPECT_EQ(checks[1].line(), "till T2: 60 records, chain intact");
}

// What the check reads stays as it stood at its first read while a till goes on writing.
TEST(Journal, ASnapshotKeepsWhatItFirstRead) {
    WorkDir dir;
    if (!support::onServer()) dir.connect().run("PRAGMA journal_mode=WAL");
    db::Connection reader = dir.connect();
    db::Connection till = dir.connect();
    support::record(till, "T1", "2026-03-01 09:00:00", journal::kNoSale);
    db::Transaction snapshot(reader, db::Transaction::Snapshot{});
    const auto count = [&] { return (*reader.fetchFirst("select count(*) from journal"))[0].integer; };
    EXPECT_EQ(count(), 1);
    support::record(till, "T1", "2026-03-01 09:00:01", journal::kNoSale);
    EXPECT_EQ(count(), 1) << "the write of another connection stays out of the snapshot";
    snapshot.commit();
    EXPECT_EQ(count(), 2);
}

}  // namespace
