#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"

namespace ui {

// Rows of texts in one contiguous buffer: a million sales lines cost their bytes plus one offset
// per cell, not a string object per cell.
class TextTable {
  public:
    explicit TextTable(int columns = 0) : m_columns(columns) { m_offsets.push_back(0); }

    int columns() const { return m_columns; }
    int rows() const { return m_columns == 0 ? 0 : static_cast<int>((m_offsets.size() - 1) / m_columns); }

    // Cells are added left to right; a row is complete after `columns()` cells.
    void addCell(std::string_view text) {
        m_data.append(text);
        m_offsets.push_back(m_data.size());
    }
    void addRow(const std::vector<std::string>& cells);
    void removeRow(int row);
    void reserve(std::size_t rows, std::size_t bytes) {
        m_offsets.reserve(rows * static_cast<std::size_t>(m_columns) + 1);
        m_data.reserve(bytes);
    }
    // Drops a partly added last row.
    void dropIncompleteRow();

    std::string_view cell(int row, int column) const {
        const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
                              static_cast<std::size_t>(column);
        return std::string_view(m_data).substr(m_offsets[i], m_offsets[i + 1] - m_offsets[i]);
    }
    std::vector<std::string> row(int row) const;
    std::size_t bytesUsed() const { return m_data.capacity() + m_offsets.capacity() * sizeof(std::uint64_t); }

  private:
    int m_columns;
    std::string m_data;
    std::vector<std::uint64_t> m_offsets;
};

// Grid rows of `columns` cells from result rows (null shown empty) or from a stepped query.
TextTable tableOf(const std::vector<db::Row>& rows, int columns);
TextTable tableOf(db::Query& query, int columns);
// Adds the row `query` stands on as `tableOf` shows it, for a fill that looks at each row it reads.
void addRow(TextTable& table, const db::Query& query);

struct Column {
    QString id;       // the column identifier ("bill_no")
    QString heading;  // the heading shown ("bill_no", "Tax %")
    int width;
};

class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TextTableModel(std::vector<Column> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const std::vector<Column>& columns() const { return m_columns; }
    const TextTable& table() const { return m_table; }
    void setTable(TextTable table);  // one model reset
    void appendRow(const std::vector<std::string>& cells);
    void removeRow(int row);
    void clear();

  private:
    std::vector<Column> m_columns;
    TextTable m_table;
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
