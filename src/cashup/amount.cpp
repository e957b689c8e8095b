#include "cashup/amount.h"

#include <algorithm>

#include "num/number.h"

namespace cashup {
namespace {

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), num::isDigit); }

// The cents of a whole part and up to two decimals, all digits already checked.
Cents centsOf(std::string_view whole, std::string_view decimals) {
    std::string digits(whole);
    digits += decimals;
    digits.append(2 - decimals.size(), '0');
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return Cents(digits, 10);
}

}  // namespace

std::optional<Cents> storedCents(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0) return std::nullopt;
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = text.substr(point + 1);
    if (!allDigits(whole) || !allDigits(decimals) || decimals.size() != 2) return std::nullopt;
    if (whole.size() > 1 && whole.front() == '0') return std::nullopt;  // "%.2f" writes no leading zero
    Cents cents = centsOf(whole, decimals);
    if (negative) cents = -cents;
    return cents;
}

std::optional<Cents> typedCents(std::string_view text) {
    const auto blank = [](char c) { return num::isAsciiSpace(static_cast<unsigned char>(c)); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!allDigits(whole) || !allDigits(decimals) || decimals.size() > 2) return std::nullopt;
    if (whole.empty() && decimals.empty()) return std::nullopt;
    return centsOf(whole, decimals);
}

std::string amountText(const Cents& cents) {
    std::string digits = Cents(abs(cents)).get_str();
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, 1, '.');
    return sgn(cents) < 0 ? "-" + digits : digits;
}

}  // namespace cashup
