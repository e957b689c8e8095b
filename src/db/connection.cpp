#include "db/connection.h"

#include <sqlite3.h>

#include "num/number.h"

namespace db {

std::string Value::display() const {
    switch (kind) {
        case Kind::Null:
            return {};
        case Kind::Integer:
            return std::to_string(integer);
        case Kind::Real:
            return num::shortest(real);
        case Kind::Text:
            return text;
    }
    return {};
}

std::string Value::literal() const {
    switch (kind) {
        case Kind::Null:
            return "NULL";
        case Kind::Integer:
        case Kind::Real:
            return display();
        case Kind::Text:
            break;
    }
    // A trace line stays one line: line breaks and tabs inside a text are written as escapes.
    std::string quoted = "'";
    for (char c : text) {
        switch (c) {
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            case '\'':
            case '\\':
                quoted += '\\';
                quoted += c;
                break;
            default:
                quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

std::string containsPattern(std::string_view text) {
    std::string pattern;
    pattern.reserve(text.size() + 2);
    pattern += '%';
    pattern += text;
    pattern += '%';
    return pattern;
}

std::string literal(const Row& row) {
    std::string out = "(";
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += ", ";
        out += row[i].literal();
    }
    out += ')';
    return out;
}

Connection::Connection(const Settings& settings) : Connection(settings.file) {}

Connection::Connection(const std::string& path)
    : m_db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 5000) {}

SQLite::Database& Connection::database() {
    // Set with the first statement rather than at opening: the pragma reads the file, and a file
    // that is not a database must fail inside the action, where its guard reports it.
    if (!m_configured) {
        m_db.exec("PRAGMA synchronous=FULL");
        m_configured = true;
    }
    return m_db;
}

void Query::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Query::Query(Connection& connection, std::string_view sql, const Params& params)
    : m_handle(connection.database().getHandle()) {
    sqlite3_stmt* prepared = nullptr;
    int rc = sqlite3_prepare_v2(m_handle, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    m_statement.reset(prepared);  // owned from here on, also when a failure below ends the constructor
    if (rc != SQLITE_OK) throw SQLite::Exception(m_handle);
    int index = 1;
    for (const Param& param : params) {
        if (const auto* text = std::get_if<std::string>(&param)) {
            rc = sqlite3_bind_text(m_statement.get(), index, text->data(), static_cast<int>(text->size()),
                                   SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_int64(m_statement.get(), index, std::get<std::int64_t>(param));
        }
        if (rc != SQLITE_OK) throw SQLite::Exception(m_handle, rc);
        ++index;
    }
}

bool Query::step() {
    const int rc = sqlite3_step(m_statement.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw SQLite::Exception(m_handle, rc);
}

int Query::columns() const { return sqlite3_column_count(m_statement.get()); }

bool Query::isNull(int column) const { return sqlite3_column_type(m_statement.get(), column) == SQLITE_NULL; }

Value::Kind Query::kind(int column) const {
    switch (sqlite3_column_type(m_statement.get(), column)) {
        case SQLITE_INTEGER:
            return Value::Kind::Integer;
        case SQLITE_FLOAT:
            return Value::Kind::Real;
        case SQLITE_NULL:
            return Value::Kind::Null;
        default:
            return Value::Kind::Text;
    }
}

double Query::real(int column) const { return sqlite3_column_double(m_statement.get(), column); }

std::string_view Query::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    if (!bytes) return {};
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement.get(), column))};
}

Row Query::row() const {
    const int count = columns();
    Row row(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Value& value = row[static_cast<std::size_t>(i)];
        switch (sqlite3_column_type(m_statement.get(), i)) {
            case SQLITE_INTEGER:
                value.kind = Value::Kind::Integer;
                value.integer = sqlite3_column_int64(m_statement.get(), i);
                break;
            case SQLITE_FLOAT:
                value.kind = Value::Kind::Real;
                value.real = sqlite3_column_double(m_statement.get(), i);
                break;
            case SQLITE_NULL:
                break;
            default:
                value.kind = Value::Kind::Text;
                value.text = std::string(text(i));
                break;
        }
    }
    return row;
}

std::vector<Row> Connection::fetchAll(std::string_view sql, const Params& params) {
    Query query(*this, sql, params);
    std::vector<Row> rows;
    while (query.step()) rows.push_back(query.row());
    return rows;
}

std::optional<Row> Connection::fetchFirst(std::string_view sql, const Params& params) {
    Query query(*this, sql, params);
    if (!query.step()) return std::nullopt;
    return query.row();
}

int Connection::execute(std::string_view sql, const Params& params) {
    Query query(*this, sql, params);
    while (query.step()) {
    }
    return sqlite3_changes(database().getHandle());
}

}  // namespace db
