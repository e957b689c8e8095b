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

// A stored amount's parts, the sign apart; nothing for a text that is not one.
struct StoredParts {
    bool negative = false;
    std::string_view whole;
    std::string_view decimals;
};

std::optional<StoredParts> storedParts(std::string_view text) {
    StoredParts parts;
    parts.negative = text.starts_with('-');
    if (parts.negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0) return std::nullopt;
    parts.whole = text.substr(0, point);
    parts.decimals = text.substr(point + 1);
    if (!allDigits(parts.whole) || !allDigits(parts.decimals) || parts.decimals.size() != 2)
        return std::nullopt;
    if (parts.whole.size() > 1 && parts.whole.front() == '0')
        return std::nullopt;  // "%.2f" writes no leading zero
    return parts;
}

Cents centsOf(const StoredParts& parts) {
    Cents cents = centsOf(parts.whole, parts.decimals);
    if (parts.negative) cents = -cents;
    return cents;
}

// Whole parts of up to 16 digits keep the cents below 10^18, well inside 64 bits.
constexpr std::size_t kSmallWhole = 16;

std::int64_t smallCentsOf(const StoredParts& parts) {
    std::int64_t cents = 0;
    for (const char digit : parts.whole) cents = cents * 10 + (digit - '0');
    for (const char digit : parts.decimals) cents = cents * 10 + (digit - '0');
    return parts.negative ? -cents : cents;
}

}  // namespace

std::optional<Cents> storedCents(std::string_view text) {
    const std::optional<StoredParts> parts = storedParts(text);
    if (!parts) return std::nullopt;
    return centsOf(*parts);
}

bool StoredSum::add(std::string_view text) {
    const std::optional<StoredParts> parts = storedParts(text);
    if (!parts) return false;
    if (parts->whole.size() > kSmallWhole) {
        m_large += centsOf(*parts);
        return true;
    }
    const std::int64_t cents = smallCentsOf(*parts);
    std::int64_t sum = 0;
    if (__builtin_add_overflow(m_small, cents, &sum)) {
        m_large += Cents(static_cast<long>(m_small));
        sum = cents;
    }
    m_small = sum;
    return true;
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
