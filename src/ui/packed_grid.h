#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <memory>
#include <vector>

#include "ui/packed_table.h"
#include "ui/record_grid.h"

namespace ui {

// The rows of a PackedTable; the view's reads go through one reader on the GUI thread.
class PackedTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit PackedTableModel(std::vector<Column> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const std::vector<Column>& columns() const { return m_columns; }
    const PackedTable& table() const { return *m_table; }
    // The rows as the grid shows them, the added ones shown first, for a reader on another thread:
    // rows added later go to a copy of the grid's own, so these stay unchanged as long as the
    // reader holds them.
    std::shared_ptr<const PackedTable> sharedTable();
    void setTable(PackedTable table);  // one model reset
    // Adds rows after the last one, shown at once or, when added, at the next showAddedRows: a view
    // lays out again each time rows are shown, which at millions of rows costs milliseconds.
    void appendRows(const TextTable& rows);
    void addRows(const TextTable& rows);
    void showAddedRows();
    void clear();

  private:
    void replace(std::shared_ptr<PackedTable> table);

    std::vector<Column> m_columns;
    std::shared_ptr<PackedTable> m_table;
    int m_shown = 0;
    mutable PackedTable::Reader m_reader;
};

// The grid for millions of lines: a flat table view with a heading per column and no grid lines,
// looking as a RecordGrid does, whose rows cost the view 8 bytes each (a RecordGrid's tree view lays
// out 40 bytes a row and walks every row on each change) and the model their packed texts.
class PackedGrid : public QTableView {
    Q_OBJECT
  public:
    PackedGrid(QWidget* parent, std::vector<Column> columns);

    PackedTableModel& records() { return *m_model; }
    int rowCount() const { return m_model->rowCount(); }
    QString cell(int row, int column) const;
    QStringList rowValues(int row) const;
    QStringList columnIds() const;

    void setRows(const TextTable& rows) { m_model->setTable(PackedTable(rows)); }
    void appendRows(const TextTable& rows) { m_model->appendRows(rows); }
    void addRows(const TextTable& rows) { m_model->addRows(rows); }
    void showAddedRows() { m_model->showAddedRows(); }
    void clearRows() { m_model->clear(); }

  signals:
    void doubleClickedRow(int row);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    PackedTableModel* m_model;
};

}  // namespace ui
