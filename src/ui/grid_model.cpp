#include "ui/grid_model.h"

#include "ui/text.h"

namespace ui {

GridModel::GridModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows(); }

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    return qtext(text(index.row(), index.column()));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(m_columns.size()))
        return {};
    return m_columns[static_cast<std::size_t>(section)].heading;
}

QStringList GridModel::columnIds() const {
    QStringList ids;
    for (const Column& column : m_columns) ids << column.id;
    return ids;
}

QStringList GridModel::rowValues(int row) const {
    QStringList values;
    for (int c = 0; c < columnCount(); ++c) values << cell(row, c);
    return values;
}

QString GridModel::cell(int row, int column) const {
    if (row < 0 || row >= shownRows() || column < 0 || column >= columnCount()) return {};
    return qtext(text(row, column));
}

}  // namespace ui
