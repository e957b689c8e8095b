#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/packed_table.h"
#include "table/text_table.h"

// Writing the sales grid to an .xlsx workbook, without widgets.
namespace sales {

// Rows of one worksheet, the header row included.
inline constexpr std::size_t kSheetRows = 1'048'576;

// The number cell a grid value becomes: white space around an optional sign and decimal digits (any
// script), a single underscore allowed between two digits. Nothing for every other text, which is
// written as text, and also for a whole number beyond 2^53, which a double cannot hold exactly.
std::optional<double> wholeNumber(std::string_view text);

// The text a grid value becomes in a text cell, so that every reader can open the file and shows
// the value: broken UTF-8 becomes U+FFFD (one for each longest start of a sequence that cannot be
// completed); NUL, the other control characters but tab and line feed, carriage return (which XML
// readers would turn into a line feed), U+FFFE and U+FFFF are written in the workbook's own escape
// form _xHHHH_; an underscore that would begin such a form is itself escaped (_x005F_). All else is
// kept as it is.
std::string cellText(std::string_view text);

// Told the number of grid rows written so far, every few thousand rows and once all are written
// (the workbook is then closed, which compresses the whole sheet), then once more with `complete`
// set when the workbook is finished in its temporary file, just before it takes the target's name.
// False stops the export and leaves no file.
using ExportProgress = std::function<bool(std::size_t rowsWritten, bool complete)>;

// Writes `header` as text cells, then every row of `rows` (number cells per wholeNumber, text cells
// per cellText, no cell for an empty value) into the one sheet of a new workbook at `target`,
// replacing a file of that name. The workbook is built in a temporary file beside `target` and
// renamed over it when complete (with the permissions of a new file), so a failure or a stop leaves
// `target` as it was. False when
// `progress` stopped it; throws std::runtime_error with the reason when the workbook cannot be
// written (also when the rows do not fit in `sheetRows`).
bool writeWorkbook(const std::string& target, const std::vector<std::string>& header,
                   const table::PackedTable& rows, const ExportProgress& progress = {},
                   std::size_t sheetRows = kSheetRows);
inline bool writeWorkbook(const std::string& target, const std::vector<std::string>& header,
                          const table::TextTable& rows, const ExportProgress& progress = {},
                          std::size_t sheetRows = kSheetRows) {
    return writeWorkbook(target, header, table::PackedTable(rows), progress, sheetRows);
}

}  // namespace sales
