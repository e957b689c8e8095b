#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace journal {

// The number a receipt carries: its till's name and the journal seq of its record, "TILL-NNNNNN", the seq
// in six digits at least ("Till 1-000042", "T2-1234567").
struct ReceiptNumber {
    std::string till;
    std::int64_t seq = 0;

    std::string text() const;
    bool operator==(const ReceiptNumber&) const = default;
};

// Reads a number as printed, typed or scanned: blanks around it are ignored; the seq is what follows the
// last "-", at least six digits and above zero; the till is what comes before, never empty.
std::optional<ReceiptNumber> parseReceiptNumber(std::string_view text);

}  // namespace journal
