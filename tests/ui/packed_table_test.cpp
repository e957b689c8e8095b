#include "table/packed_table.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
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

// A grid that showed many rows gives its row header's memory back when they go; the rows after
// them look and answer as in a grid that held fewer rows, whose header stays. (Many here is over
// 4,096 rather than over four million.)
TEST(PackedGrid, RowsAfterManyGoneLookAndAnswerAsAfterFew) {
    const std::vector<ui::Column> columns{{"a", "A", 60}, {"b", "B", 80}, {"c", "C", 60}};
    QWidget fewWindow, manyWindow;
    ui::PackedGrid few(&fewWindow, columns), many(&manyWindow, columns);
    few.renewHeaderAbove(kBlock);
    many.renewHeaderAbove(kBlock);
    for (QWidget* window : {&fewWindow, &manyWindow}) {
        window->resize(300, 200);
        window->findChild<ui::PackedGrid*>()->setGeometry(0, 0, 300, 200);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    const auto same = [&](const char* step) {
        QTest::qWait(1);
        EXPECT_TRUE(many.verticalHeader()->isHidden()) << step;
        EXPECT_EQ(many.verticalHeader()->count(), few.verticalHeader()->count()) << step;
        EXPECT_EQ(many.verticalScrollBar()->value(), few.verticalScrollBar()->value()) << step;
        EXPECT_EQ(many.grab().toImage(), few.grab().toImage()) << step;
    };
    for (int round = 0; round < 2; ++round) {
        few.setRows(rowsFrom(0, kBlock));
        many.setRows(rowsFrom(0, 3 * kBlock));
        for (ui::PackedGrid* grid : {&few, &many}) {
            grid->scrollToBottom();
            QTest::qWait(1);
            grid->clearRows();
            grid->appendRows(rowsFrom(0, 40));
        }
        same("cleared, then 40 rows");
    }
    for (ui::PackedGrid* grid : {&few, &many}) grid->scrollToTop();
    few.setRows(rowsFrom(0, kBlock));
    many.setRows(rowsFrom(0, 3 * kBlock));
    few.setRows(rowsFrom(0, 40));
    many.setRows(rowsFrom(0, 40));
    same("40 rows in place of the others");

    QSignalSpy doubled(&many, &ui::PackedGrid::doubleClickedRow);
    const int row = many.rowAt(many.viewport()->height() / 2);
    ASSERT_GE(row, 0);
    const QPoint at = many.viewport()->mapTo(&manyWindow, QPoint(10, many.rowViewportPosition(row) + 2));
    QTest::mouseDClick(manyWindow.windowHandle(), Qt::LeftButton, {}, at);
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).toInt(), row);
    ASSERT_EQ(many.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(many.selectionModel()->selectedRows().at(0).row(), row);
}

}  // namespace
