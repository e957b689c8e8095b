#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"
#include "journal/journal.h"
#include "receipt/lines.h"

// The numbered receipt of a sale, printed from its journal record once the sale is stored, and again
// as a copy. Under its header it carries "Receipt TILL-NNNNNN" (journal/receipt_number.h), the first 8
// hexadecimal digits of the record's hash, the number as a Code 128 barcode, "Copy" on a reprint; then
// the bill's lines as stored, its totals as the Print receipt writes them, and its tax by rate, one line
// a rate, "Tax <rate>%: <base> <tax>" (journal/tax_by_rate.h), whose taxes add up to its Tax line.
namespace print {

// The receipt's lines of the sale `record` with its items as given (the cart's just saved), moved in.
std::vector<Line> numberedReceipt(const journal::Record& record, std::vector<Line> items, bool copy);

// The receipt's lines of the sale `record` (a `sale` or `refund`), its bill lines read as stored.
std::vector<Line> saleReceipt(db::Connection& connection, const journal::Record& record, bool copy = false);

// A reprint: in one transaction (the write lock of db::Transaction::Writing), the `copy` record of the
// sale that `number` names ("receipt=TILL-NNNNNN" its lines), then the receipt marked "Copy". Nothing
// when the number names no sale; a record that cannot be written throws, and nothing is to print.
std::optional<std::vector<Line>> reprintReceipt(db::Connection& connection,
                                                const journal::ReceiptNumber& number, const std::string& uid,
                                                const std::string& at);

// "Tax <rate>%: <base> <tax>" for each rate of a `tax_by_rate` text; none for a text that is not one.
std::vector<std::string> taxByRateLines(const std::string& taxByRate);

}  // namespace print
