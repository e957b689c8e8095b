#include "records/table.h"

#include <utility>

namespace records {

Table::Table(db::Settings database, db::WaitHook wait, Statements statements, int columns)
    : m_database(std::move(database)),
      m_wait(std::move(wait)),
      m_statements(std::move(statements)),
      m_columns(columns) {}

db::Connection Table::connect() const { return db::Connection(m_database, m_wait); }

bool Table::has(db::Connection& connection, const std::string& key) const {
    return db::Query(connection, m_statements.find, {key}).step();
}

table::TextTable Table::all() const {
    db::Connection connection = connect();
    db::Query query(connection, m_statements.all);
    return table::tableOf(query, m_columns);
}

Outcome Table::removable(const std::string& key) const {
    db::Connection connection = connect();
    if (key.empty()) return Outcome::Missing;
    return has(connection, key) ? Outcome::Done : Outcome::NotFound;
}

void Table::remove(const std::string& key) const { connect().execute(m_statements.remove, {key}); }

Search Table::search(std::optional<std::string_view> column, const std::string& text) const {
    db::Connection connection = connect();
    if (!column || !m_statements.search) return {Search::Result::NoColumn, table::TextTable()};
    if (text.empty()) return {Search::Result::NoText, table::TextTable()};
    db::Query query(connection, m_statements.search(*column), {db::containsPattern(text)});
    table::TextTable rows = table::tableOf(query, m_columns);
    if (rows.rows() == 0) return {Search::Result::NoRows, table::TextTable()};
    return {Search::Result::Rows, std::move(rows)};
}

}  // namespace records
