#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/connection.h"

// The cart's arithmetic, free of widgets: the texts of a cart row, the totals and the change.
namespace pos {

// One cart row: the texts of the columns "Item", "Qty", "Amount", "Tax %" and "Tax".
struct CartLine {
    std::string item;
    std::string qty;
    std::string amount;
    std::string rate;
    std::string tax;

    std::vector<std::string> cells() const { return {item, qty, amount, rate, tax}; }
};

// Column positions in a product row, as the product table orders them.
inline constexpr std::size_t kProductName = 2;
inline constexpr std::size_t kProductPrice = 4;
inline constexpr std::size_t kProductTax = 7;

// A stored price or tax rate as a number: a number the database holds, or a text that reads as one;
// nothing for NULL and for any other text.
std::optional<double> storedNumber(const db::Value& value);

// The cart row of one unit of a product. A price or rate that is not a number counts as the whole
// number zero and is written "0"; the tax amount is always written as a double.
CartLine productLine(const db::Row& product);
// The cart row of a loose item with its price and tax rate already read.
CartLine looseLine(std::string name, double price, double rate);

// Sums of the cart's Amount and Tax columns, in grid order from zero.
struct Sums {
    double amount = 0.0;
    double tax = 0.0;
    // Reads both texts back as numbers; throws std::invalid_argument when one does not read.
    void add(std::string_view amountText, std::string_view taxText);
};

// The rows of the cart in the order the grid shows them: the grid shows what the cart holds, and the
// totals are the cart's own sums, not texts read back from the grid.
class Cart {
  public:
    void add(CartLine line) { m_lines.push_back(std::move(line)); }
    void remove(std::size_t row) { m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(row)); }
    void clear() { m_lines.clear(); }
    const std::vector<CartLine>& lines() const { return m_lines; }
    // The sums of the Amount and Tax texts, in cart order from zero (see Sums::add).
    Sums sums() const;

  private:
    std::vector<CartLine> m_lines;
};

struct Totals {
    std::string subTotal;
    std::string tax;
    std::string total;
};
// Each with exactly two decimals; the total is the sum of the two unrounded sums.
Totals totals(const Sums& sums);

// What Print appends to the receipt: only "Total: <total>" with no line break when the tax reads
// exactly "0.00", otherwise the three total lines each ending in a line break.
std::string receiptTotals(const Totals& shown);

// The cash tendered: an empty Cost is 0.0; a text that is not a number throws std::invalid_argument.
double readCash(std::string_view cost);
// cash - (amounts + taxes), two decimals.
std::string changeText(double cash, const Sums& sums);

}  // namespace pos
