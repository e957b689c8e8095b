// Tax by rate against the cashier screen's own totals: the per-rate taxes add up to the Tax shown, the
// bases to the Sub-Total, and a period's figures are the sums of its bills'.

#include "journal/tax_by_rate.h"

#include <gtest/gtest.h>

#include <map>

#include "pos/cart.h"

namespace {

struct Priced {
    double price;
    double rate;
};

struct CartCase {
    const char* name;
    std::vector<Priced> lines;
    const char* expected;  // the text form; nullptr where only the sums are checked
};

pos::Cart cartOf(const std::vector<Priced>& lines) {
    pos::Cart cart;
    for (const Priced& line : lines) cart.add(pos::looseLine("Item", line.price, line.rate));
    return cart;
}

journal::TaxByRate figuresOf(const pos::Cart& cart) {
    std::vector<journal::TaxedLine> taxed;
    for (const pos::CartLine& line : cart.lines()) taxed.push_back({line.amount, line.rate, line.tax});
    return journal::TaxByRate::ofLines(taxed);
}

std::vector<Priced> manyLines() {
    std::vector<Priced> lines;
    for (int i = 0; i < 50; ++i) lines.push_back({i % 3 ? 0.99 : 1.99, i % 2 ? 17.5 : 5.0});
    return lines;
}

class TaxByRateOfCarts : public testing::TestWithParam<CartCase> {};

TEST_P(TaxByRateOfCarts, AddUpToTheScreensTotals) {
    const pos::Cart cart = cartOf(GetParam().lines);
    const pos::Totals shown = pos::totals(cart.sums());
    const journal::TaxByRate figures = figuresOf(cart);
    EXPECT_EQ(journal::centsText(figures.taxCents()), shown.tax);
    EXPECT_EQ(journal::centsText(figures.baseCents()), shown.subTotal);
    if (GetParam().expected) {
        EXPECT_EQ(figures.text(), GetParam().expected);
    }
    const auto back = journal::TaxByRate::parse(figures.text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text(), figures.text());
}

INSTANTIATE_TEST_SUITE_P(
    Carts, TaxByRateOfCarts,
    testing::Values(
        CartCase{"Empty", {}, ""}, CartCase{"OneRate", {{2.50, 5}, {3.00, 5}}, "5.0:5.50:0.28"},
        // 0.125 at each rate rounds to 0.12 twice, but the screen shows 0.25: the lower rate gets the cent.
        CartCase{"AMissingCentGoesToTheLowerRateOnATie",
                 {{2.50, 5}, {1.00, 12.5}},
                 "5.0:2.50:0.13;12.5:1.00:0.12"},
        // 0.016 at each of three rates rounds to 0.02 three times, the screen shows 0.05.
        CartCase{"ACentTooManyIsTakenBack",
                 {{0.32, 5}, {0.16, 10}, {0.08, 20}},
                 "5.0:0.32:0.01;10.0:0.16:0.02;20.0:0.08:0.02"},
        CartCase{"ZeroRatesAreOneRate", {{1.00, 0}, {2.00, -0.0}, {4.00, 5}}, "0.0:3.00:0.00;5.0:4.00:0.20"},
        CartCase{"RefundLinesAreNegative", {{-2.50, 5}, {-1.00, 12.5}}, "5.0:-2.50:-0.13;12.5:-1.00:-0.12"},
        CartCase{"FiftyLinesOfTwoRates", manyLines(), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaxByRate, APeriodIsTheExactSumOfItsBills) {
    journal::TaxByRate period;
    std::map<double, std::pair<std::int64_t, std::int64_t>> byHand;
    for (const auto& lines : {std::vector<Priced>{{2.50, 5}, {1.00, 12.5}}, std::vector<Priced>{{2.50, 5}},
                              std::vector<Priced>{{1.00, 12.5}, {3.33, 0}}, manyLines()}) {
        const auto bill = journal::TaxByRate::parse(figuresOf(cartOf(lines)).text());
        ASSERT_TRUE(bill);
        for (const journal::RateTotal& rate : bill->rates()) {
            byHand[rate.rate].first += rate.baseCents;
            byHand[rate.rate].second += rate.taxCents;
        }
        period.add(*bill);
    }
    ASSERT_EQ(period.rates().size(), byHand.size());
    for (const journal::RateTotal& rate : period.rates()) {
        EXPECT_EQ(rate.baseCents, byHand[rate.rate].first) << rate.rate;
        EXPECT_EQ(rate.taxCents, byHand[rate.rate].second) << rate.rate;
    }
}

TEST(TaxByRate, ReadsOnlyItsOwnTextForm) {
    for (const char* text : {"5.0:1.00", "5.0:1.0:0.05", "x:1.00:0.05", "5.0:1.00:0.05;", "5.0:+1.00:0.05",
                             "inf:1.00:0.05", "5.0:1.00:0.05:1"})
        EXPECT_FALSE(journal::TaxByRate::parse(text)) << text;
    const auto merged = journal::TaxByRate::parse("5:1.00:0.05;5.00:2.00:0.10;0:-0.50:0.00");
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->text(), "0.0:-0.50:0.00;5.0:3.00:0.15");
}

}  // namespace
