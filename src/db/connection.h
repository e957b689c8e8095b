#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// One value of a result row, as the engine stored it.
struct Value {
    enum class Kind { Null, Integer, Real, Text };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;

    bool isNull() const { return kind == Kind::Null; }
    // The text a grid or a form shows: null as empty, numbers in their decimal form.
    std::string display() const;
    // The value as a trace line writes it: texts in single quotes, numbers bare, null as NULL.
    std::string literal() const;
};

using Row = std::vector<Value>;

// A statement parameter: every typed value is a text; only bill numbers are bound as integers.
using Param = std::variant<std::string, std::int64_t>;
using Params = std::vector<Param>;

// "(1, 'C01', 'Drinks', 'Active')"
std::string literal(const Row& row);

// The LIKE pattern that finds `text` anywhere in a value: "%", the text, "%". It is bound as a
// parameter, so quotes in the text are plain characters; "%" and "_" in it stay wildcards.
std::string containsPattern(std::string_view text);

// The default database file, relative to the working directory.
inline constexpr const char* kDatabaseFile = "pos.db";

// Which database the program works on.
struct Settings {
    std::string file = kDatabaseFile;  // the SQLite file, relative to the working directory
};

// A connection that lives for one action: opened read-write (the file is created empty when it
// is missing), waits up to 5 s for a lock, synchronous=FULL. Every write outside an explicit
// transaction commits on its own.
class Connection {
  public:
    explicit Connection(const Settings& settings = Settings{});
    explicit Connection(const std::string& path);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::vector<Row> fetchAll(std::string_view sql, const Params& params = {});
    std::optional<Row> fetchFirst(std::string_view sql, const Params& params = {});
    // Runs an insert, update or delete; returns the number of rows changed.
    int execute(std::string_view sql, const Params& params = {});

    // The engine's connection, configured for use.
    SQLite::Database& database();

  private:
    SQLite::Database m_db;
    bool m_configured = false;
};

// A prepared statement with its parameters bound, stepped row by row. For large results the
// columns are read in place as text views, valid until the next step.
class Query {
  public:
    Query(Connection& connection, std::string_view sql, const Params& params = {});
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Moves to the next row; false when there is none. Throws SQLite::Exception on failure.
    bool step();
    int columns() const;
    bool isNull(int column) const;
    Value::Kind kind(int column) const;
    double real(int column) const;            // a number column's value
    std::string_view text(int column) const;  // the value in its text form; null gives ""
    Row row() const;

  private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3* m_handle;
    std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
};

}  // namespace db
