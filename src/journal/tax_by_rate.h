#pragma once

// Tax by rate: the base and the tax of a bill per tax rate, in whole cents, by one rounding rule that the
// cashier screen, the receipt, the reports and the journal's `tax_by_rate` all share.
//
// The rule. The lines' Amount and Tax texts are read as the cashier screen reads them and added up in
// cart order: all lines together (the screen's Sub-Total and Tax, "%.2f" of those unrounded sums, exact
// halves to even) and the lines of each rate apart. Each rate's sum is rounded to the nearest cent; when
// the rounded taxes do not add up to the screen's Tax, the difference is made up one cent at a time,
// giving a cent to (or taking one from) the rate whose unrounded tax lies nearest the next cent up (or
// down), the lower rate first on a tie. The bases are made to add up to the Sub-Total the same way. So the
// per-rate taxes of a receipt add up exactly to its Tax total, and its bases to its Sub-Total.
//
// A rate is the value of the line's Tax % text (5, "5.0" and "5.00" are one rate) and is written in the
// shortest form that reads back to it ("5.0", "12.5", "0.0"). Rates are listed from the lowest up.
//
// Text form: one entry per rate, "<rate>:<base>:<tax>", joined by ";", amounts "%.2f" with a "-" before
// a negative one: "0.0:3.00:0.00;5.0:12.00:0.60". No lines give the empty text.
//
// A period's figures (X and Z reports) are the exact sums, rate by rate and cent by cent, of its bills'
// figures, so every report line is the sum of the receipts' lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace journal {

// One line's texts as the cart holds them.
struct TaxedLine {
    std::string_view amount;
    std::string_view rate;
    std::string_view tax;
};

struct RateTotal {
    double rate = 0.0;
    std::int64_t baseCents = 0;
    std::int64_t taxCents = 0;
};

class TaxByRate {
  public:
    // The figures of one bill by the rule above; throws std::invalid_argument when a text does not read as
    // a number (as the cashier screen's sums do).
    static TaxByRate ofLines(const std::vector<TaxedLine>& lines);
    // Reads the text form back; nothing for a text that is not one.
    static std::optional<TaxByRate> parse(std::string_view text);

    // Adds another bill's figures, rate by rate.
    void add(const TaxByRate& other);

    const std::vector<RateTotal>& rates() const { return m_rates; }
    std::int64_t baseCents() const;
    std::int64_t taxCents() const;
    std::string text() const;

  private:
    std::vector<RateTotal> m_rates;  // from the lowest rate up
};

// Whole cents as "%.2f" writes them: -5 gives "-0.05".
std::string centsText(std::int64_t cents);
// The rate as the text form writes it.
std::string rateText(double rate);

}  // namespace journal
