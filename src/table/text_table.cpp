#include "table/text_table.h"

#include <algorithm>

#include "num/number.h"

namespace table {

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

}  // namespace table
