#pragma once

#include <string>
#include <vector>

#include "db/connection.h"

namespace db {

// The tables of refunds. `bill_refund`: one row per refund, `payment_id` its own bill_payment row and
// `of_payment_id` the refunded bill's, `uid` who was logged in, `approver` who approved it, `reason` and
// `at` ("%Y-%m-%d %H:%M:%S"). `refund_line`: one row per line given back, `of_line_id` the bill_items row
// of the sale and `line_id` the refund's negative row. The unique index `refund_line_of_line` on
// `of_line_id` lets a line be given back once, whichever till tries and whenever; `bill_refund_payment` on
// `bill_refund (payment_id)` tells the cash-up which of a till's payments are refunds.
inline const std::vector<std::string> kRefundTables = {"bill_refund", "refund_line"};

void createRefundTables(Connection& connection);

// Creates whichever of the two the database lacks; the names of those it made.
std::vector<std::string> addRefundTables(Connection& connection);

// Whether the database has both.
bool keepsRefunds(Connection& connection);

}  // namespace db
