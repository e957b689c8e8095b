// The amount readers and the sums against exact decimal arithmetic of the test's own, over generated
// texts and amounts.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "cashup/amount.h"
#include "cashup/summary.h"

namespace {

// A signed decimal number of cents as its digits: schoolbook addition, nothing shared with the
// program's arithmetic.
struct Decimal {
    bool negative = false;
    std::string digits = "0";  // no leading zero

    static std::string trimmed(std::string digits) {
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        return digits;
    }
    static bool less(const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
    static std::string add(const std::string& a, const std::string& b) {
        std::string sum;
        int carry = 0;
        for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
            const int d = carry + (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) +
                          (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
            sum.insert(sum.begin(), static_cast<char>('0' + d % 10));
            carry = d / 10;
        }
        return sum;
    }
    // a - b for a >= b.
    static std::string subtract(const std::string& a, const std::string& b) {
        std::string rest = a;
        int borrow = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
            borrow = d < 0;
            if (d < 0) d += 10;
            rest[a.size() - 1 - i] = static_cast<char>('0' + d);
        }
        return trimmed(rest);
    }
    Decimal& operator+=(const Decimal& other) {
        if (negative == other.negative) {
            digits = add(digits, other.digits);
        } else if (less(digits, other.digits)) {
            digits = subtract(other.digits, digits);
            negative = other.negative;
        } else {
            digits = subtract(digits, other.digits);
        }
        if (digits == "0") negative = false;
        return *this;
    }
    std::string text() const {
        std::string t = digits;
        if (t.size() < 3) t.insert(0, 3 - t.size(), '0');
        t.insert(t.size() - 2, 1, '.');
        return negative ? "-" + t : t;
    }
};

// The cents of a whole part and decimals as the reference writes them.
Decimal reference(bool negative, const std::string& whole, std::string decimals) {
    decimals.append(2 - decimals.size(), '0');
    Decimal d{negative, Decimal::trimmed(whole + decimals)};
    if (d.digits == "0") d.negative = false;
    return d;
}

std::optional<std::string> asText(const std::optional<cashup::Cents>& cents) {
    if (!cents) return std::nullopt;
    return cashup::amountText(*cents);
}

TEST(AmountTable, EachReaderTakesExactlyTheTextsOfItsRule) {
    const std::regex stored(R"((-?)(0|[1-9][0-9]*)\.([0-9]{2}))");
    const std::regex typed(R"([ \t\n\v\f\r]*(?:([0-9]+)(?:\.([0-9]{0,2}))?|\.([0-9]{1,2}))[ \t\n\v\f\r]*)");
    std::mt19937_64 random(20261224);
    const std::string alphabet = "0000123456789..- \t";
    long long storedTaken = 0;
    long long typedTaken = 0;
    for (int i = 0; i < 400000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int c = 0; c < length; ++c) text += alphabet[random() % alphabet.size()];
        // Half the texts have the stored form's shape, so both sides of the rule are met often.
        if (i % 2 == 0 && !text.empty()) {
            text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c < '0'; }), text.end());
            if (random() % 3 == 0) text = "-" + text;
            text += "." + std::to_string(random() % 10) + std::to_string(random() % 10);
        }
        std::smatch match;
        std::optional<std::string> expected;
        if (std::regex_match(text, match, stored)) {
            expected = reference(match[1].length() > 0, match[2], match[3]).text();
            ++storedTaken;
        }
        ASSERT_EQ(asText(cashup::storedCents(text)), expected) << "stored '" << text << "'";

        expected.reset();
        if (std::regex_match(text, match, typed)) {
            expected = match[3].matched ? reference(false, "0", match[3]).text()
                                        : reference(false, match[1], match[2]).text();
            ++typedTaken;
        }
        ASSERT_EQ(asText(cashup::typedCents(text)), expected) << "typed '" << text << "'";
    }
    EXPECT_GT(storedTaken, 10000);
    EXPECT_GT(typedTaken, 10000);
}

TEST(AmountTable, SumsOfGeneratedAmountsAreExact) {
    std::mt19937_64 random(93);
    cashup::Summary summary;
    cashup::StoredSum storedSum;  // the database's sum of the same amounts
    Decimal cash;
    Decimal total;
    const char* methods[] = {"Cash", "Visa Card", "Cash", "Gift Card"};
    for (std::int64_t id = 1; id <= 500000; ++id) {
        // Mostly shop-sized amounts, some at the edges of 64-bit cents, some far beyond.
        const int wholeDigits = id % 50 == 0 ? 16 + static_cast<int>(random() % 30)
                                             : (id % 7 == 0 ? 15 + static_cast<int>(random() % 3)
                                                            : 1 + static_cast<int>(random() % 6));
        std::string whole(1, static_cast<char>('1' + random() % 9));
        for (int d = 1; d < wholeDigits; ++d) whole += static_cast<char>('0' + random() % 10);
        if (id % 11 == 0) whole = "0";
        if (id % 13 == 0) whole = std::string(static_cast<std::size_t>(wholeDigits), '9');
        const std::string decimals = std::to_string(random() % 10) + std::to_string(random() % 10);
        const bool negative = random() % 10 == 0;
        const std::string text = (negative ? "-" : "") + whole + "." + decimals;
        const char* method = methods[id % 4];
        summary.add(id, "2026-12-24 10:00:00", method, text);
        ASSERT_TRUE(storedSum.add(text)) << text;
        const Decimal amount = reference(negative, whole, decimals);
        if (std::string(method) == "Cash") cash += amount;
        total += amount;
    }
    EXPECT_EQ(summary.unreadable, 0);
    EXPECT_EQ(cashup::amountText(summary.cash()), cash.text());
    EXPECT_EQ(cashup::amountText(summary.total), total.text());
    EXPECT_EQ(cashup::amountText(storedSum.value()), total.text());
    for (const char* unreadable : {"12.6", "01.00", "-", "1.2.34", "99999999999999999999.0x"})
        EXPECT_FALSE(storedSum.add(unreadable)) << unreadable;
    EXPECT_EQ(cashup::amountText(storedSum.value()), total.text());
    Decimal counted{false, "123456789012345678901234567890"};
    Decimal difference = counted;
    Decimal minusCash = cash;
    minusCash.negative = !cash.negative && cash.digits != "0";
    difference += minusCash;
    const cashup::Count count{0, *cashup::typedCents("1234567890123456789012345678.90")};
    EXPECT_EQ(cashup::amountText(count.difference(summary)), difference.text());
}

}  // namespace
