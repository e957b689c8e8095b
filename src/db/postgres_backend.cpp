// The shared engine: a PostgreSQL server through libpq. Every call is sent without blocking and
// its answer awaited on the socket, so the caller's wait hook runs while the server takes its time.

#include <libpq-fe.h>
#include <poll.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <utility>

#include "db/backend.h"
#include "db/postgres_support.h"

namespace db::detail {
namespace {

constexpr int kWaitSliceMs = 20;
constexpr int kFetchRows = 20000;
// The first fetch is small, so that the first rows of a large answer come as soon as the server has
// them; the later ones are large, so that a million rows take few round trips, and each is asked
// for as soon as the one before it came, so the server makes it while the rows before are read.
constexpr int kFirstFetchRows = 500;

class PostgresBackend;

// Rows of one result held whole (small answers), or of a server-side cursor read a batch at a time
// (large ones), so a million sales lines never sit in memory twice.
class PostgresCursor final : public Cursor {
  public:
    PostgresCursor(PostgresBackend& backend, ResultHandle first, std::string cursorName,
                   bool ownsTransaction);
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

    // Takes the answer of the fetch in flight before the connection is used for another statement.
    void settle();

  private:
    void takeKinds();
    void prefetch();

    PostgresBackend& m_backend;
    ResultHandle m_result;
    std::string m_cursor;  // empty when the whole answer came at once
    bool m_ownsTransaction;
    std::vector<Value::Kind> m_kinds;
    int m_row = -1;
    bool m_lastBatch;
    ResultHandle m_next;           // the next batch, when settled before this cursor asked for it
    std::exception_ptr m_failure;  // and how its fetch failed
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
            return std::make_unique<PostgresCursor>(*this, exec(statement, params), "", false);
        const bool ownsTransaction = !m_inTransaction;
        if (ownsTransaction) exec("BEGIN", {});
        std::string name = "pos_rows_" + std::to_string(++m_names);
        try {
            exec("DECLARE " + name + " NO SCROLL CURSOR FOR " + statement, params);
            return std::make_unique<PostgresCursor>(*this, fetch(name, kFirstFetchRows), std::move(name),
                                                    ownsTransaction);
        } catch (...) {
            if (ownsTransaction) quietly("ROLLBACK");
            throw;
        }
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

    void begin() override {
        exec("BEGIN", {});
        m_inTransaction = true;
    }
    // SHARE ROW EXCLUSIVE waits for the inserts in flight and blocks new ones, and two such
    // transactions exclude each other; readers go on.
    void beginLocking(std::string_view table) override {
        begin();
        try {
            exec("LOCK TABLE " + std::string(table) + " IN SHARE ROW EXCLUSIVE MODE", {});
        } catch (...) {
            // No Transaction object owns it yet.
            m_inTransaction = false;
            quietly("ROLLBACK");
            throw;
        }
    }
    void beginSnapshot() override {
        exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", {});
        m_inTransaction = true;
    }
    void commit() override {
        m_inTransaction = false;
        const ResultHandle result = exec("COMMIT", {});
        // A transaction that failed part-way answers COMMIT with ROLLBACK and no error.
        if (std::strcmp(PQcmdStatus(result.get()), "ROLLBACK") == 0)
            throw Error("the transaction was rolled back by the server");
    }
    void rollback() override {
        m_inTransaction = false;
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

    ResultHandle fetch(const std::string& cursor, int rows = kFetchRows) {
        return exec(fetchStatement(cursor, rows), {});
    }
    // Sends the fetch of the next batch of `cursor` and returns before its answer comes.
    void sendFetch(PostgresCursor& cursor, const std::string& name) {
        beforeSend();
        send(PQsendQuery(m_connection.get(), fetchStatement(name, kFetchRows).c_str()));
        m_prefetching = &cursor;
    }
    // The answer of the fetch `cursor` sent, or nothing when another statement took it first.
    ResultHandle takeFetch(const PostgresCursor& cursor) {
        if (m_prefetching != &cursor) return nullptr;
        m_prefetching = nullptr;
        return awaitResults();
    }
    // For a cursor settling its fetch: the answer of the statement sent last.
    ResultHandle takeFetchSettled() { return awaitResults(); }
    void settlePrefetch() {
        if (PostgresCursor* cursor = std::exchange(m_prefetching, nullptr)) cursor->settle();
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
    static std::string fetchStatement(const std::string& cursor, int rows) {
        return "FETCH " + std::to_string(rows) + " FROM " + cursor;
    }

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
        settlePrefetch();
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

    // Waits for the socket, giving the caller's hook its turn every few milliseconds.
    void awaitSocket(short events) {
        pollfd socket{PQsocket(m_connection.get()), events, 0};
        if (socket.fd < 0) return;
        while (true) {
            const int ready = poll(&socket, 1, m_whileWaiting ? kWaitSliceMs : -1);
            if (ready != 0) return;
            m_whileWaiting();
        }
    }

    // Reads every result of the statement sent last; the last one is returned, and the first
    // failure is thrown with the server's own message once the connection is ready again.
    ResultHandle awaitResults() {
        PGconn* connection = m_connection.get();
        while (PQflush(connection) == 1) awaitSocket(POLLIN | POLLOUT);
        ResultHandle last;
        std::string failure;
        while (true) {
            while (PQisBusy(connection)) {
                awaitSocket(POLLIN);
                if (!PQconsumeInput(connection)) throw Error(primaryMessage(PQerrorMessage(connection)));
            }
            ResultHandle result(PQgetResult(connection));
            if (!result) break;
            const ExecStatusType status = PQresultStatus(result.get());
            if ((status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE) && failure.empty()) {
                const char* primary = PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY);
                failure = primary ? tidy(primary) : primaryMessage(PQresultErrorMessage(result.get()));
                if (failure.empty()) failure = primaryMessage(PQerrorMessage(connection));
            }
            last = std::move(result);
        }
        if (!failure.empty()) throw Error(failure);
        if (PQstatus(connection) == CONNECTION_BAD) throw Error(primaryMessage(PQerrorMessage(connection)));
        return last;
    }

    ConnectionHandle m_connection;
    WaitHook m_whileWaiting;
    std::shared_ptr<Interrupt> m_interrupt;
    PGcancel* m_cancel = nullptr;
    PostgresCursor* m_prefetching = nullptr;
    bool m_inTransaction = false;
    int m_names = 0;
};

PostgresCursor::PostgresCursor(PostgresBackend& backend, ResultHandle first, std::string cursorName,
                               bool ownsTransaction)
    : m_backend(backend),
      m_result(std::move(first)),
      m_cursor(std::move(cursorName)),
      m_ownsTransaction(ownsTransaction),
      m_lastBatch(m_cursor.empty() || PQntuples(m_result.get()) < kFirstFetchRows) {
    takeKinds();
    if (!m_lastBatch) prefetch();
}

PostgresCursor::~PostgresCursor() {
    if (m_cursor.empty()) return;
    try {
        m_backend.takeFetch(*this);
    } catch (...) {
        // The cursor ends all the same.
    }
    m_backend.quietly(m_ownsTransaction ? "COMMIT" : "CLOSE " + m_cursor);
}

void PostgresCursor::takeKinds() {
    m_kinds.clear();
    for (int c = 0; c < PQnfields(m_result.get()); ++c) m_kinds.push_back(kindOf(PQftype(m_result.get(), c)));
}

void PostgresCursor::prefetch() { m_backend.sendFetch(*this, m_cursor); }

void PostgresCursor::settle() {
    try {
        m_next = m_backend.takeFetchSettled();
    } catch (...) {
        m_failure = std::current_exception();
    }
}

bool PostgresCursor::step() {
    if (++m_row < PQntuples(m_result.get())) return true;
    if (m_lastBatch) {
        m_row = PQntuples(m_result.get());
        return false;
    }
    if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
    ResultHandle next = m_next ? std::move(m_next) : m_backend.takeFetch(*this);
    if (!next) next = m_backend.fetch(m_cursor);
    m_result = std::move(next);
    m_lastBatch = PQntuples(m_result.get()) < kFetchRows;
    m_row = 0;
    if (!m_lastBatch) prefetch();
    return m_row < PQntuples(m_result.get());
}

int PostgresPrepared::execute(const Params& params) {
    return changedRows(m_backend.execPrepared(m_name, m_sql, params, m_prepared).get());
}

std::int64_t PostgresPrepared::insert(const Params& params) {
    const ResultHandle result = m_backend.execPrepared(m_name, m_sql, params, m_prepared);
    const char* text =
        PQntuples(result.get()) > 0 && PQnfields(result.get()) > 0 && !PQgetisnull(result.get(), 0, 0)
            ? PQgetvalue(result.get(), 0, 0)
            : nullptr;
    std::int64_t id = 0;
    const char* end = text ? text + std::strlen(text) : nullptr;
    if (!text || std::from_chars(text, end, id).ptr != end || text == end)
        throw Error("the database gave no id for the inserted row");
    return id;
}

}  // namespace

std::unique_ptr<Backend> openPostgres(const std::string& connection, WaitHook whileWaiting,
                                      std::shared_ptr<Interrupt> interrupt) {
    return std::make_unique<PostgresBackend>(connection, std::move(whileWaiting), std::move(interrupt));
}

}  // namespace db::detail
