#include "ui/packed_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace ui {
namespace {

// The rows' header: hidden, every row one fixed height.
void setUpRowHeader(QHeaderView& header, int rowHeight) {
    header.hide();
    header.setMinimumSectionSize(1);
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setDefaultSectionSize(rowHeight);
}

}  // namespace

PackedTableModel::PackedTableModel(std::vector<Column> columns, QObject* parent)
    : GridModel(std::move(columns), parent),
      m_table(std::make_shared<table::PackedTable>(static_cast<int>(this->columns().size()))),
      m_reader(*m_table) {}

void PackedTableModel::replace(std::shared_ptr<table::PackedTable> table) {
    m_table = std::move(table);
    m_reader = table::PackedTable::Reader(*m_table);
}

std::shared_ptr<const table::PackedTable> PackedTableModel::sharedTable() {
    showAddedRows();
    return m_table;
}

void PackedTableModel::setTable(table::PackedTable table) {
    beginResetModel();
    replace(std::make_shared<table::PackedTable>(std::move(table)));
    m_shown = m_table->rows();
    endResetModel();
}

void PackedTableModel::appendRows(const table::TextTable& rows) {
    addRows(rows);
    showAddedRows();
}

void PackedTableModel::addRows(const table::TextTable& rows) {
    // A reader on another thread keeps the rows it holds; the grid goes on with a copy.
    if (m_table.use_count() > 1) replace(std::make_shared<table::PackedTable>(*m_table));
    m_table->append(rows);
}

void PackedTableModel::showAddedRows() {
    if (m_shown == m_table->rows()) return;
    beginInsertRows(QModelIndex(), m_shown, m_table->rows() - 1);
    m_shown = m_table->rows();
    endInsertRows();
}

void PackedTableModel::clear() { setTable(table::PackedTable(static_cast<int>(columns().size()))); }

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
    // Rows as high as a RecordGrid's: one line of text in the style's item frame.
    QStyleOptionViewItem item;
    initViewItemOption(&item);
    item.features |= QStyleOptionViewItem::HasDisplay;
    item.text = QStringLiteral("Xg");
    setUpRowHeader(*verticalHeader(),
                   style()->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), this).height());
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setMinimumSectionSize(1);  // some columns are narrower than Qt's default minimum
    horizontalHeader()->setSectionsMovable(false);
    setColumnWidths(*this, m_model->columns());
}

void PackedGrid::setRows(const table::TextTable& rows) {
    const int before = rowCount();
    m_model->setTable(table::PackedTable(rows));
    renewRowHeader(before);
}

void PackedGrid::clearRows() {
    const int before = rowCount();
    m_model->clear();
    renewRowHeader(before);
}

void PackedGrid::renewRowHeader(int rowsBefore) {
    // Qt's header empties its list of rows but keeps the list's memory, all of it resident, so the
    // lines that follow a search of millions would be laid out in the memory of the old ones while
    // it still holds them; a new header starts from the rows it is given, as the first one did.
    if (rowsBefore <= m_renewHeaderRows) return;
    auto* header = new QHeaderView(Qt::Vertical, this);
    setUpRowHeader(*header, verticalHeader()->defaultSectionSize());
    setVerticalHeader(header);  // deletes the old one
}

void PackedGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) emit doubleClickedRow(index.row());
}

}  // namespace ui
