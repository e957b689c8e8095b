#pragma once

// What the server's backend needs of libpq beyond its calls: handles that free themselves, the
// server's messages tidied for the error box, the connection string and the parameters as libpq
// takes them.

#include <libpq-fe.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"

namespace db::detail {

struct ConnectionCloser {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
struct ResultClearer {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ConnectionHandle = std::unique_ptr<PGconn, ConnectionCloser>;
using ResultHandle = std::unique_ptr<PGresult, ResultClearer>;

// libpq's messages end in a line break and may run over several lines; the box shows one text.
std::string tidy(const char* message);

// The server's own message out of a whole error report, for a result that lost its fields with
// its connection: "FATAL:  terminating connection ...\nCONTEXT:  ..." gives "terminating
// connection ...".
std::string primaryMessage(const char* report);

// Whether a result is a failure, and the server's own message of one (the connection's when the
// result has none).
bool failed(const PGresult* result);
std::string failureOf(const PGresult* result, const PGconn* connection);

// The connection string as the program passes it on: its own defaults first, the shop's setting
// over them, then what the program needs whatever the setting says (UTF-8 texts, the 5 s lock
// wait). A setting that holds a password is refused: passwords belong in ~/.pgpass or a service
// file, where no command line or message shows them.
struct ConnectionKeywords {
    std::vector<std::string> keys;
    std::vector<std::string> values;

    explicit ConnectionKeywords(const std::string& setting);
    void add(const char* key, std::string value);
};

// Starts connecting without waiting (PQconnectStartParams); the caller polls until it is made.
ConnectionHandle startConnecting(const ConnectionKeywords& keywords);

// Asks the server to stop the statement `connection` is running, through `cancel` when it has
// one; a statement that has ended is left alone.
void cancelRunning(PGconn* connection, PGcancel* cancel) noexcept;

// The id that an insert's `returning id` gave; throws when it gave no row or no whole number.
std::int64_t insertedId(const PGresult* result);

// The rows a statement changed, by its command status; 0 for one that changes none.
int changedRows(PGresult* result);

// Parameters in the text form libpq sends; integers are typed, texts left for the server to type
// from the statement, as SQLite compares a text with a number column.
struct BoundParams {
    std::vector<std::string> texts;
    std::vector<const char*> values;
    std::vector<Oid> types;

    explicit BoundParams(const Params& params);
    int count() const { return static_cast<int>(values.size()); }
};

Value::Kind kindOf(Oid type);
// Reads the cell at `row`, `column` of `result` whose column is of `kind` into `cell`, as
// Query::cell gives it: a null's kind, a real's number, any other value's text.
inline void readCell(const PGresult* result, int row, int column, Value::Kind kind, Query::Cell& cell) {
    // A null has no text, so only an empty one is asked whether it is null.
    const int length = PQgetlength(result, row, column);
    const char* value = PQgetvalue(result, row, column);
    cell.kind = length == 0 && PQgetisnull(result, row, column) ? Value::Kind::Null : kind;
    if (cell.kind == Value::Kind::Real) {
        cell.real = std::strtod(value, nullptr);
        cell.text = {};
    } else {
        cell.real = 0.0;
        cell.text = {value, static_cast<std::size_t>(length)};
    }
}

// Waits for the connection's socket, giving `whileWaiting` its turn every few milliseconds.
void awaitSocket(PGconn* connection, short events, const WaitHook& whileWaiting);
// The next result of the statement sent last; nothing once they are all read.
ResultHandle awaitResult(PGconn* connection, const WaitHook& whileWaiting);
// Reads every result of the statement sent last; the last one is returned, and the first failure
// is thrown with the server's own message once the connection is ready again.
ResultHandle awaitResults(PGconn* connection, const WaitHook& whileWaiting);

// Whether a statement returns rows (it begins with select, with or values), so its rows are
// streamed or fetched.
bool isSelect(std::string_view statement);

}  // namespace db::detail
