#include "journal/receipt_number.h"

#include <algorithm>
#include <charconv>

#include "num/number.h"

namespace journal {

std::string ReceiptNumber::text() const {
    std::string digits = std::to_string(seq);
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return till + "-" + digits;
}

std::optional<ReceiptNumber> parseReceiptNumber(std::string_view text) {
    while (!text.empty() && num::isAsciiSpace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && num::isAsciiSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    const std::size_t dash = text.rfind('-');
    if (dash == std::string_view::npos || dash == 0) return std::nullopt;
    const std::string_view digits = text.substr(dash + 1);
    if (digits.size() < 6 || digits.size() > 18 || !std::all_of(digits.begin(), digits.end(), num::isDigit))
        return std::nullopt;
    ReceiptNumber number{std::string(text.substr(0, dash)), 0};
    std::from_chars(digits.data(), digits.data() + digits.size(), number.seq);
    if (number.seq <= 0) return std::nullopt;
    return number;
}

}  // namespace journal
