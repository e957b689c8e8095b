#pragma once

#include <QString>
#include <QStringList>
#include <QTreeView>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/text_table.h"
#include "ui/grid_model.h"

namespace ui {

// The record grid's storage: plain rows, changed one at a time.
class TextTableModel : public GridModel {
    Q_OBJECT
  public:
    explicit TextTableModel(std::vector<Column> columns, QObject* parent = nullptr);

    const table::TextTable& table() const { return *m_table; }
    // The rows as they are now, for a reader on another thread: a later change to the grid's rows
    // works on a copy of its own, so they stay unchanged for the reader as long as it holds them.
    std::shared_ptr<const table::TextTable> sharedTable() const { return m_table; }
    void setTable(table::TextTable table);  // one model reset
    void appendRow(const std::vector<std::string>& cells);
    void removeRow(int row);
    void clear();

  protected:
    int shownRows() const override { return m_table->rows(); }
    std::string_view text(int row, int column) const override { return m_table->cell(row, column); }

  private:
    table::TextTable& ownTable();

    std::shared_ptr<table::TextTable> m_table;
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
    QString cell(int row, int column) const { return m_model->cell(row, column); }
    QStringList rowValues(int row) const { return m_model->rowValues(row); }
    QStringList columnIds() const { return m_model->columnIds(); }

    void setRows(table::TextTable table) { m_model->setTable(std::move(table)); }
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
