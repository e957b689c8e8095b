// The sums of a period and the reports' lines, without widgets.

#include "cashup/summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using cashup::amountText;
using cashup::storedCents;
using cashup::typedCents;

// Expected cents as text, or nothing.
struct ReadCase {
    const char* text;
    std::optional<const char*> amount;
};

std::optional<std::string> asText(const std::optional<cashup::Cents>& cents) {
    if (!cents) return std::nullopt;
    return amountText(*cents);
}

TEST(Amounts, StoredTextsAreReadExactlyInTheFormTheCashierWrites) {
    const ReadCase cases[] = {
        {"12.60", "12.60"},
        {"-2.50", "-2.50"},
        {"0.00", "0.00"},
        {"-0.00", "0.00"},
        {"-0.50", "-0.50"},
        {"100000.01", "100000.01"},
        {"1000000000000000.00", "1000000000000000.00"},
        {"9999999999999999.00", "9999999999999999.00"},
        {"10000000000000000.00", "10000000000000000.00"},
        {"-92233720368547758.09", "-92233720368547758.09"},
        {"179769313486231570814527423731704356798070567525844996598917476803157260780028538760589"
         "5586327668781715404589535143824642343213268894641827684675467035375169860499105765512820"
         "7624549009038932894407586850845513394230458323690322294816580855933212334827479782620414"
         "4723168738177180919299881250404026184124858368.00",
         "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589"
         "5586327668781715404589535143824642343213268894641827684675467035375169860499105765512820"
         "7624549009038932894407586850845513394230458323690322294816580855933212334827479782620414"
         "4723168738177180919299881250404026184124858368.00"},
        {"00.00", {}},
        {"-00.50", {}},
        {"01.00", {}},
        {"12.6", {}},
        {"12", {}},
        {".50", {}},
        {"-.50", {}},
        {"inf", {}},
        {"-inf", {}},
        {"nan", {}},
        {" 1.00", {}},
        {"1.00 ", {}},
        {"1.005", {}},
        {"", {}},
        {"-", {}},
        {"+1.00", {}},
        {"--1.00", {}},
        {"1e3", {}},
        {"1.0.0", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(asText(storedCents(c.text)),
                  c.amount ? std::optional<std::string>(*c.amount) : std::nullopt)
            << c.text;
}

TEST(Amounts, TypedAmountsTakeAtMostTwoDecimalsAndNoSignWhateverTheirSize) {
    const ReadCase cases[] = {{"50", "50.00"},
                              {"50.5", "50.50"},
                              {".75", "0.75"},
                              {"12.30", "12.30"},
                              {" 7 ", "7.00"},
                              {"\t7\n", "7.00"},
                              {"5.", "5.00"},
                              {"007", "7.00"},
                              {"0000000000000001", "1.00"},
                              {"00000000000000000000050.25", "50.25"},
                              {"1000000000000000", "1000000000000000.00"},
                              {"1000000000000000.00", "1000000000000000.00"},
                              {"123456789012345678901234567890.99", "123456789012345678901234567890.99"},
                              {"0", "0.00"},
                              {"", {}},
                              {" ", {}},
                              {".", {}},
                              {"-5", {}},
                              {"+5", {}},
                              {"1.234", {}},
                              {"abc", {}},
                              {"1,50", {}},
                              {"1 000", {}},
                              {"0x10", {}},
                              {"1e2", {}},
                              {"1..2", {}},
                              {"1.2.", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(asText(typedCents(c.text)), c.amount ? std::optional<std::string>(*c.amount) : std::nullopt)
            << "'" << c.text << "'";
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
    EXPECT_EQ(summary.unreadable, 0);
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

    // A total that is not a stored amount is counted apart and leaves the sums as they were.
    for (const char* unreadable : {"inf", "nan", "", "12.6", "00.00"})
        summary.add(summary.lastId + 1, "2026-12-24 13:00:00", "Cash", unreadable);
    summary.add(summary.lastId + 1, "2026-12-24 14:00:00", "Cash", "1.00");
    EXPECT_EQ(summary.unreadable, 5);
    EXPECT_EQ(summary.cash(), 10100);
    EXPECT_EQ(summary.bills, 1004);
    EXPECT_EQ(summary.lastTime, "2026-12-24 14:00:00");
}

TEST(Summary, LargeTotalsAreAddedWithoutWrapping) {
    cashup::Summary summary;
    for (int i = 1; i <= 93; ++i) summary.add(i, "2026-12-24 09:00:00", "Cash", "999999999999999.99");
    summary.add(94, "2026-12-24 09:00:00", "Visa Card", "10000000000000000.00");
    EXPECT_EQ(amountText(summary.cash()), "92999999999999999.07");
    EXPECT_EQ(amountText(summary.total), "102999999999999999.07");
    const cashup::Count count{*typedCents("1000000000000000"), 0};
    EXPECT_EQ(amountText(count.expected(summary)), "93999999999999999.07");
    EXPECT_EQ(amountText(count.difference(summary)), "-93999999999999999.07");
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

    summary.add(10, "2026-12-24 17:50:00", "Cash", "inf");
    summary.add(11, "2026-12-24 17:55:00", "Cash", "");
    const auto unread =
        cashup::reportLines({cashup::ReportHeading::Kind::X, 0, {}, "boss"}, "Till 1", summary, {});
    EXPECT_NE(std::find(unread.begin(), unread.end(), "2 payments could not be read"), unread.end());
    EXPECT_EQ(cashup::unreadableLine(1), "1 payment could not be read");
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "1 payment could not be read") == lines.end());
}

}  // namespace
