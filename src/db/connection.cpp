#include "db/connection.h"

#include <cstdlib>
#include <utility>

#include "db/backend.h"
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

Settings Settings::fromEnvironment() {
    const char* server = std::getenv("POS_DATABASE");
    return (server && *server) ? postgres(server) : Settings{};
}

Settings Settings::sqlite(std::string file) {
    Settings settings;
    settings.file = std::move(file);
    return settings;
}

Settings Settings::postgres(std::string connection) {
    Settings settings;
    settings.server = std::move(connection);
    return settings;
}

Settings Settings::named(std::string target) {
    const bool server = target.starts_with("postgresql://") || target.starts_with("postgres://") ||
                        target.find('=') != std::string::npos;
    return server ? postgres(std::move(target)) : sqlite(std::move(target));
}

void Interrupt::request() {
    m_requested.store(true, std::memory_order_relaxed);
    std::lock_guard lock(m_mutex);
    if (m_cancel) m_cancel();
}

void Interrupt::attach(std::function<void()> cancel) {
    std::lock_guard lock(m_mutex);
    m_cancel = std::move(cancel);
}

void Interrupt::detach() {
    std::lock_guard lock(m_mutex);
    m_cancel = nullptr;
}

Connection::Connection(const Settings& settings, WaitHook whileWaiting, std::shared_ptr<Interrupt> interrupt)
    : m_backend(settings.engine() == Engine::SQLite
                    ? detail::openSqlite(settings.file, std::move(whileWaiting), std::move(interrupt))
                    : detail::openPostgres(settings.server, std::move(whileWaiting), std::move(interrupt))) {}

Connection::Connection(const std::string& file) : Connection(Settings::sqlite(file)) {}

Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

Engine Connection::engine() const { return m_backend->engine(); }

std::optional<bool> Connection::tableInSchemaRead(const std::string& table) {
    return m_backend->tableInSchemaRead(table);
}

std::vector<Row> Connection::fetchAll(const Sql& sql, const Params& params) {
    Query query(*this, sql, params);
    std::vector<Row> rows;
    while (query.step()) rows.push_back(query.row());
    return rows;
}

std::optional<Row> Connection::fetchFirst(const Sql& sql, const Params& params) {
    Query query(*this, sql, params);
    if (!query.step()) return std::nullopt;
    return query.row();
}

int Connection::execute(const Sql& sql, const Params& params) {
    return m_backend->execute(sql.text(engine()), params);
}

void Connection::run(std::string_view statements) { m_backend->run(statements); }

void Connection::defineAggregate(const std::string& name, AggregateMaker make) {
    m_backend->defineAggregate(name, std::move(make));
}

Query::Query(Connection& connection, const Sql& sql, const Params& params)
    : m_cursor(connection.m_backend->query(sql.text(connection.engine()), params)) {}

Query::~Query() = default;

bool Query::step() { return m_cursor->step(); }

int Query::columns() const { return m_cursor->columns(); }

bool Query::isNull(int column) const { return m_cursor->kind(column) == Value::Kind::Null; }

Value::Kind Query::kind(int column) const { return m_cursor->kind(column); }

double Query::real(int column) const { return m_cursor->real(column); }

std::string_view Query::text(int column) const { return m_cursor->text(column); }

Query::Cell Query::cell(int column) const { return m_cursor->cell(column); }

void Query::cells(std::span<Cell> cells) const {
    m_cursor->cells(cells.data(), static_cast<int>(cells.size()));
}

Row Query::row() const {
    const int count = columns();
    Row row(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Value& value = row[static_cast<std::size_t>(i)];
        value.kind = m_cursor->kind(i);
        switch (value.kind) {
            case Value::Kind::Integer:
                value.integer = m_cursor->integer(i);
                break;
            case Value::Kind::Real:
                value.real = m_cursor->real(i);
                break;
            case Value::Kind::Text:
                value.text = std::string(m_cursor->text(i));
                break;
            case Value::Kind::Null:
                break;
        }
    }
    return row;
}

Statement::Statement(Connection& connection, const Sql& sql)
    : m_prepared(connection.m_backend->prepare(sql.text(connection.engine()))) {}

Statement::~Statement() = default;

int Statement::execute(const Params& params) { return m_prepared->execute(params); }

std::int64_t Statement::insert(const Params& params) { return m_prepared->insert(params); }

Transaction::Transaction(Connection& connection) : m_connection(connection) {
    m_connection.m_backend->begin();
}

Transaction::Transaction(Connection& connection, std::string_view table) : m_connection(connection) {
    m_connection.m_backend->beginLocking(table);
}

Transaction::Transaction(Connection& connection, Snapshot /*kind*/) : m_connection(connection) {
    m_connection.m_backend->beginSnapshot();
}

Transaction::Transaction(Connection& connection, Writing /*kind*/) : m_connection(connection) {
    if (m_connection.engine() == Engine::SQLite)
        m_connection.m_backend->beginLocking({});
    else
        m_connection.m_backend->begin();
}

Transaction::~Transaction() {
    if (!m_open) return;
    try {
        m_connection.m_backend->rollback();
    } catch (...) {
        // The engine drops an unfinished transaction with the connection anyway.
    }
}

void Transaction::commit() {
    m_connection.m_backend->commit();
    m_open = false;
}

}  // namespace db
