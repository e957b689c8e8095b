// The sums of a period and the reports' lines, without widgets.

#include "cashup/summary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using cashup::amountText;
using cashup::storedCents;
using cashup::typedCents;

TEST(Amounts, StoredTextsAreReadAsWholeCentsOnlyInTheTwoDecimalForm) {
    const struct {
        const char* text;
        std::optional<std::int64_t> cents;
    } cases[] = {{"12.60", 1260},
                 {"-2.50", -250},
                 {"0.00", 0},
                 {"-0.00", 0},
                 {"100000.01", 10000001},
                 {"12.6", {}},
                 {"12", {}},
                 {".50", {}},
                 {"inf", {}},
                 {"nan", {}},
                 {" 1.00", {}},
                 {"1.005", {}},
                 {"", {}},
                 {"+1.00", {}},
                 {"1e3", {}},
                 {"9999999999999999.00", {}}};
    for (const auto& c : cases) EXPECT_EQ(storedCents(c.text), c.cents) << c.text;
}

TEST(Amounts, TypedAmountsTakeAtMostTwoDecimalsAndNoSign) {
    const struct {
        const char* text;
        std::optional<std::int64_t> cents;
    } cases[] = {{"50", 5000}, {"50.5", 5050}, {".75", 75},   {"12.30", 1230}, {" 7 ", 700},
                 {"5.", 500},  {"", {}},       {".", {}},     {"-5", {}},      {"1.234", {}},
                 {"abc", {}},  {"1,50", {}},   {"1 000", {}}, {"0x10", {}},    {"1e2", {}}};
    for (const auto& c : cases) EXPECT_EQ(typedCents(c.text), c.cents) << "'" << c.text << "'";
}

TEST(Amounts, AreWrittenWithTwoDecimals) {
    EXPECT_EQ(amountText(0), "0.00");
    EXPECT_EQ(amountText(5), "0.05");
    EXPECT_EQ(amountText(-5), "-0.05");
    EXPECT_EQ(amountText(-123456), "-1234.56");
    EXPECT_EQ(amountText(100), "1.00");
    EXPECT_EQ(amountText(INT64_MIN), "-92233720368547758.08");
}

TEST(Summary, AddsExactlyByMethodAndCountsNoSalesApart) {
    cashup::Summary summary;
    // A thousand payments of 0.10: added as doubles they would not come to 100.00 exactly.
    for (int i = 1; i <= 1000; ++i) summary.add(i, "2026-12-24 09:00:00", "Cash", "0.10");
    summary.add(1001, "2026-12-24 10:00:00", "Gift Card", "3.00");
    summary.add(1002, "2026-12-24 10:30:00", "No Sale", "0.00");
    summary.add(1003, "2026-12-24 11:00:00", "Master Card", "-2.50");
    summary.add(1004, "2026-12-24 12:00:00", "Gift Card", "1.05");
    EXPECT_EQ(summary.cash(), 10000);
    EXPECT_EQ(summary.bills, 1003);
    EXPECT_EQ(summary.noSales, 1);
    EXPECT_EQ(summary.total, 10000 + 300 - 250 + 105);
    ASSERT_EQ(summary.methods.size(), 4u);
    EXPECT_EQ(summary.methods[1].method, "Visa Card");
    EXPECT_EQ(summary.methods[1].count, 0);
    EXPECT_EQ(summary.methods[3].method, "Gift Card");
    EXPECT_EQ(summary.methods[3].count, 2);
    EXPECT_EQ(summary.methods[3].total, 405);
    EXPECT_EQ(summary.firstId, 1);
    EXPECT_EQ(summary.lastId, 1004);
    EXPECT_EQ(summary.firstTime, "2026-12-24 09:00:00");
    EXPECT_EQ(summary.lastTime, "2026-12-24 12:00:00");

    EXPECT_THROW(summary.add(1005, "2026-12-24 13:00:00", "Cash", "inf"), db::Error)
        << "a total that is not an amount cannot be added up exactly";
}

TEST(Report, ZReportLines) {
    cashup::Summary summary;
    summary.add(7, "2026-12-24 09:00:00", "Cash", "12.60");
    summary.add(8, "2026-12-24 09:05:00", "No Sale", "0.00");
    summary.add(9, "2026-12-24 17:45:10", "Visa Card", "30.00");
    const auto lines = cashup::reportLines({cashup::ReportHeading::Kind::Z, 3, "2026-12-24 18:00:00", "boss"},
                                           "Till 1", summary, cashup::Count{5000, 6200});
    EXPECT_EQ(lines, (std::vector<std::string>{"Z report 3", "Till: Till 1", "Closed: 2026-12-24 18:00:00",
                                               "User: boss", "From: 2026-12-24 09:00:00",
                                               "To: 2026-12-24 17:45:10", "Bills: 2", "Cash: 1 12.60",
                                               "Visa Card: 1 30.00", "Master Card: 0 0.00", "No Sale: 1",
                                               "Total: 42.60", "Opening Float: 50.00", "Expected Cash: 62.60",
                                               "Counted Cash: 62.00", "Difference: -0.60"}));
    EXPECT_EQ(
        cashup::reportLines({cashup::ReportHeading::Kind::ZCopy, 3, "x", "boss"}, "Till 1", summary, {})[0],
        "Z report 3 Copy");
    const auto x = cashup::reportLines({cashup::ReportHeading::Kind::X, 0, {}, "boss"}, "Till 1", {}, {});
    EXPECT_EQ(x[0], "X report");
    EXPECT_EQ(x[3], "No payments") << "an empty period has no times";
}

}  // namespace
