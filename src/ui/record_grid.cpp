#include "ui/record_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

namespace ui {

TextTableModel::TextTableModel(std::vector<Column> columns, QObject* parent)
    : GridModel(std::move(columns), parent),
      m_table(std::make_shared<table::TextTable>(static_cast<int>(this->columns().size()))) {}

table::TextTable& TextTableModel::ownTable() {
    if (m_table.use_count() > 1) m_table = std::make_shared<table::TextTable>(*m_table);
    return *m_table;
}

void TextTableModel::setTable(table::TextTable table) {
    beginResetModel();
    m_table = std::make_shared<table::TextTable>(std::move(table));
    endResetModel();
}

void TextTableModel::appendRow(const std::vector<std::string>& cells) {
    const int row = m_table->rows();
    beginInsertRows(QModelIndex(), row, row);
    ownTable().addRow(cells);
    endInsertRows();
}

void TextTableModel::removeRow(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    ownTable().removeRow(row);
    endRemoveRows();
}

void TextTableModel::clear() { setTable(table::TextTable(static_cast<int>(columns().size()))); }

RecordGrid::RecordGrid(QWidget* parent, std::vector<Column> columns, ScrollBars bars)
    : QTreeView(parent), m_model(new TextTableModel(std::move(columns), this)) {
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(bars == ScrollBars::Both ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(1);  // some columns are narrower than Qt's default minimum
    header()->setSectionsMovable(false);
    setColumnWidths(*this, m_model->columns());
}

std::optional<int> RecordGrid::focusedRow() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return std::nullopt;
    return current.row();
}

std::vector<int> RecordGrid::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void RecordGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit released();
}

void RecordGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) emit doubleClickedRow(index.row());
}

}  // namespace ui
