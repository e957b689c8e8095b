#include "ui/packed_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "ui/text.h"

namespace ui {

PackedTableModel::PackedTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent),
      m_columns(std::move(columns)),
      m_table(std::make_shared<PackedTable>(static_cast<int>(m_columns.size()))),
      m_reader(*m_table) {}

int PackedTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shown; }

int PackedTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant PackedTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    return qtext(m_reader.cell(index.row(), index.column()));
}

QVariant PackedTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return columnHeading(m_columns, section, orientation, role);
}

void PackedTableModel::replace(std::shared_ptr<PackedTable> table) {
    m_table = std::move(table);
    m_reader = PackedTable::Reader(*m_table);
}

std::shared_ptr<const PackedTable> PackedTableModel::sharedTable() {
    showAddedRows();
    return m_table;
}

void PackedTableModel::setTable(PackedTable table) {
    beginResetModel();
    replace(std::make_shared<PackedTable>(std::move(table)));
    m_shown = m_table->rows();
    endResetModel();
}

void PackedTableModel::appendRows(const TextTable& rows) {
    addRows(rows);
    showAddedRows();
}

void PackedTableModel::addRows(const TextTable& rows) {
    // A reader on another thread keeps the rows it holds; the grid goes on with a copy.
    if (m_table.use_count() > 1) replace(std::make_shared<PackedTable>(*m_table));
    m_table->append(rows);
}

void PackedTableModel::showAddedRows() {
    if (m_shown == m_table->rows()) return;
    beginInsertRows(QModelIndex(), m_shown, m_table->rows() - 1);
    m_shown = m_table->rows();
    endInsertRows();
}

void PackedTableModel::clear() { setTable(PackedTable(static_cast<int>(m_columns.size()))); }

PackedGrid::PackedGrid(QWidget* parent, std::vector<Column> columns)
    : QTableView(parent), m_model(new PackedTableModel(std::move(columns), this)) {
    setModel(m_model);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->hide();
    // Rows as high as a RecordGrid's: one line of text in the style's item frame.
    QStyleOptionViewItem item;
    initViewItemOption(&item);
    item.features |= QStyleOptionViewItem::HasDisplay;
    item.text = QStringLiteral("Xg");
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), this).height());
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setMinimumSectionSize(1);  // some columns are narrower than Qt's default minimum
    horizontalHeader()->setSectionsMovable(false);
    setColumnWidths(*this, m_model->columns());
}

QString PackedGrid::cell(int row, int column) const {
    return m_model->data(m_model->index(row, column)).toString();
}

QStringList PackedGrid::rowValues(int row) const { return rowTexts(*m_model, row); }

QStringList PackedGrid::columnIds() const { return columnIdsOf(m_model->columns()); }

void PackedGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) emit doubleClickedRow(index.row());
}

}  // namespace ui
