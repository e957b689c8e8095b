#include "sheet_reader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace sheet {

std::vector<std::vector<Cell>> readCells(const QString& path) {
    // openpyxl gives inline texts as the file holds them, escapes included; Excel reads _xHHHH_ as
    // the character HHHH (so _x005F_ as an underscore), in one pass from left to right.
    const char* script = R"py(
import re, sys, openpyxl
form = re.compile("_x([0-9A-Fa-f]{4})_")
hexed = lambda text: text.encode("utf-8", "surrogatepass").hex()
wb = openpyxl.load_workbook(sys.argv[1])
for row in wb.worksheets[0].iter_rows():
    cells = []
    for c in row:
        if c.value is None:
            cells.append("-")
            continue
        shown = c.value if isinstance(c.value, str) else repr(c.value)
        decoded = form.sub(lambda m: chr(int(m.group(1), 16)), shown)
        cells.append(c.data_type + ":" + hexed(shown) + ":" + hexed(decoded))
    print(" ".join(cells))
)py";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, path});
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<std::vector<Cell>> rows;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) continue;
        std::vector<Cell>& row = rows.emplace_back();
        for (const QByteArray& cell : line.split(' ')) {
            const QList<QByteArray> parts = cell.split(':');
            if (parts.size() != 3) {
                row.push_back({cell.toStdString(), {}, {}});
                continue;
            }
            row.push_back({parts[0].toStdString(), QByteArray::fromHex(parts[1]).toStdString(),
                           QByteArray::fromHex(parts[2]).toStdString()});
        }
    }
    return rows;
}

}  // namespace sheet
