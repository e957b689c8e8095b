// The embedded engine: pos.db through SQLiteCpp, with the C interface where rows are read in place.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "db/backend.h"

namespace db::detail {
namespace {

constexpr int kBusyTimeoutMs = 5000;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Binds `params` in order; throws the engine's message on failure.
void bindAll(sqlite3* handle, sqlite3_stmt* statement, const Params& params) {
    int index = 1;
    for (const Param& param : params) {
        int rc = SQLITE_OK;
        if (const auto* text = std::get_if<std::string>(&param)) {
            rc = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                   SQLITE_TRANSIENT);
        } else if (const auto* number = std::get_if<std::int64_t>(&param)) {
            rc = sqlite3_bind_int64(statement, index, *number);
        } else {
            rc = sqlite3_bind_null(statement, index);
        }
        if (rc != SQLITE_OK) throw SQLite::Exception(handle, rc);
        ++index;
    }
}

StatementHandle prepareBound(sqlite3* handle, std::string_view sql, const Params& params) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        throw SQLite::Exception(handle);
    StatementHandle statement(raw);
    bindAll(handle, statement.get(), params);
    return statement;
}

// Steps a statement that returns no rows to its end.
void runToEnd(sqlite3* handle, sqlite3_stmt* statement) {
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) throw SQLite::Exception(handle, rc);
}

class SqliteCursor final : public Cursor {
  public:
    SqliteCursor(sqlite3* handle, StatementHandle statement)
        : m_handle(handle), m_statement(std::move(statement)) {}

    bool step() override {
        const int rc = sqlite3_step(m_statement.get());
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw SQLite::Exception(m_handle, rc);
    }
    int columns() const override { return sqlite3_column_count(m_statement.get()); }
    Value::Kind kind(int column) const override {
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
    std::int64_t integer(int column) const override {
        return sqlite3_column_int64(m_statement.get(), column);
    }
    double real(int column) const override { return sqlite3_column_double(m_statement.get(), column); }
    std::string_view text(int column) const override {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
        if (!bytes) return {};
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement.get(), column))};
    }

  private:
    sqlite3* m_handle;
    StatementHandle m_statement;
};

class SqlitePrepared final : public Prepared {
  public:
    SqlitePrepared(sqlite3* handle, std::string_view sql)
        : m_handle(handle), m_statement(prepareBound(handle, sql, {})) {}

    int execute(const Params& params) override {
        sqlite3_reset(m_statement.get());
        sqlite3_clear_bindings(m_statement.get());
        bindAll(m_handle, m_statement.get(), params);
        runToEnd(m_handle, m_statement.get());
        return sqlite3_changes(m_handle);
    }

    std::int64_t insert(const Params& params) override {
        sqlite3_reset(m_statement.get());
        sqlite3_clear_bindings(m_statement.get());
        bindAll(m_handle, m_statement.get(), params);
        const int rc = sqlite3_step(m_statement.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw SQLite::Exception(m_handle, rc);
        if (rc != SQLITE_ROW || sqlite3_column_type(m_statement.get(), 0) != SQLITE_INTEGER)
            throw Error("the database gave no id for the inserted row");
        const std::int64_t id = sqlite3_column_int64(m_statement.get(), 0);
        runToEnd(m_handle, m_statement.get());
        return id;
    }

  private:
    sqlite3* m_handle;
    StatementHandle m_statement;
};

class SqliteBackend final : public Backend {
  public:
    SqliteBackend(const std::string& file, WaitHook whileWaiting)
        : m_db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs),
          m_whileWaiting(std::move(whileWaiting)) {
        // With a hook the wait is ours, so the caller can go on painting; without one SQLite
        // sleeps through it on its own.
        if (m_whileWaiting) sqlite3_busy_handler(m_db.getHandle(), &SqliteBackend::onBusy, this);
    }

    Engine engine() const override { return Engine::SQLite; }

    std::unique_ptr<Cursor> query(std::string_view sql, const Params& params) override {
        return std::make_unique<SqliteCursor>(handle(), prepareBound(handle(), sql, params));
    }

    int execute(std::string_view sql, const Params& params) override {
        const StatementHandle statement = prepareBound(handle(), sql, params);
        runToEnd(handle(), statement.get());
        return sqlite3_changes(handle());
    }

    void run(std::string_view statements) override {
        handle();
        m_db.exec(std::string(statements));
    }

    std::unique_ptr<Prepared> prepare(std::string_view sql) override {
        return std::make_unique<SqlitePrepared>(handle(), sql);
    }

    void begin() override { run("BEGIN"); }
    // SQLite locks the whole file: taking the write lock first also spares a later write the failed
    // upgrade of a read lock.
    void beginLocking(std::string_view /*table*/) override { run("BEGIN IMMEDIATE"); }
    // A deferred transaction takes its snapshot at its first read and holds it to its end.
    void beginSnapshot() override { run("BEGIN DEFERRED"); }
    void commit() override { run("COMMIT"); }
    void rollback() override { run("ROLLBACK"); }

  private:
    // The connection's settings are made with its first statement rather than at opening: the
    // pragma reads the file, and a file that is not a database must fail inside the action, where
    // its guard reports it.
    sqlite3* handle() {
        if (!m_configured) {
            m_db.exec("PRAGMA synchronous=FULL");
            m_configured = true;
        }
        return m_db.getHandle();
    }

    static int onBusy(void* self, int attempt) {
        auto& backend = *static_cast<SqliteBackend*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (attempt == 0) backend.m_waitStarted = now;
        if (now - backend.m_waitStarted >= std::chrono::milliseconds(kBusyTimeoutMs)) return 0;
        backend.m_whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return 1;
    }

    SQLite::Database m_db;
    WaitHook m_whileWaiting;
    bool m_configured = false;
    std::chrono::steady_clock::time_point m_waitStarted;
};

}  // namespace

std::unique_ptr<Backend> openSqlite(const std::string& file, WaitHook whileWaiting) {
    return std::make_unique<SqliteBackend>(file, std::move(whileWaiting));
}

}  // namespace db::detail
