#include "ui/record_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

#include "num/number.h"

namespace ui {

void TextTable::addRow(const std::vector<std::string>& cells) {
    for (int c = 0; c < m_columns; ++c)
        addCell(c < static_cast<int>(cells.size()) ? cells[c] : std::string());
}

void TextTable::removeRow(int row) {
    const std::size_t first = static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns);
    const std::size_t begin = m_offsets[first];
    const std::size_t end = m_offsets[first + static_cast<std::size_t>(m_columns)];
    m_data.erase(begin, end - begin);
    m_offsets.erase(
        m_offsets.begin() + static_cast<std::ptrdiff_t>(first) + 1,
        m_offsets.begin() + static_cast<std::ptrdiff_t>(first + static_cast<std::size_t>(m_columns)) + 1);
    for (std::size_t i = first + 1; i < m_offsets.size(); ++i) m_offsets[i] -= end - begin;
}

void TextTable::dropIncompleteRow() {
    if (m_columns == 0) return;
    while ((m_offsets.size() - 1) % static_cast<std::size_t>(m_columns) != 0) m_offsets.pop_back();
    m_data.resize(m_offsets.back());
}

std::vector<std::string> TextTable::row(int row) const {
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(m_columns));
    for (int c = 0; c < m_columns; ++c) cells.emplace_back(cell(row, c));
    return cells;
}

TextTable tableOf(const std::vector<db::Row>& rows, int columns) {
    TextTable table(columns);
    for (const db::Row& row : rows)
        for (int c = 0; c < columns; ++c)
            table.addCell(c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)].display()
                                                           : std::string());
    return table;
}

TextTable tableOf(db::Query& query, int columns) {
    TextTable table(columns);
    while (query.step()) addRow(table, query);
    return table;
}

void addRow(TextTable& table, const db::Query& query) {
    const int available = std::min(query.columns(), table.columns());
    for (int c = 0; c < available; ++c) {
        // A real number stored as such shows in its shortest round-trip form.
        if (query.kind(c) == db::Value::Kind::Real) {
            table.addCell(num::shortest(query.real(c)));
        } else {
            table.addCell(query.text(c));
        }
    }
    for (int c = available; c < table.columns(); ++c) table.addCell({});
}

TextTableModel::TextTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent),
      m_columns(std::move(columns)),
      m_table(static_cast<int>(m_columns.size())) {}

int TextTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.rows();
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const std::string_view text = m_table.cell(index.row(), index.column());
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(m_columns.size()))
        return {};
    return m_columns[static_cast<std::size_t>(section)].heading;
}

void TextTableModel::setTable(TextTable table) {
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

void TextTableModel::appendRow(const std::vector<std::string>& cells) {
    const int row = m_table.rows();
    beginInsertRows(QModelIndex(), row, row);
    m_table.addRow(cells);
    endInsertRows();
}

void TextTableModel::removeRow(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    m_table.removeRow(row);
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
    const auto& cols = m_model->columns();
    for (int c = 0; c < static_cast<int>(cols.size()); ++c)
        setColumnWidth(c, cols[static_cast<std::size_t>(c)].width);
}

QString RecordGrid::cell(int row, int column) const {
    return m_model->data(m_model->index(row, column)).toString();
}

QStringList RecordGrid::rowValues(int row) const {
    QStringList values;
    for (int c = 0; c < m_model->columnCount(); ++c) values << cell(row, c);
    return values;
}

QStringList RecordGrid::columnIds() const {
    QStringList ids;
    for (const Column& column : m_model->columns()) ids << column.id;
    return ids;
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
