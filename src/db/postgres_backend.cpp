// The shared engine: a PostgreSQL server through libpq. Every call is sent without blocking and
// its answer awaited on the socket, so the caller's wait hook runs while the server takes its time.

#include <libpq-fe.h>
#include <poll.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "db/backend.h"

namespace db::detail {
namespace {

constexpr int kLockTimeoutMs = 5000;
constexpr int kWaitSliceMs = 20;
constexpr int kFetchRows = 10000;
// The first fetch is small, so that the first rows of a large answer come as soon as the server has
// them; the later ones are large, so that a million rows take few round trips.
constexpr int kFirstFetchRows = 500;
constexpr Oid kInt8 = 20;

struct ConnectionCloser {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
struct ResultClearer {
    void operator()(PGresult* result) const { PQclear(result); }
};
struct OptionsFreer {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};
using ConnectionHandle = std::unique_ptr<PGconn, ConnectionCloser>;
using ResultHandle = std::unique_ptr<PGresult, ResultClearer>;

// libpq's messages end in a line break and may run over several lines; the box shows one text.
std::string tidy(const char* message) {
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// The server's own message out of a whole error report, for a result that lost its fields with
// its connection: "FATAL:  terminating connection ...\nCONTEXT:  ..." gives "terminating
// connection ...".
std::string primaryMessage(const char* report) {
    std::string text = tidy(report);
    for (const char* severity : {"ERROR:  ", "FATAL:  ", "PANIC:  "})
        if (text.starts_with(severity)) text.erase(0, std::strlen(severity));
    for (const char* label : {"\nDETAIL:  ", "\nHINT:  ", "\nCONTEXT:  ", "\nLINE ", "\nQUERY:  "})
        if (const std::size_t at = text.find(label); at != std::string::npos) text.erase(at);
    return text;
}

// The connection string as the program passes it on: its own defaults first, the shop's setting
// over them, then what the program needs whatever the setting says (UTF-8 texts, the 5 s lock
// wait). A setting that holds a password is refused: passwords belong in ~/.pgpass or a service
// file, where no command line or message shows them.
struct ConnectionKeywords {
    std::vector<std::string> keys;
    std::vector<std::string> values;

    explicit ConnectionKeywords(const std::string& setting) {
        char* error = nullptr;
        std::unique_ptr<PQconninfoOption, OptionsFreer> parsed(PQconninfoParse(setting.c_str(), &error));
        if (!parsed) {
            // The parser's message may quote part of the setting, so it is not passed on.
            PQfreemem(error);
            throw Error("the database setting is not a valid PostgreSQL connection string");
        }
        std::string options;
        for (const PQconninfoOption* option = parsed.get(); option->keyword; ++option) {
            if (!option->val || !*option->val) continue;
            if (std::strcmp(option->keyword, "password") == 0)
                throw Error(
                    "the database setting holds a password; keep it in ~/.pgpass or a service file instead");
            if (std::strcmp(option->keyword, "options") == 0) options = option->val;
        }
        add("connect_timeout", "10");
        add("application_name", "kestrova-pos");
        add("dbname", setting);
        add("client_encoding", "UTF8");
        add("options",
            (options.empty() ? "" : options + " ") + "-c lock_timeout=" + std::to_string(kLockTimeoutMs));
    }
    void add(const char* key, std::string value) {
        keys.emplace_back(key);
        values.push_back(std::move(value));
    }
};

// Parameters in the text form libpq sends; integers are typed, texts left for the server to type
// from the statement, as SQLite compares a text with a number column.
struct BoundParams {
    std::vector<std::string> texts;
    std::vector<const char*> values;
    std::vector<Oid> types;

    explicit BoundParams(const Params& params) {
        texts.reserve(params.size());
        std::vector<bool> null;
        for (const Param& param : params) {
            null.push_back(std::holds_alternative<std::nullptr_t>(param));
            if (const auto* text = std::get_if<std::string>(&param)) {
                if (text->find('\0') != std::string::npos)
                    throw Error("a text holds a NUL character, which the server cannot store");
                texts.push_back(*text);
                types.push_back(0);
            } else if (const auto* number = std::get_if<std::int64_t>(&param)) {
                texts.push_back(std::to_string(*number));
                types.push_back(kInt8);
            } else {
                texts.emplace_back();
                types.push_back(0);
            }
        }
        for (std::size_t i = 0; i < texts.size(); ++i) values.push_back(null[i] ? nullptr : texts[i].c_str());
    }
    int count() const { return static_cast<int>(values.size()); }
};

Value::Kind kindOf(Oid type) {
    switch (type) {
        case 20:  // int8
        case 21:  // int2
        case 23:  // int4
        case 26:  // oid
            return Value::Kind::Integer;
        case 700:   // float4
        case 701:   // float8
        case 1700:  // numeric
            return Value::Kind::Real;
        default:
            return Value::Kind::Text;
    }
}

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

  private:
    void takeKinds();

    PostgresBackend& m_backend;
    ResultHandle m_result;
    std::string m_cursor;  // empty when the whole answer came at once
    bool m_ownsTransaction;
    std::vector<Value::Kind> m_kinds;
    int m_row = -1;
    bool m_lastBatch;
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
    PostgresBackend(const std::string& setting, WaitHook whileWaiting)
        : m_whileWaiting(std::move(whileWaiting)) {
        ConnectionKeywords keywords(setting);
        std::vector<const char*> keys;
        std::vector<const char*> values;
        for (std::size_t i = 0; i < keywords.keys.size(); ++i) {
            keys.push_back(keywords.keys[i].c_str());
            values.push_back(keywords.values[i].c_str());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        m_connection.reset(PQconnectStartParams(keys.data(), values.data(), 1));
        if (!m_connection) throw Error("out of memory while connecting to the database server");
        PostgresPollingStatusType state = PGRES_POLLING_WRITING;
        while (PQstatus(m_connection.get()) != CONNECTION_BAD) {
            if (state == PGRES_POLLING_OK) {
                // The server's notices (a table dropped with its dependants, ...) are no failures, and
                // the program writes nothing beyond its trace lines and its failures.
                PQsetNoticeProcessor(
                    m_connection.get(), [](void*, const char*) {}, nullptr);
                return;
            }
            if (state == PGRES_POLLING_FAILED) break;
            awaitSocket(state == PGRES_POLLING_READING ? POLLIN : POLLOUT);
            state = PQconnectPoll(m_connection.get());
        }
        throw Error(tidy(PQerrorMessage(m_connection.get())));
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
        return changed(exec(std::string(sql), params).get());
    }

    void run(std::string_view statements) override {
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

    // One statement with parameters; its single result, checked.
    ResultHandle exec(const std::string& statement, const Params& params) {
        const BoundParams bound(params);
        send(PQsendQueryParams(m_connection.get(), statement.c_str(), bound.count(), bound.types.data(),
                               bound.values.data(), nullptr, nullptr, 0));
        return awaitResults();
    }

    ResultHandle execPrepared(const std::string& name, const std::string& statement, const Params& params,
                              bool& prepared) {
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
        return exec("FETCH " + std::to_string(rows) + " FROM " + cursor, {});
    }

    // For clean-up on the way out of a failure or a finished cursor: a broken connection has
    // nothing left to clean.
    void quietly(const std::string& statement) noexcept {
        try {
            exec(statement, {});
        } catch (...) {
        }
    }

    static int changed(PGresult* result) {
        const char* count = PQcmdTuples(result);
        return (count && *count) ? std::atoi(count) : 0;
    }

  private:
    static bool isSelect(std::string_view statement) {
        std::size_t i = 0;
        while (i < statement.size() && std::isspace(static_cast<unsigned char>(statement[i]))) ++i;
        const std::string_view word = statement.substr(i, 6);
        auto is = [&](std::string_view keyword) {
            if (word.size() < keyword.size()) return false;
            for (std::size_t k = 0; k < keyword.size(); ++k)
                if (std::tolower(static_cast<unsigned char>(word[k])) != keyword[k]) return false;
            return true;
        };
        return is("select") || is("with") || is("values");
    }

    void send(int accepted) {
        if (!accepted) throw Error(tidy(PQerrorMessage(m_connection.get())));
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
}

PostgresCursor::~PostgresCursor() {
    if (m_cursor.empty()) return;
    m_backend.quietly(m_ownsTransaction ? "COMMIT" : "CLOSE " + m_cursor);
}

void PostgresCursor::takeKinds() {
    m_kinds.clear();
    for (int c = 0; c < PQnfields(m_result.get()); ++c) m_kinds.push_back(kindOf(PQftype(m_result.get(), c)));
}

bool PostgresCursor::step() {
    if (++m_row < PQntuples(m_result.get())) return true;
    if (m_lastBatch) {
        m_row = PQntuples(m_result.get());
        return false;
    }
    m_result = m_backend.fetch(m_cursor);
    m_lastBatch = PQntuples(m_result.get()) < kFetchRows;
    m_row = 0;
    return m_row < PQntuples(m_result.get());
}

int PostgresPrepared::execute(const Params& params) {
    return PostgresBackend::changed(m_backend.execPrepared(m_name, m_sql, params, m_prepared).get());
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

std::unique_ptr<Backend> openPostgres(const std::string& connection, WaitHook whileWaiting) {
    return std::make_unique<PostgresBackend>(connection, std::move(whileWaiting));
}

}  // namespace db::detail
