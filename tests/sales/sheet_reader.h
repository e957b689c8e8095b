#pragma once

#include <QString>
#include <string>
#include <vector>

namespace sheet {

// One cell of a workbook as openpyxl reads it. `shown` is openpyxl's value (a text as it gives it,
// a number in Python's repr), `decoded` that text with the workbook's _xHHHH_ escapes read as
// Excel reads them. An absent cell has the type "-".
struct Cell {
    std::string type;
    std::string shown;
    std::string decoded;
};

// The cells of the first sheet, row by row; a file openpyxl cannot open fails the calling test.
std::vector<std::vector<Cell>> readCells(const QString& path);

}  // namespace sheet
