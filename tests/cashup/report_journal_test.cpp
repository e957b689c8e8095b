// The X and Z reports on a database with the journal: recorded with what they record, tax by rate as the
// sums of the receipts', the Z's number, its seq range and grand totals; as before without the journal.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cashup/closing.h"
#include "db/connection.h"
#include "journal/journal.h"
#include "journal/verify.h"
#include "platform/clock.h"
#include "support/workdir.h"

namespace {

using Lines = std::vector<std::string>;

class ReportJournal : public testing::Test {
  protected:
    void SetUp() override { clock.set({2026, 12, 24, 18, 0, 0}); }

    // A payment and its sale record in one transaction, as a till saves a bill.
    void sell(const std::string& till, const std::string& total, const std::string& taxByRate) {
        db::Connection connection = dir.connect();
        db::Transaction transaction(connection, db::Transaction::Writing{});
        const auto id = connection.fetchFirst(
            "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
            "values (1,'20261224','2026-12-24 10:00:00',?,'emp','Cash',?,'','') returning id",
            {till, total});
        const std::string at = platform::format(clock.now(), "%Y-%m-%d %H:%M:%S");
        journal::append(connection, {till, std::string(journal::kSale), at, "emp", (*id)[0].integer, total,
                                     taxByRate, journal::saleLines(connection, {})});
        transaction.commit();
    }
    // The report's lines from the first tax line on.
    static Lines tail(const Lines& report) {
        const auto from = std::find_if(report.begin(), report.end(),
                                       [](const std::string& line) { return line.rfind("Tax", 0) == 0; });
        return {from, report.end()};
    }
    Lines kinds(const std::string& till) const {
        Lines all;
        for (const db::Row& row :
             dir.connect().fetchAll("select kind, lines from journal where till = ? order by seq", {till}))
            all.push_back(row[0].display() == "sale" ? "sale" : row[0].display() + " " + row[1].display());
        return all;
    }
    static cashup::Count count(const char* openingFloat, const char* counted) {
        return {*cashup::typedCents(openingFloat), *cashup::typedCents(counted)};
    }

    support::WorkDir dir;
    platform::SetClock clock;
    cashup::Closing closing{dir.settings(), clock};
};

TEST_F(ReportJournal, ReportsAreRecordedAndAddUpTheReceiptsTaxByRate) {
    sell("Till 1", "12.60", "5.0:12.00:0.60");
    sell("Till 1", "8.15", "0.0:3.00:0.00;5.0:4.90:0.25");
    sell("Till 2", "99.00", "20.0:82.50:16.50");

    const cashup::Reported x = closing.xReport("Till 1", count("10", "30.75"), "boss");
    EXPECT_EQ(x.lines[0], "X report");
    EXPECT_EQ(tail(x.lines),
              (Lines{"Tax 0.0%: 3.00 0.00", "Tax 5.0%: 16.90 0.85", "Tax: 0.85", "Journal: 1 to 3",
                     "Grand Total Sales: 20.75", "Grand Total Refunds: 0.00"}));

    const cashup::Closed z1 = closing.close(closing.period("Till 1"), count("10", "30.75"), "boss");
    ASSERT_TRUE(z1.stored);
    EXPECT_EQ(tail(z1.report),
              (Lines{"Tax 0.0%: 3.00 0.00", "Tax 5.0%: 16.90 0.85", "Tax: 0.85", "Journal: 1 to 4",
                     "Grand Total Sales: 20.75", "Grand Total Refunds: 0.00"}));

    // The next period: only its own sales' taxes, the grand totals grown, the range after the last Z.
    sell("Till 1", "1.05", "5.0:1.00:0.05");
    const cashup::Closed z2 = closing.close(closing.period("Till 1"), count("0", "1.05"), "boss");
    ASSERT_TRUE(z2.stored);
    EXPECT_EQ(z2.report[0], "Z report 2");
    EXPECT_EQ(tail(z2.report), (Lines{"Tax 5.0%: 1.00 0.05", "Tax: 0.05", "Journal: 5 to 6",
                                      "Grand Total Sales: 21.80", "Grand Total Refunds: 0.00"}));

    // A copy of Z 1 is recorded before it is given, and shows the figures Z 1 showed.
    const cashup::Period now = closing.period("Till 1");
    ASSERT_EQ(now.counts.size(), 2u);
    const std::optional<Lines> copy = closing.copyOf(now.counts[1].id, "boss");
    ASSERT_TRUE(copy);
    Lines expected = z1.report;
    expected[0] = "Z report 1 Copy";
    EXPECT_EQ(*copy, expected);

    EXPECT_EQ(kinds("Till 1"), (Lines{"sale", "sale", "x report sales=20.75;refunds=0.00",
                                      "z report z=1;sales=20.75;refunds=0.00", "sale",
                                      "z report z=2;sales=21.80;refunds=0.00", "copy z=1"}));
    EXPECT_EQ(kinds("Till 2"), (Lines{"sale"}));
    db::Connection connection = dir.connect();
    for (const journal::TillCheck& check : journal::verify(connection))
        EXPECT_TRUE(check.intact()) << check.line();
}

TEST_F(ReportJournal, ACopyWhoseRecordCannotBeWrittenIsNotGiven) {
    sell("Till 1", "12.60", "5.0:12.00:0.60");
    ASSERT_TRUE(closing.close(closing.period("Till 1"), count("0", "12.60"), "boss").stored);
    db::Connection connection = dir.connect();
    if (connection.engine() == db::Engine::SQLite)
        connection.run(
            "CREATE TRIGGER refuse_copy BEFORE INSERT ON journal WHEN NEW.kind = 'copy' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    else
        connection.run(
            "CREATE FUNCTION refuse_copy() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
            "END $$ LANGUAGE plpgsql; CREATE TRIGGER refuse_copy BEFORE INSERT ON journal FOR EACH ROW "
            "WHEN (NEW.kind = 'copy') EXECUTE FUNCTION refuse_copy()");
    const std::int64_t id = closing.period("Till 1").counts.at(0).id;
    EXPECT_ANY_THROW(closing.copyOf(id, "boss"));
    EXPECT_EQ(kinds("Till 1").size(), 2u);
}

TEST_F(ReportJournal, WithoutTheJournalTheReportsAreAsBefore) {
    dir.connect().run("DROP TABLE journal");
    {
        db::Connection connection = dir.connect();
        connection.execute(
            "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
            "values (1,'20261224','2026-12-24 10:00:00','Till 1','emp','Cash','12.60','','')");
    }
    const cashup::Reported x = closing.xReport("Till 1", count("0", "12.60"), "boss");
    EXPECT_EQ(x.lines.back(), "Difference: 0.00");
    const cashup::Closed z = closing.close(x.period, count("0", "12.60"), "boss");
    ASSERT_TRUE(z.stored);
    EXPECT_EQ(z.report.back(), "Difference: 0.00");
    EXPECT_EQ(tail(z.report), Lines{});
    const std::optional<Lines> copy = closing.copyOf(closing.period("Till 1").counts.at(0).id, "boss");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->size(), z.report.size());
}

}  // namespace
