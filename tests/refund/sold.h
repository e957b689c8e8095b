#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/connection.h"
#include "journal/receipt_number.h"

namespace support {

// One line of a sold bill: name, amount, Tax %.
struct SoldLine {
    std::string name;
    std::string amount;
    std::string rate;
};

// A bill sold as a till saves it: its lines, its payment and its sale record, in one transaction; the
// receipt number its receipt carries. Without `keepPayment` the record names no payment, as a bill saved
// before payments were kept.
journal::ReceiptNumber sell(db::Connection& connection, const std::string& till, const std::string& at,
                            const std::vector<SoldLine>& lines, const std::string& method = "Cash",
                            bool keepPayment = true);

// How many rows `table` holds.
std::int64_t rowsOf(db::Connection& connection, const std::string& table);

}  // namespace support
