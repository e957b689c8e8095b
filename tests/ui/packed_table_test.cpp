#include "table/packed_table.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "ui/packed_grid.h"

namespace {

using namespace std::string_literals;

constexpr int kBlock = table::PackedTable::kBlockRows;

// Cell texts that test the packing: empty, NUL bytes, broken UTF-8, lengths that take one, two and
// three bytes to write.
std::string cellText(int row, int column) {
    switch ((row + column) % 6) {
        case 0:
            return {};
        case 1:
            return "a\0b"s + std::to_string(row);
        case 2:
            return "Caf\xE9 " + std::to_string(row);
        case 3:
            return std::string(200, 'x') + std::to_string(row);
        case 4:
            return std::string(20000 + row % 7, 'y');
        default:
            return std::to_string(row * 7 + column);
    }
}

table::TextTable rowsFrom(int first, int count) {
    table::TextTable rows(3);
    for (int r = first; r < first + count; ++r)
        for (int c = 0; c < 3; ++c) rows.addCell(cellText(r, c));
    return rows;
}

void expectRows(const table::PackedTable& table, int count) {
    ASSERT_EQ(table.rows(), count);
    table::PackedTable::Reader reader(table);
    // Back and forth across blocks and into the unfinished one.
    for (int r : {0, kBlock - 1, kBlock, 1, 2 * kBlock + 3, count - 1, kBlock + 17, count / 2, 0})
        for (int c = 0; c < 3; ++c) ASSERT_EQ(reader.cell(r, c), cellText(r, c)) << r << "," << c;
}

TEST(PackedTable, KeepsEveryTextExactlyAcrossBlocks) {
    // Batches that do not fall on block boundaries, and batches that bring whole blocks when the
    // unfinished block is empty (packed straight from the batch) or not.
    const std::vector<std::vector<int>> sequences = {
        {1, 300, kBlock, 2 * kBlock + 5, 10}, {kBlock, 2 * kBlock + 5, 1, 300, kBlock - 306, kBlock + 7, 10}};
    for (const std::vector<int>& counts : sequences) {
        table::PackedTable table(3);
        int rows = 0;
        for (int count : counts) {
            table.append(rowsFrom(rows, count));
            rows += count;
        }
        expectRows(table, rows);
        std::size_t texts = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 3; ++c) texts += cellText(r, c).size();
        EXPECT_EQ(table.textBytes(), texts);
        EXPECT_LT(table.bytesUsed(), texts / 4) << "repeated texts pack small";
    }
}

TEST(PackedGrid, AReaderOfTheRowsKeepsThemWhileTheGridGrows) {
    QWidget window;
    ui::PackedGrid grid(&window, {{"a", "A", 10}, {"b", "B", 50}, {"c", "C", 60}});
    grid.setRows(rowsFrom(0, 3 * kBlock));
    const std::shared_ptr<const table::PackedTable> held = grid.records().sharedTable();
    grid.appendRows(rowsFrom(3 * kBlock, 100));
    expectRows(*held, 3 * kBlock);
    expectRows(grid.records().table(), 3 * kBlock + 100);
    EXPECT_EQ(grid.rowCount(), 3 * kBlock + 100);
    EXPECT_EQ(grid.cell(3 * kBlock + 99, 2), QString::fromStdString(cellText(3 * kBlock + 99, 2)));
    EXPECT_EQ(grid.columnIds(), (QStringList{"a", "b", "c"}));
    grid.clearRows();
    EXPECT_EQ(grid.rowCount(), 0);
    expectRows(*held, 3 * kBlock);
}

}  // namespace
