// The embedded engine: pos.db through SQLiteCpp, with the C interface where rows are read in place.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <thread>

#include "db/backend.h"

namespace db::detail {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// How many virtual machine steps pass between two looks at the interrupt: a few microseconds.
constexpr int kInterruptSteps = 1000;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Binds `params` in order; throws the engine's message on failure. The engine copies each text unless
// `keep` is SQLITE_STATIC, which a caller passes only when `params` outlive every step of the statement
// before its bindings are cleared.
void bindAll(sqlite3* handle, sqlite3_stmt* statement, const Params& params,
             sqlite3_destructor_type keep = SQLITE_TRANSIENT) {
    int index = 1;
    for (const Param& param : params) {
        int rc = SQLITE_OK;
        if (const auto* text = std::get_if<std::string>(&param)) {
            rc = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), keep);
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

    // The cell's value looked up once: each sqlite3_column_* call finds the column again and checks
    // the connection's state. The value is used on the connection's one thread, as the connection is.
    Query::Cell cell(int column) const override {
        sqlite3_value* value = sqlite3_column_value(m_statement.get(), column);
        Query::Cell cell;
        switch (sqlite3_value_type(value)) {
            case SQLITE_NULL:
                return cell;
            case SQLITE_FLOAT:
                cell.kind = Value::Kind::Real;
                cell.real = sqlite3_value_double(value);
                return cell;
            case SQLITE_INTEGER:
                cell.kind = Value::Kind::Integer;
                break;
            default:
                cell.kind = Value::Kind::Text;
                break;
        }
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (bytes) cell.text = {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
        return cell;
    }

  private:
    sqlite3* m_handle;
    StatementHandle m_statement;
};

class SqlitePrepared final : public Prepared {
  public:
    SqlitePrepared(sqlite3* handle, std::string_view sql)
        : m_handle(handle), m_statement(prepareBound(handle, sql, {})) {}

    // The texts are bound without a copy: `params` outlive the statement's steps, all made within the
    // call, and the bindings are cleared before it returns, so none is left pointing at them.
    int execute(const Params& params) override {
        const Bound bound(m_handle, m_statement.get(), params);
        runToEnd(m_handle, m_statement.get());
        return sqlite3_changes(m_handle);
    }

    std::int64_t insert(const Params& params) override {
        const Bound bound(m_handle, m_statement.get(), params);
        const int rc = sqlite3_step(m_statement.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw SQLite::Exception(m_handle, rc);
        if (rc != SQLITE_ROW || sqlite3_column_type(m_statement.get(), 0) != SQLITE_INTEGER)
            throw Error("the database gave no id for the inserted row");
        const std::int64_t id = sqlite3_column_int64(m_statement.get(), 0);
        runToEnd(m_handle, m_statement.get());
        return id;
    }

  private:
    // `params` bound for one run of the statement, reset and unbound again when it goes (also when the
    // run throws).
    class Bound {
      public:
        Bound(sqlite3* handle, sqlite3_stmt* statement, const Params& params) : m_statement(statement) {
            sqlite3_reset(statement);
            try {
                bindAll(handle, statement, params, SQLITE_STATIC);
            } catch (...) {
                sqlite3_clear_bindings(statement);
                throw;
            }
        }
        ~Bound() {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
        Bound(const Bound&) = delete;
        Bound& operator=(const Bound&) = delete;

      private:
        sqlite3_stmt* m_statement;
    };

    sqlite3* m_handle;
    StatementHandle m_statement;
};

// The aggregates of the program's own: SQLite keeps a maker for each name, and for each group a slot
// holding the group's object from its first row to its result. No exception leaves a callback.
const AggregateMaker& makerOf(sqlite3_context* context) {
    return *static_cast<const AggregateMaker*>(sqlite3_user_data(context));
}

// The group's slot, zeroed by SQLite when it is made; none before the group's first row unless
// `create`.
struct AggregateSlot {
    TextAggregate* group;
};
AggregateSlot* aggregateSlot(sqlite3_context* context, bool create) {
    return static_cast<AggregateSlot*>(
        sqlite3_aggregate_context(context, create ? sizeof(AggregateSlot) : 0));
}

void aggregateStep(sqlite3_context* context, int /*argc*/, sqlite3_value** argv) {
    try {
        AggregateSlot* slot = aggregateSlot(context, true);
        if (!slot) return sqlite3_result_error_nomem(context);
        if (!slot->group) slot->group = makerOf(context)().release();
        if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) return slot->group->add(std::nullopt);
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        slot->group->add(std::string_view(bytes, static_cast<std::size_t>(sqlite3_value_bytes(argv[0]))));
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

// Also called for a statement reset in the middle of its groups: the object is freed either way.
void aggregateFinal(sqlite3_context* context) {
    AggregateSlot* slot = aggregateSlot(context, false);
    const std::unique_ptr<TextAggregate> group(slot ? slot->group : nullptr);
    try {
        // A group of no rows: an aggregate over an empty table still answers once.
        const std::unique_ptr<TextAggregate> empty = group ? nullptr : makerOf(context)();
        const std::optional<std::string> result = (group ? group : empty)->result();
        if (result) {
            sqlite3_result_text(context, result->data(), static_cast<int>(result->size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_result_null(context);
        }
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void aggregateDrop(void* maker) { delete static_cast<AggregateMaker*>(maker); }

class SqliteBackend final : public Backend {
  public:
    SqliteBackend(const std::string& file, WaitHook whileWaiting, std::shared_ptr<Interrupt> interrupt)
        : m_db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLITE_OPEN_NOMUTEX, kBusyTimeoutMs),
          m_whileWaiting(std::move(whileWaiting)),
          m_interrupt(std::move(interrupt)) {
        // With a hook the wait is ours, so the caller can go on painting; without one SQLite
        // sleeps through it on its own.
        if (m_whileWaiting || m_interrupt)
            sqlite3_busy_handler(m_db.getHandle(), &SqliteBackend::onBusy, this);
        // The engine looks at the interrupt from its own thread, so the connection is never touched
        // from another one.
        if (m_interrupt)
            sqlite3_progress_handler(m_db.getHandle(), kInterruptSteps, &SqliteBackend::onProgress,
                                     m_interrupt.get());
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
    void defineAggregate(const std::string& name, AggregateMaker make) override {
        auto* maker = new AggregateMaker(std::move(make));
        const int rc =
            sqlite3_create_function_v2(handle(), name.c_str(), 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, maker,
                                       nullptr, &aggregateStep, &aggregateFinal, &aggregateDrop);
        // SQLite has called aggregateDrop on the maker when it failed.
        if (rc != SQLITE_OK) throw SQLite::Exception(handle(), rc);
    }

    std::optional<bool> tableInSchemaRead(const std::string& table) override {
        // With no column named, SQLite only looks the table up in the schema it holds (reading it
        // first if it has none); a view or a missing name is an error.
        const int rc = sqlite3_table_column_metadata(handle(), "main", table.c_str(), nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return true;
        if (rc == SQLITE_ERROR) return false;
        throw SQLite::Exception(handle(), rc);
    }

  private:
    // The connection's settings are made with its first statement rather than at opening: the
    // pragma reads the file, and a file that is not a database must fail inside the action, where
    // its guard reports it.
    sqlite3* handle() {
        // A statement too short for the progress handler's look is refused here.
        if (m_interrupt && m_interrupt->requested()) throw Error("interrupted");
        if (!m_configured) {
            m_db.exec("PRAGMA synchronous=FULL");
            m_configured = true;
        }
        return m_db.getHandle();
    }

    static int onProgress(void* interrupt) { return static_cast<Interrupt*>(interrupt)->requested() ? 1 : 0; }

    static int onBusy(void* self, int attempt) {
        auto& backend = *static_cast<SqliteBackend*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (attempt == 0) backend.m_waitStarted = now;
        if (now - backend.m_waitStarted >= std::chrono::milliseconds(kBusyTimeoutMs)) return 0;
        if (backend.m_interrupt && backend.m_interrupt->requested()) return 0;
        if (backend.m_whileWaiting) backend.m_whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return 1;
    }

    SQLite::Database m_db;
    WaitHook m_whileWaiting;
    std::shared_ptr<Interrupt> m_interrupt;
    bool m_configured = false;
    std::chrono::steady_clock::time_point m_waitStarted;
};

}  // namespace

std::unique_ptr<Backend> openSqlite(const std::string& file, WaitHook whileWaiting,
                                    std::shared_ptr<Interrupt> interrupt) {
    return std::make_unique<SqliteBackend>(file, std::move(whileWaiting), std::move(interrupt));
}

}  // namespace db::detail
