#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/connection.h"
#include "journal/record.h"

namespace support {

// One bill line as the cashier stores it: name, amount, rate.
struct StoredLine {
    std::string name;
    std::string amount;
    std::string tax;
};

// Stores a bill's lines and its sale record in one transaction, as a till saves a bill; the record.
journal::Record saveSale(db::Connection& connection, const std::string& till, const std::string& at,
                         const std::vector<StoredLine>& lines);
// Any other record, in a transaction of its own.
journal::Record record(db::Connection& connection, const std::string& till, const std::string& at,
                       std::string_view kind, const std::string& lines = {});

// Removes what keeps journal rows as written, as someone with the database would: the triggers and,
// with `index`, the unique (till, seq) index.
void dropGuards(db::Connection& connection, bool index = false);

}  // namespace support
