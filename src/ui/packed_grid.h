#pragma once

#include <QString>
#include <QStringList>
#include <QTableView>
#include <memory>
#include <vector>

#include "table/packed_table.h"
#include "ui/grid_model.h"

namespace ui {

// The rows of a PackedTable; the view's reads go through one reader on the GUI thread.
class PackedTableModel : public GridModel {
    Q_OBJECT
  public:
    explicit PackedTableModel(std::vector<Column> columns, QObject* parent = nullptr);

    const table::PackedTable& table() const { return *m_table; }
    // The rows as the grid shows them, the added ones shown first, for a reader on another thread:
    // rows added later go to a copy of the grid's own, so these stay unchanged as long as the
    // reader holds them.
    std::shared_ptr<const table::PackedTable> sharedTable();
    void setTable(table::PackedTable table);  // one model reset
    // Adds rows after the last one, shown at once or, when added, at the next showAddedRows: a view
    // lays out again each time rows are shown, which at millions of rows costs milliseconds.
    void appendRows(const table::TextTable& rows);
    void addRows(const table::TextTable& rows);
    void showAddedRows();
    void clear();

  protected:
    int shownRows() const override { return m_shown; }
    std::string_view text(int row, int column) const override { return m_reader.cell(row, column); }

  private:
    void replace(std::shared_ptr<table::PackedTable> table);

    std::shared_ptr<table::PackedTable> m_table;
    int m_shown = 0;
    mutable table::PackedTable::Reader m_reader;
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
    QString cell(int row, int column) const { return m_model->cell(row, column); }
    QStringList rowValues(int row) const { return m_model->rowValues(row); }
    QStringList columnIds() const { return m_model->columnIds(); }

    void setRows(const table::TextTable& rows);
    void appendRows(const table::TextTable& rows) { m_model->appendRows(rows); }
    void addRows(const table::TextTable& rows) { m_model->addRows(rows); }
    void showAddedRows() { m_model->showAddedRows(); }
    void clearRows();

    // A header keeps the room of the most rows it laid out until it goes, 8 bytes a row; one that
    // held more rows than this is replaced when its rows go. glibc maps a list of over 32 MiB on its
    // own and changes none of its thresholds when it goes; freeing a smaller one would raise the size
    // below which it keeps blocks in the heap to that list's, and the next header's list would grow
    // there, each copy leaving a hole of its size behind it.
    static constexpr int kRenewHeaderRows = (32 << 20) / 8;
    // Another count, for a test that cannot lay out four million rows.
    void renewHeaderAbove(int rows) { m_renewHeaderRows = rows; }

  signals:
    void doubleClickedRow(int row);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // Gives the view a new row header when the old one laid out many rows (see clearRows).
    void renewRowHeader(int rowsBefore);

    PackedTableModel* m_model;
    int m_renewHeaderRows = kRenewHeaderRows;
};

}  // namespace ui
