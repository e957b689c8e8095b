// The cash-up service without widgets, on either engine.

#include "cashup/closing.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "db/connection.h"
#include "platform/clock.h"
#include "support/workdir.h"

namespace {

using Lines = std::vector<std::string>;

class Closing : public testing::Test {
  protected:
    void SetUp() override { clock.set({2026, 12, 24, 18, 0, 0}); }

    std::int64_t pay(const std::string& till, const std::string& method, const std::string& total,
                     const std::string& savedAt = "2026-12-24 10:00:00") {
        db::Connection connection = dir.connect();
        connection.execute(
            "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
            "values (1,'20261224',?,?,'emp',?,?,'','')",
            {savedAt, till, method, total});
        return (*connection.fetchFirst("select max(id) from bill_payment"))[0].integer;
    }
    std::vector<Lines> stored() const {
        std::vector<Lines> all;
        for (const db::Row& row : dir.connect().fetchAll(
                 "select till,number,opening_float,expected,counted,difference,from_id,to_id,uid,closed_at "
                 "from cash_count order by id")) {
            all.emplace_back();
            for (const db::Value& value : row) all.back().push_back(value.display());
        }
        return all;
    }
    static cashup::Count count(const char* openingFloat, const char* counted) {
        return {*cashup::typedCents(openingFloat), *cashup::typedCents(counted)};
    }

    support::WorkDir dir;
    platform::SetClock clock;
    cashup::Closing closing{dir.settings(), clock};
};

TEST_F(Closing, APeriodIsTheTillsPaymentsSinceItsLastCloseWithThatClosesFloat) {
    EXPECT_TRUE(closing.keepsPayments());
    EXPECT_EQ(closing.tills("Till 1"), (Lines{"Till 1"}));
    const cashup::Period none = closing.period("Till 1");
    EXPECT_TRUE(none.summary.empty());
    EXPECT_EQ(none.openingFloat, "0.00");
    EXPECT_EQ(none.lastCountId, 0);

    pay("Till 1", "Cash", "12.60");
    pay("Till 2", "Cash", "5.00");
    ASSERT_TRUE(closing.close(closing.period("Till 1"), count("25", "37.60"), "boss").stored);
    const std::int64_t later = pay("Till 1", "Visa Card", "10000000000000000.00", "2026-12-24 18:30:00");
    pay("Till 1", "Cash", "inf");
    pay("Till 1", "Cash", "999999999999999.99");

    EXPECT_EQ(closing.tills("Aisle 3"), (Lines{"Aisle 3", "Till 1", "Till 2"}));
    const cashup::Period period = closing.period("Till 1");
    EXPECT_EQ(period.openingFloat, "25.00");
    EXPECT_EQ(period.lastNumber, 1);
    EXPECT_EQ(period.summary.firstId, later);
    EXPECT_EQ(period.summary.firstTime, "2026-12-24 18:30:00");
    EXPECT_EQ(period.summary.unreadable, 1);
    EXPECT_EQ(period.summary.bills, 2);
    EXPECT_EQ(cashup::amountText(period.summary.total), "10999999999999999.99");
    ASSERT_EQ(period.counts.size(), 1u);
    EXPECT_EQ(period.counts[0].cells, (Lines{"1", "2026-12-24 18:00:00", "boss", "37.60", "37.60", "0.00"}));

    dir.connect().run("DROP TABLE cash_count");
    EXPECT_FALSE(closing.keepsPayments());
}

TEST_F(Closing, ACloseStoresTheCountAndItsReportAndACopyPrintsTheSame) {
    const std::int64_t first = pay("Till 1", "Cash", "999999999999999.99");
    pay("Till 1", "Cash", "999999999999999.99");
    pay("Till 1", "Cash", "nan");
    const std::int64_t last = pay("Till 1", "No Sale", "0.00");
    const cashup::Closed closed =
        closing.close(closing.period("Till 1"), count("0.01", "1999999999999999"), "boss");
    ASSERT_TRUE(closed.stored);
    EXPECT_EQ(stored(), (std::vector<Lines>{{"Till 1", "1", "0.01", "1999999999999999.99",
                                             "1999999999999999.00", "-0.99", std::to_string(first),
                                             std::to_string(last), "boss", "2026-12-24 18:00:00"}}));
    EXPECT_EQ(closed.report[0], "Z report 1");
    EXPECT_NE(std::find(closed.report.begin(), closed.report.end(), "1 payment could not be read"),
              closed.report.end());

    const std::optional<Lines> copy =
        closing.copyOf(closed.period.counts.empty() ? 1 : closed.period.counts[0].id, "boss");
    ASSERT_TRUE(copy);
    Lines expected = closed.report;
    expected[0] = "Z report 1 Copy";
    EXPECT_EQ(*copy, expected);
    EXPECT_FALSE(closing.copyOf(999, "boss"));
}

TEST_F(Closing, APeriodClosedElsewhereSinceItWasReadStoresNothingAndComesBackAsItIsNow) {
    pay("Till 1", "Cash", "21.00");
    const cashup::Period seen = closing.period("Till 1");
    // Another window closes the till, and a bill follows.
    cashup::Closing other{dir.settings(), clock};
    ASSERT_TRUE(other.close(other.period("Till 1"), count("1", "22"), "other").stored);
    pay("Till 1", "Cash", "3.00");

    const cashup::Closed refused = closing.close(seen, count("1", "22"), "boss");
    EXPECT_FALSE(refused.stored);
    EXPECT_TRUE(refused.report.empty());
    EXPECT_EQ(stored().size(), 1u) << "nothing stored for the old period";
    EXPECT_EQ(refused.period.openingFloat, "1.00");
    EXPECT_EQ(cashup::amountText(refused.period.summary.cash()), "3.00");
    EXPECT_EQ(refused.period.counts.size(), 1u);

    // Payments saved since the period was read, without a close, are part of it.
    pay("Till 1", "Cash", "4.00");
    const cashup::Closed closed = closing.close(refused.period, count("1", "8"), "boss");
    ASSERT_TRUE(closed.stored);
    const std::vector<Lines> all = stored();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ((Lines(all[1].begin(), all[1].begin() + 6)),
              (Lines{"Till 1", "2", "1.00", "8.00", "8.00", "0.00"}));
}

// The database sums a period's payments by method where it can; whatever the totals, the period is
// the one adding them one by one gives.
TEST_F(Closing, APeriodsSumsAreThoseOfItsPaymentsOneByOne) {
    struct Payment {
        const char* method;
        const char* total;  // nullptr: null
    };
    std::vector<std::vector<Payment>> periods = {
        // Readable throughout: other methods in the order first seen, No Sale totals never read,
        // amounts beyond 64-bit cents alone and as sums.
        {{"Voucher", "3.00"},
         {"No Sale", "x"},
         {"Cash", "0.05"},
         {"Gift Card", "-0.00"},
         {"Voucher", "-2.50"},
         {"Cash", "90000000000000000.00"},
         {"Cash", "9000000000000000.00"},
         {"Cash", "9000000000000000.00"},
         {"Visa Card", "123456789012345678901234567890.99"},
         {"Cash", "999999999999999.99"},
         {"Cash", "-99999999999999.99"},
         {"Cash", "-999999999999999.99"},
         {"No Sale", nullptr}},
        // A total that is not a stored amount before the method's first readable one.
        {{"Voucher", "12.6"}, {"Gift Card", "1.00"}, {"Voucher", "2.00"}, {"Cash", "1.00"}},
        {{"Cash", nullptr}, {"Cash", "4.10"}, {"Visa Card", " 1.00"}},
        // Only No Sale openings.
        {{"No Sale", "0.00"}, {"No Sale", "0.00"}},
    };
    // Each form that is not a stored amount, alone in a period of readable ones: none is summed. Some
    // read as numbers (a number's own text differs, or has other places), some as none at all.
    for (const char* form : {"01.00",
                             "-01.00",
                             "00.00",
                             ".50",
                             "-.50",
                             "1-.00",
                             "--1.00",
                             "1.000",
                             "1.0",
                             "1.00\n",
                             "+1.00",
                             "1,00",
                             "\u0663.00",
                             "1.0_",
                             "1%.00",
                             "-",
                             ".",
                             "1.5",
                             "1e2",
                             "1.00e0",
                             "100e-2",
                             "NaN",
                             "Infinity",
                             "-Infinity",
                             " 1.00",
                             "1.00 ",
                             "\t1.00",
                             "",
                             "0012345678901234567.00",
                             "-0.0",
                             "5."})
        periods.push_back({{"Cash", "1.00"}, {"Cash", form}, {"Visa Card", "2.00"}});
    std::int64_t closedTo = 0;
    for (std::size_t p = 0; p < periods.size(); ++p) {
        SCOPED_TRACE("period " + std::to_string(p));
        cashup::Summary expected;
        for (std::size_t i = 0; i < periods[p].size(); ++i) {
            const Payment& payment = periods[p][i];
            const std::string savedAt = "2026-12-24 1" + std::to_string(i) + ":00:00";
            pay("Till 2", "Cash", "1.00");
            db::Connection connection = dir.connect();
            connection.execute(
                "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
                "values (1,'20261224',?,'Till 1','emp',?,?,'','')",
                {savedAt, std::string(payment.method),
                 payment.total ? db::Param(std::string(payment.total)) : db::Param(nullptr)});
            const std::int64_t id = (*connection.fetchFirst("select max(id) from bill_payment"))[0].integer;
            expected.add(id, savedAt, payment.method, payment.total ? payment.total : "");
        }
        const cashup::Period period = closing.period("Till 1");
        const cashup::Summary& got = period.summary;
        EXPECT_EQ(period.lastToId, closedTo);
        EXPECT_EQ(std::tie(got.bills, got.noSales, got.unreadable, got.firstId, got.lastId, got.firstTime,
                           got.lastTime),
                  std::tie(expected.bills, expected.noSales, expected.unreadable, expected.firstId,
                           expected.lastId, expected.firstTime, expected.lastTime));
        EXPECT_EQ(cashup::amountText(got.total), cashup::amountText(expected.total));
        ASSERT_EQ(got.methods.size(), expected.methods.size());
        for (std::size_t m = 0; m < got.methods.size(); ++m) {
            EXPECT_EQ(got.methods[m].method, expected.methods[m].method);
            EXPECT_EQ(got.methods[m].count, expected.methods[m].count) << got.methods[m].method;
            EXPECT_EQ(cashup::amountText(got.methods[m].total), cashup::amountText(expected.methods[m].total))
                << got.methods[m].method;
        }
        const cashup::Closed closed = closing.close(period, count("0", "0"), "boss");
        ASSERT_TRUE(closed.stored);
        closedTo = expected.lastId;
    }
}

}  // namespace
