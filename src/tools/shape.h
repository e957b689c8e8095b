#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"

namespace tools {

// The columns the program reads and writes in `table` (one of the five tables or the two payment
// tables), in their order on `engine`: the screens read some tables by position.
std::vector<std::string> expectedColumns(db::Engine engine, std::string_view table);

// The columns the database has in `table`, in their order.
std::vector<std::string> columnsOf(db::Connection& connection, std::string_view table);

// What differs between the columns a table has and the ones the program expects, in words
// ("it lacks the column total; it has the column note, which the program does not know"); empty
// when they are the same in the same order.
std::string shapeDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

// The index by which a till's payments since its last count are found.
inline constexpr const char* kPaymentIndex = "bill_payment_till_id";
bool hasIndex(db::Connection& connection, std::string_view index);
// Creates kPaymentIndex on bill_payment.
void addPaymentIndex(db::Connection& connection);

}  // namespace tools
