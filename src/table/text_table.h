#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"

// The texts a grid shows, with no widgets: the record grid's model holds them, the workbook export
// writes them.
namespace table {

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
    std::size_t textBytes() const { return m_data.size(); }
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

}  // namespace table
