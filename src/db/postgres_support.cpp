#include "db/postgres_support.h"

#include <poll.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace db::detail {
namespace {

constexpr int kLockTimeoutMs = 5000;
constexpr Oid kInt8 = 20;

struct OptionsFreer {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};

}  // namespace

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
ConnectionKeywords::ConnectionKeywords(const std::string& setting) {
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

void ConnectionKeywords::add(const char* key, std::string value) {
    keys.emplace_back(key);
    values.push_back(std::move(value));
}

// Parameters in the text form libpq sends; integers are typed, texts left for the server to type
// from the statement, as SQLite compares a text with a number column.
BoundParams::BoundParams(const Params& params) {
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

ConnectionHandle startConnecting(const ConnectionKeywords& keywords) {
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (std::size_t i = 0; i < keywords.keys.size(); ++i) {
        keys.push_back(keywords.keys[i].c_str());
        values.push_back(keywords.values[i].c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    ConnectionHandle connection(PQconnectStartParams(keys.data(), values.data(), 1));
    if (!connection) throw Error("out of memory while connecting to the database server");
    return connection;
}

int changedRows(PGresult* result) {
    const char* count = PQcmdTuples(result);
    return (count && *count) ? std::atoi(count) : 0;
}

void cancelRunning(PGconn* connection, PGcancel* cancel) noexcept {
    PGcancel* own = cancel ? nullptr : PQgetCancel(connection);
    if (!cancel && !own) return;
    char error[256];
    PQcancel(cancel ? cancel : own, error, sizeof error);
    if (own) PQfreeCancel(own);
}

std::int64_t insertedId(const PGresult* result) {
    const char* text = PQntuples(result) > 0 && PQnfields(result) > 0 && !PQgetisnull(result, 0, 0)
                           ? PQgetvalue(result, 0, 0)
                           : nullptr;
    std::int64_t id = 0;
    const char* end = text ? text + std::strlen(text) : nullptr;
    if (!text || std::from_chars(text, end, id).ptr != end || text == end)
        throw Error("the database gave no id for the inserted row");
    return id;
}

bool failed(const PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE;
}

std::string failureOf(const PGresult* result, const PGconn* connection) {
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    std::string failure = primary ? tidy(primary) : primaryMessage(PQresultErrorMessage(result));
    if (failure.empty()) failure = primaryMessage(PQerrorMessage(connection));
    return failure;
}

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

bool isSelect(std::string_view statement) {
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

void awaitSocket(PGconn* connection, short events, const WaitHook& whileWaiting) {
    constexpr int kWaitSliceMs = 20;
    pollfd socket{PQsocket(connection), events, 0};
    if (socket.fd < 0) return;
    while (true) {
        const int ready = poll(&socket, 1, whileWaiting ? kWaitSliceMs : -1);
        if (ready != 0) return;
        whileWaiting();
    }
}

ResultHandle awaitResult(PGconn* connection, const WaitHook& whileWaiting) {
    while (PQisBusy(connection)) {
        awaitSocket(connection, POLLIN, whileWaiting);
        if (!PQconsumeInput(connection)) throw Error(primaryMessage(PQerrorMessage(connection)));
    }
    return ResultHandle(PQgetResult(connection));
}

ResultHandle awaitResults(PGconn* connection, const WaitHook& whileWaiting) {
    while (PQflush(connection) == 1) awaitSocket(connection, POLLIN | POLLOUT, whileWaiting);
    ResultHandle last;
    std::string failure;
    while (ResultHandle result = awaitResult(connection, whileWaiting)) {
        if (failed(result.get()) && failure.empty()) failure = failureOf(result.get(), connection);
        last = std::move(result);
    }
    if (!failure.empty()) throw Error(failure);
    if (PQstatus(connection) == CONNECTION_BAD) throw Error(primaryMessage(PQerrorMessage(connection)));
    return last;
}

}  // namespace db::detail
