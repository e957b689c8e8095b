#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Amounts of money as whole cents of unbounded size: a till's sums are exact however large its bills
// (a loose item may be priced 1e16 and more), and no sum can wrap.
namespace cashup {

using Cents = mpz_class;

// A total as the cashier stores it, "%.2f" of its double: an optional minus, the whole part without
// leading zeros ("0" for none), a point and two decimals ("12.60", "-2.50", "0.00", "-0.00",
// "10000000000000000.00"). Nothing for any other text ("00.00", "12.6", "inf", " 1.00").
std::optional<Cents> storedCents(std::string_view text);
// An amount typed into a field: digits with at most one point and at most two decimals after it, at
// least one digit ("50", "50.5", ".75", "5.", "0012.30"), blanks around it allowed, no sign. Nothing
// for any other text.
std::optional<Cents> typedCents(std::string_view text);
// "%.2f": "-2.50", "0.00", "1234.05".
std::string amountText(const Cents& cents);

// A running sum of stored amounts, exact at any size and quick for the usual ones: those of up to 16
// digits are added as 64-bit cents, a larger sum or amount carries into an unbounded one.
class StoredSum {
  public:
    // Adds the amount; false, leaving the sum as it was, when the text is not a stored amount.
    bool add(std::string_view text);
    Cents value() const { return m_large + Cents(static_cast<long>(m_small)); }

  private:
    std::int64_t m_small = 0;
    Cents m_large = 0;
};

}  // namespace cashup
