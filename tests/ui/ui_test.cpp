#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "support/workdir.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace {

std::vector<ui::Column> threeColumns() { return {{"a", "A", 10}, {"b", "B", 50}, {"c", "C", 60}}; }

TEST(TextTable, RowsKeepTheirCellsThroughRemoval) {
    table::TextTable table(3);
    table.addRow({"1", "", "x"});
    table.addRow({"2", "two", "yy"});
    table.addRow({"3", "three", ""});
    table.removeRow(1);
    ASSERT_EQ(table.rows(), 2);
    EXPECT_EQ(table.row(0), (std::vector<std::string>{"1", "", "x"}));
    EXPECT_EQ(table.row(1), (std::vector<std::string>{"3", "three", ""}));
    table.addCell("4");
    table.dropIncompleteRow();
    EXPECT_EQ(table.rows(), 2);
    table.addRow({"5", "five", "z"});
    EXPECT_EQ(table.cell(2, 1), "five");
}

TEST(RecordGrid, FlatWithHeadingsWidthsAndScrollBars) {
    QWidget window;
    ui::RecordGrid grid(&window, threeColumns());
    ui::RecordGrid cart(&window, threeColumns(), ui::RecordGrid::ScrollBars::VerticalOnly);
    EXPECT_FALSE(grid.rootIsDecorated());
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "B");
    EXPECT_EQ(grid.columnWidth(0), 10);
    EXPECT_EQ(grid.columnWidth(2), 60);
    EXPECT_EQ(grid.columnIds(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(cart.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(RecordGrid, ReleaseOverARowFocusesItAndReleaseElsewhereKeepsTheFocus) {
    QWidget window;
    window.resize(400, 300);
    ui::RecordGrid grid(&window, threeColumns());
    grid.setGeometry(0, 0, 400, 300);
    int released = 0;
    QObject::connect(&grid, &ui::RecordGrid::released, [&] { ++released; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, 250));
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(grid.focusedRow()) << "an empty grid has no focused row";

    table::TextTable table(3);
    table.addRow({"1", "ü", "x"});
    table.addRow({"2", "two", "y"});
    grid.setRows(std::move(table));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(1, 0)).center());
    ASSERT_TRUE(grid.focusedRow());
    EXPECT_EQ(*grid.focusedRow(), 1);
    EXPECT_EQ(grid.rowValues(1), (QStringList{"2", "two", "y"}));
    EXPECT_EQ(grid.cell(0, 1), QString::fromUtf8("ü"));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, 250));
    EXPECT_EQ(*grid.focusedRow(), 1) << "a release below the rows leaves the focus where it was";
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {},
                      grid.visualRect(grid.model()->index(0, 0)).center());
    EXPECT_EQ(released, 3) << "only mouse button 1 counts";
}

TEST(RecordGrid, SelectedRowsComeInGridOrder) {
    QWidget window;
    ui::RecordGrid grid(&window, threeColumns(), ui::RecordGrid::ScrollBars::VerticalOnly);
    grid.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < 4; ++i) grid.appendRow({std::to_string(i), "", ""});
    grid.selectionModel()->select(grid.model()->index(3, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid.selectionModel()->select(grid.model()->index(1, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(grid.selectedRows(), (std::vector<int>{1, 3}));
    grid.removeRow(1);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(1, 0), "2");
}

TEST(RecordGrid, SharedRowsStayAsTheyWereWhileTheGridChanges) {
    QWidget window;
    ui::RecordGrid grid(&window, threeColumns());
    for (int i = 0; i < 3; ++i) grid.appendRow({std::to_string(i), "x", ""});
    const std::shared_ptr<const table::TextTable> shared = grid.records().sharedTable();
    const std::vector<std::string> second = shared->row(1);

    grid.removeRow(0);
    grid.appendRow({"9", "new", ""});
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(0, 0), "1");
    EXPECT_EQ(grid.cell(2, 1), "new");
    ASSERT_EQ(shared->rows(), 3);
    EXPECT_EQ(shared->cell(0, 0), "0");
    EXPECT_EQ(shared->row(1), second);

    grid.clearRows();
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(shared->rows(), 3);
    EXPECT_NE(grid.records().sharedTable(), shared);
}

TEST(StringVar, FieldsFollowTheVariableBothWays) {
    QWidget window;
    ui::StringVar var(&window, QStringLiteral("start"));
    auto* field = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    var.bind(field);
    var.bind(other);
    EXPECT_EQ(field->text(), "start");
    var.set("next");
    EXPECT_EQ(other->text(), "next");
    field->clear();
    QTest::keyClicks(field, "typed");
    EXPECT_EQ(var.get(), "typed");
    EXPECT_EQ(other->text(), "typed");
    const QString longText(40000, QLatin1Char('7'));
    var.set(longText);
    EXPECT_EQ(field->text(), longText) << "a field holds all of its variable";

    ui::StringVar choice(&window, QStringLiteral("Active"));
    auto* box = new QComboBox(&window);
    box->addItems({"Active", "Inactive"});
    choice.bind(box);
    box->setCurrentIndex(1);
    EXPECT_EQ(choice.get(), "Inactive");
    choice.set("Active");
    EXPECT_EQ(box->currentIndex(), 0) << "a value of the list becomes the current entry";
    choice.set("C07");  // a value outside the list still shows
    EXPECT_EQ(box->currentText(), "C07");
    EXPECT_TRUE(box->lineEdit()->isReadOnly());
}

}  // namespace
