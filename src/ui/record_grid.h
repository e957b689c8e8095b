#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/text_table.h"

namespace ui {

struct Column {
    QString id;       // the column identifier ("bill_no")
    QString heading;  // the heading shown ("bill_no", "Tax %")
    int width;
};

// What the grids' models and views share: a column's heading as headerData gives it, the columns'
// identifiers, a row's texts, and the columns' widths set on a view.
QVariant columnHeading(const std::vector<Column>& columns, int section, Qt::Orientation orientation,
                       int role);
QStringList columnIdsOf(const std::vector<Column>& columns);
QStringList rowTexts(const QAbstractItemModel& model, int row);
template <class View>
void setColumnWidths(View& view, const std::vector<Column>& columns) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        view.setColumnWidth(c, columns[static_cast<std::size_t>(c)].width);
}

class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TextTableModel(std::vector<Column> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const std::vector<Column>& columns() const { return m_columns; }
    const TextTable& table() const { return *m_table; }
    // The rows as they are now, for a reader on another thread: a later change to the grid's rows
    // works on a copy of its own, so they stay unchanged for the reader as long as it holds them.
    std::shared_ptr<const TextTable> sharedTable() const { return m_table; }
    void setTable(TextTable table);  // one model reset
    void appendRow(const std::vector<std::string>& cells);
    void removeRow(int row);
    void clear();

  private:
    TextTable& ownTable();

    std::vector<Column> m_columns;
    std::shared_ptr<TextTable> m_table;
};

// The record grid: a flat list with a heading per column and no tree lines. A release of mouse
// button 1 emits `released`; the screen then reads the focused row.
class RecordGrid : public QTreeView {
    Q_OBJECT
  public:
    enum class ScrollBars { Both, VerticalOnly };
    RecordGrid(QWidget* parent, std::vector<Column> columns, ScrollBars bars = ScrollBars::Both);

    TextTableModel& records() { return *m_model; }
    int rowCount() const { return m_model->rowCount(); }
    QString cell(int row, int column) const;
    QStringList rowValues(int row) const;
    QStringList columnIds() const;

    void setRows(TextTable table) { m_model->setTable(std::move(table)); }
    void appendRow(const std::vector<std::string>& cells) { m_model->appendRow(cells); }
    void removeRow(int row) { m_model->removeRow(row); }
    void clearRows() { m_model->clear(); }

    // The focused row, if any.
    std::optional<int> focusedRow() const;
    // Selected rows in grid order.
    std::vector<int> selectedRows() const;

  signals:
    void released();
    void doubleClickedRow(int row);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    TextTableModel* m_model;
};

}  // namespace ui
