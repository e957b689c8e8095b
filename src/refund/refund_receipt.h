#pragma once

#include <string>
#include <vector>

#include "receipt/lines.h"
#include "refund/desk.h"

namespace refund {

// The body of a refund's receipt (the printer sets the store's header above it): "Refund of Receipt
// TILL-NNNNNN", its own number, each line given back at its negative amount, the totals, the method and
// reason, and the tax by rate, negative.
std::vector<print::Line> receiptLines(const Stored& stored, const std::string& reason);

// The same as the text of the receipt's file, a line each.
std::string receiptText(const std::vector<print::Line>& lines);

}  // namespace refund
