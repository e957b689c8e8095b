#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/text_table.h"

// Writing the sales grid to an .xlsx workbook, without widgets.
namespace sales {

// Rows of one worksheet, the header row included.
inline constexpr std::size_t kSheetRows = 1'048'576;

// The number cell a grid value becomes: white space around an optional sign and decimal digits (any
// script), a single underscore allowed between two digits. Nothing for every other text, which is
// written as text, and also for a whole number beyond 2^53, which a double cannot hold exactly.
std::optional<double> wholeNumber(std::string_view text);

// Told the number of grid rows written so far, every few thousand rows; false stops the export.
using ExportProgress = std::function<bool(std::size_t rowsWritten)>;

// Writes `header` as text cells, then every row of `rows` (number cells per wholeNumber, text cells
// as shown, no cell for an empty value) into the one sheet of a new workbook at `target`, replacing
// a file of that name. The workbook is built in a temporary file beside `target` and renamed over
// it when complete, so a failure or a stop leaves `target` as it was. False when `progress` stopped
// it; throws std::runtime_error with the reason when the workbook cannot be written (also when the
// rows do not fit in `sheetRows`).
bool writeWorkbook(const std::string& target, const std::vector<std::string>& header,
                   const ui::TextTable& rows, const ExportProgress& progress = {},
                   std::size_t sheetRows = kSheetRows);

}  // namespace sales
