#pragma once

#include <string>

namespace bench {

// The number of rows of the first worksheet of the workbook at `path`, its header row included:
// the `<row` elements of xl/worksheets/sheet1.xml, read through the archive without unpacking it
// to a file. Throws when the file is no workbook this can read.
long long sheetRows(const std::string& path);

}  // namespace bench
