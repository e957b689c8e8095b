// The shared engine: a PostgreSQL server through libpq. Every call is sent without blocking and
// its answer awaited on the socket, so the caller's wait hook runs while the server takes its time.

#include <libpq-fe.h>
#include <poll.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <stdexcept>
#include <utility>

#include "db/backend.h"
#include "db/postgres_support.h"

namespace db::detail {
namespace {

// A read left before its end drops the rows the server has sent; past this many it asks the server
// to stop sending.
constexpr int kDropBeforeCancel = 1000;
// The rows a snapshot's read takes from its cursor at a time.
constexpr int kFetchRows = 10'000;

class PostgresBackend;

// The rows of a select, streamed in libpq's single-row mode as the server sends them, so a million
// sales lines never sit in memory at once; or the whole result of another statement. When another
// statement must go out before every row was read, the rest are taken first and held.
class PostgresCursor final : public Cursor {
  public:
    // `first` is the first row of a stream still running, or the whole answer, or the first batch of
    // the server-side cursor `fetching`.
    PostgresCursor(PostgresBackend& backend, ResultHandle first, bool streaming, std::string fetching = {},
                   int snapshot = 0);
    ~PostgresCursor() override;

    bool step() override;
    int columns() const override { return PQnfields(m_result.get()); }
    Value::Kind kind(int column) const override {
        if (PQgetisnull(m_result.get(), m_row, column)) return Value::Kind::Null;
        return m_kinds[static_cast<std::size_t>(column)];
    }
    std::int64_t integer(int column) const override {
        const std::string_view digits = text(column);
        std::int64_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }
    double real(int column) const override {
        return std::strtod(PQgetvalue(m_result.get(), m_row, column), nullptr);
    }
    std::string_view text(int column) const override {
        return {PQgetvalue(m_result.get(), m_row, column),
                static_cast<std::size_t>(PQgetlength(m_result.get(), m_row, column))};
    }
    Query::Cell cell(int column) const override {
        Query::Cell cell;
        readCell(m_result.get(), m_row, column, m_kinds[static_cast<std::size_t>(column)], cell);
        return cell;
    }
    void cells(Query::Cell* out, int count) const override {
        for (int c = 0; c < count; ++c)
            readCell(m_result.get(), m_row, c, m_kinds[static_cast<std::size_t>(c)], out[c]);
    }

    // Takes the rest of the rows, or how they failed, before the connection is used for another
    // statement.
    void settle();

  private:
    PostgresBackend& m_backend;
    ResultHandle m_result;
    std::vector<Value::Kind> m_kinds;
    int m_row = -1;
    bool m_streaming;                 // rows are still to come from the server
    std::deque<ResultHandle> m_held;  // rows taken by settle(), one a result
    std::exception_ptr m_failure;     // and how the stream failed after them
    std::string m_fetching;           // the server-side cursor the next batch comes from, if any
    int m_snapshot;                   // and the snapshot it lives in
};

class PostgresPrepared final : public Prepared {
  public:
    PostgresPrepared(PostgresBackend& backend, std::string sql, std::string name)
        : m_backend(backend), m_sql(std::move(sql)), m_name(std::move(name)) {}
    int execute(const Params& params) override;
    std::int64_t insert(const Params& params) override;

  private:
    PostgresBackend& m_backend;
    std::string m_sql;
    std::string m_name;
    bool m_prepared = false;
};

class PostgresBackend final : public Backend {
  public:
    PostgresBackend(const std::string& setting, WaitHook whileWaiting, std::shared_ptr<Interrupt> interrupt)
        : m_whileWaiting(std::move(whileWaiting)), m_interrupt(std::move(interrupt)) {
        m_connection = startConnecting(ConnectionKeywords(setting));
        PostgresPollingStatusType state = PGRES_POLLING_WRITING;
        while (PQstatus(m_connection.get()) != CONNECTION_BAD) {
            if (state == PGRES_POLLING_OK) {
                // The server's notices (a table dropped with its dependants, ...) are no failures, and
                // the program writes nothing beyond its trace lines and its failures.
                PQsetNoticeProcessor(
                    m_connection.get(), [](void*, const char*) {}, nullptr);
                attachInterrupt();
                return;
            }
            if (state == PGRES_POLLING_FAILED) break;
            awaitSocket(state == PGRES_POLLING_READING ? POLLIN : POLLOUT);
            state = PQconnectPoll(m_connection.get());
        }
        throw Error(tidy(PQerrorMessage(m_connection.get())));
    }

    ~PostgresBackend() override {
        if (!m_cancel) return;
        m_interrupt->detach();
        PQfreeCancel(m_cancel);
    }

    Engine engine() const override { return Engine::PostgreSQL; }

    std::unique_ptr<Cursor> query(std::string_view sql, const Params& params) override {
        const std::string statement(sql);
        if (!isSelect(statement))
            return std::make_unique<PostgresCursor>(*this, exec(statement, params), false);
        // A snapshot is where one long read is checked against others made while it runs (the
        // journal's check): its rows come from a cursor in batches, so a statement in the middle of
        // it holds nothing of the rest.
        if (m_inSnapshot) {
            std::string name = "pos_rows_" + std::to_string(++m_names);
            exec("DECLARE " + name + " NO SCROLL CURSOR FOR " + statement, params);
            return std::make_unique<PostgresCursor>(*this, fetch(name), false, std::move(name), m_snapshots);
        }
        beforeSend();
        const BoundParams bound(params);
        send(PQsendQueryParams(m_connection.get(), statement.c_str(), bound.count(), bound.types.data(),
                               bound.values.data(), nullptr, nullptr, 0));
        PQsetSingleRowMode(m_connection.get());
        while (PQflush(m_connection.get()) == 1) awaitSocket(POLLIN | POLLOUT);
        ResultHandle first = nextRow();
        const bool streaming = PQresultStatus(first.get()) == PGRES_SINGLE_TUPLE;
        auto cursor = std::make_unique<PostgresCursor>(*this, std::move(first), streaming);
        if (streaming) m_streaming = cursor.get();
        return cursor;
    }

    int execute(std::string_view sql, const Params& params) override {
        return changedRows(exec(std::string(sql), params).get());
    }

    void run(std::string_view statements) override {
        beforeSend();
        send(PQsendQuery(m_connection.get(), std::string(statements).c_str()));
        awaitResults();
    }

    std::unique_ptr<Prepared> prepare(std::string_view sql) override {
        return std::make_unique<PostgresPrepared>(*this, std::string(sql),
                                                  "pos_statement_" + std::to_string(++m_names));
    }

    void begin() override { exec("BEGIN", {}); }
    // SHARE ROW EXCLUSIVE waits for the inserts in flight and blocks new ones, and two such
    // transactions exclude each other; readers go on.
    void beginLocking(std::string_view table) override {
        begin();
        try {
            exec("LOCK TABLE " + std::string(table) + " IN SHARE ROW EXCLUSIVE MODE", {});
        } catch (...) {
            // No Transaction object owns it yet.
            quietly("ROLLBACK");
            throw;
        }
    }
    void beginSnapshot() override {
        exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", {});
        m_inSnapshot = true;
        ++m_snapshots;
    }
    void commit() override {
        m_inSnapshot = false;
        const ResultHandle result = exec("COMMIT", {});
        // A transaction that failed part-way answers COMMIT with ROLLBACK and no error.
        if (std::strcmp(PQcmdStatus(result.get()), "ROLLBACK") == 0)
            throw Error("the transaction was rolled back by the server");
    }
    void rollback() override {
        m_inSnapshot = false;
        exec("ROLLBACK", {});
    }
    void defineAggregate(const std::string& name, AggregateMaker /*make*/) override {
        throw std::logic_error("no aggregate of the program's own on the server: " + name);
    }

    // One statement with parameters; its single result, checked.
    ResultHandle exec(const std::string& statement, const Params& params) {
        beforeSend();
        const BoundParams bound(params);
        send(PQsendQueryParams(m_connection.get(), statement.c_str(), bound.count(), bound.types.data(),
                               bound.values.data(), nullptr, nullptr, 0));
        return awaitResults();
    }

    ResultHandle execPrepared(const std::string& name, const std::string& statement, const Params& params,
                              bool& prepared) {
        beforeSend();
        const BoundParams bound(params);
        if (!prepared) {
            send(PQsendPrepare(m_connection.get(), name.c_str(), statement.c_str(), bound.count(),
                               bound.types.data()));
            awaitResults();
            prepared = true;
        }
        send(PQsendQueryPrepared(m_connection.get(), name.c_str(), bound.count(), bound.values.data(),
                                 nullptr, nullptr, 0));
        return awaitResults();
    }

    ResultHandle fetch(const std::string& cursor) {
        return exec("FETCH " + std::to_string(kFetchRows) + " FROM " + cursor, {});
    }
    bool inSnapshot(int number) const { return m_inSnapshot && m_snapshots == number; }

    // The next row of the select sent last, as a result of its own, or its final result of no rows
    // once the rows are all read (the stream then ends). A failure ends the stream too, and is
    // thrown once the connection is ready again.
    ResultHandle nextRow() {
        PGconn* connection = m_connection.get();
        ResultHandle result;
        try {
            result = awaitResult();
        } catch (...) {
            m_streaming = nullptr;
            throw;
        }
        if (result && PQresultStatus(result.get()) == PGRES_SINGLE_TUPLE) return result;
        m_streaming = nullptr;
        if (!result) throw Error(primaryMessage(PQerrorMessage(connection)));
        if (!failed(result.get())) {
            awaitResults();
            return result;
        }
        const std::string failure = failureOf(result.get(), m_connection.get());
        try {
            awaitResults();
        } catch (...) {
            // The first failure is the one to tell.
        }
        throw Error(failure);
    }
    bool streams(const PostgresCursor& cursor) const { return m_streaming == &cursor; }
    // Drops the rest of the rows of `cursor`, asking the server to stop sending when many are left.
    void dropStream(const PostgresCursor& cursor) noexcept {
        try {
            for (int dropped = 0; streams(cursor); ++dropped) {
                if (dropped == kDropBeforeCancel) cancelRunning(m_connection.get(), m_cancel);
                nextRow();
            }
        } catch (...) {
            // A read that was stopped ends in the server's cancel; the connection is free again.
        }
        if (streams(cursor)) m_streaming = nullptr;
    }

    // For clean-up on the way out of a failure or a finished cursor: a broken connection has
    // nothing left to clean.
    void quietly(const std::string& statement) noexcept {
        try {
            exec(statement, {});
        } catch (...) {
        }
    }

  private:
    void attachInterrupt() {
        if (!m_interrupt) return;
        m_cancel = PQgetCancel(m_connection.get());
        if (!m_cancel) throw Error(tidy(PQerrorMessage(m_connection.get())));
        m_interrupt->attach([cancel = m_cancel] {
            char error[256];
            PQcancel(cancel, error, sizeof error);
        });
    }

    // A statement is sent on a connection that is free, and not at all once it was interrupted.
    void beforeSend() {
        if (m_streaming) m_streaming->settle();
        if (m_interrupt && m_interrupt->requested()) throw Error("canceling statement due to user request");
    }

    // Every statement goes out through here. An interrupt asked for before it was sent fails it
    // here; one asked for while it was being sent may have found the server idle, so it is sent
    // again once the statement is on its way.
    void send(int accepted) {
        if (!accepted) throw Error(tidy(PQerrorMessage(m_connection.get())));
        if (m_interrupt && m_interrupt->requested()) {
            char error[256];
            PQcancel(m_cancel, error, sizeof error);
        }
    }

    void awaitSocket(short events) { detail::awaitSocket(m_connection.get(), events, m_whileWaiting); }
    ResultHandle awaitResult() { return detail::awaitResult(m_connection.get(), m_whileWaiting); }
    ResultHandle awaitResults() { return detail::awaitResults(m_connection.get(), m_whileWaiting); }

    ConnectionHandle m_connection;
    WaitHook m_whileWaiting;
    std::shared_ptr<Interrupt> m_interrupt;
    PGcancel* m_cancel = nullptr;
    PostgresCursor* m_streaming = nullptr;  // the select whose rows are still coming
    bool m_inSnapshot = false;
    int m_snapshots = 0;  // the snapshots begun, so a cursor knows whether its own is still open
    int m_names = 0;
};

PostgresCursor::PostgresCursor(PostgresBackend& backend, ResultHandle first, bool streaming,
                               std::string fetching, int snapshot)
    : m_backend(backend),
      m_result(std::move(first)),
      m_streaming(streaming),
      m_fetching(std::move(fetching)),
      m_snapshot(snapshot) {
    for (int c = 0; c < PQnfields(m_result.get()); ++c) m_kinds.push_back(kindOf(PQftype(m_result.get(), c)));
}

PostgresCursor::~PostgresCursor() {
    if (m_streaming) m_backend.dropStream(*this);
    // A cursor ends with its transaction; one left in the middle of it is closed now.
    if (!m_fetching.empty() && m_backend.inSnapshot(m_snapshot)) m_backend.quietly("CLOSE " + m_fetching);
}

void PostgresCursor::settle() {
    try {
        while (m_backend.streams(*this)) {
            ResultHandle row = m_backend.nextRow();
            if (PQntuples(row.get()) > 0) m_held.push_back(std::move(row));
        }
    } catch (...) {
        m_failure = std::current_exception();
    }
    m_streaming = false;
}

bool PostgresCursor::step() {
    if (++m_row < PQntuples(m_result.get())) return true;
    m_row = PQntuples(m_result.get());
    ResultHandle next;
    if (!m_held.empty()) {
        next = std::move(m_held.front());
        m_held.pop_front();
    } else if (m_failure) {
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    } else if (!m_fetching.empty()) {
        next = m_backend.fetch(m_fetching);
        if (PQntuples(next.get()) == 0) {
            m_fetching.clear();
            return false;
        }
    } else if (m_streaming) {
        try {
            next = m_backend.nextRow();
        } catch (...) {
            m_streaming = false;
            throw;
        }
        m_streaming = m_backend.streams(*this);
        if (PQntuples(next.get()) == 0) return false;
    } else {
        return false;
    }
    m_result = std::move(next);
    m_row = 0;
    return true;
}

int PostgresPrepared::execute(const Params& params) {
    return changedRows(m_backend.execPrepared(m_name, m_sql, params, m_prepared).get());
}

std::int64_t PostgresPrepared::insert(const Params& params) {
    return insertedId(m_backend.execPrepared(m_name, m_sql, params, m_prepared).get());
}

}  // namespace

std::unique_ptr<Backend> openPostgres(const std::string& connection, WaitHook whileWaiting,
                                      std::shared_ptr<Interrupt> interrupt) {
    return std::make_unique<PostgresBackend>(connection, std::move(whileWaiting), std::move(interrupt));
}

}  // namespace db::detail
