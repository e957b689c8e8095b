#include "pos/cart.h"

#include <stdexcept>

#include "num/number.h"

namespace pos {

namespace {

const db::Value& column(const db::Row& row, std::size_t index) {
    static const db::Value null;
    return index < row.size() ? row[index] : null;
}

double readBack(std::string_view text) {
    if (const auto value = num::read(text)) return *value;
    throw std::invalid_argument("could not convert string to float: '" + std::string(text) + "'");
}

}  // namespace

std::optional<double> storedNumber(const db::Value& value) {
    switch (value.kind) {
        case db::Value::Kind::Null:
            return std::nullopt;
        case db::Value::Kind::Integer:
            return static_cast<double>(value.integer);
        case db::Value::Kind::Real:
            return value.real;
        case db::Value::Kind::Text:
            return num::read(value.text);
    }
    return std::nullopt;
}

CartLine productLine(const db::Row& product) {
    const std::optional<double> price = storedNumber(column(product, kProductPrice));
    const std::optional<double> rate = storedNumber(column(product, kProductTax));
    const double tax = price.value_or(0.0) * rate.value_or(0.0) / 100.0;
    return {column(product, kProductName).display(), "1", price ? num::shortest(*price) : "0",
            rate ? num::shortest(*rate) : "0", num::shortest(tax)};
}

CartLine looseLine(std::string name, double price, double rate) {
    return {std::move(name), "1", num::shortest(price), num::shortest(rate),
            num::shortest(price * rate / 100.0)};
}

void Sums::add(std::string_view amountText, std::string_view taxText) {
    amount += readBack(amountText);
    tax += readBack(taxText);
}

Sums Cart::sums() const {
    Sums sums;
    for (const CartLine& line : m_lines) sums.add(line.amount, line.tax);
    return sums;
}

Totals totals(const Sums& sums) {
    return {num::twoDecimals(sums.amount), num::twoDecimals(sums.tax),
            num::twoDecimals(sums.amount + sums.tax)};
}

std::string receiptTotals(const Totals& shown) {
    if (shown.tax == "0.00") return "Total: " + shown.total;
    return "Sub-Total: " + shown.subTotal + "\nTax: " + shown.tax + "\nTotal: " + shown.total + "\n";
}

double readCash(std::string_view cost) { return cost.empty() ? 0.0 : readBack(cost); }

std::string changeText(double cash, const Sums& sums) {
    return num::twoDecimals(cash - (sums.amount + sums.tax));
}

}  // namespace pos
