#include "ui/record_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

#include "ui/text.h"

namespace ui {

TextTableModel::TextTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent),
      m_columns(std::move(columns)),
      m_table(std::make_shared<TextTable>(static_cast<int>(m_columns.size()))) {}

int TextTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table->rows();
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    return qtext(m_table->cell(index.row(), index.column()));
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return columnHeading(m_columns, section, orientation, role);
}

TextTable& TextTableModel::ownTable() {
    if (m_table.use_count() > 1) m_table = std::make_shared<TextTable>(*m_table);
    return *m_table;
}

void TextTableModel::setTable(TextTable table) {
    beginResetModel();
    m_table = std::make_shared<TextTable>(std::move(table));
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

void TextTableModel::clear() { setTable(TextTable(static_cast<int>(m_columns.size()))); }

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

QString RecordGrid::cell(int row, int column) const {
    return m_model->data(m_model->index(row, column)).toString();
}

QStringList RecordGrid::rowValues(int row) const { return rowTexts(*m_model, row); }

QStringList RecordGrid::columnIds() const { return columnIdsOf(m_model->columns()); }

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

QVariant columnHeading(const std::vector<Column>& columns, int section, Qt::Orientation orientation,
                       int role) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(columns.size()))
        return {};
    return columns[static_cast<std::size_t>(section)].heading;
}

QStringList columnIdsOf(const std::vector<Column>& columns) {
    QStringList ids;
    for (const Column& column : columns) ids << column.id;
    return ids;
}

QStringList rowTexts(const QAbstractItemModel& model, int row) {
    QStringList values;
    for (int c = 0; c < model.columnCount(); ++c) values << model.data(model.index(row, c)).toString();
    return values;
}

}  // namespace ui
