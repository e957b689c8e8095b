#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "db/sql.h"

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

// A statement parameter: every typed value is a text; only bill numbers are bound as integers. A
// null comes only from copying rows that another program made.
using Param = std::variant<std::string, std::int64_t, std::nullptr_t>;
using Params = std::vector<Param>;

// "(1, 'C01', 'Drinks', 'Active')"
std::string literal(const Row& row);

// The LIKE pattern that finds `text` anywhere in a value: "%", the text, "%". It is bound as a
// parameter, so quotes in the text are plain characters; "%" and "_" in it stay wildcards.
std::string containsPattern(std::string_view text);

// A failure of the database; what() is the engine's own message.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The default database file, relative to the working directory.
inline constexpr const char* kDatabaseFile = "pos.db";

// Which database the program works on: the SQLite file, or a PostgreSQL server shared by the tills
// of a shop when a connection string is set.
struct Settings {
    std::string file = kDatabaseFile;  // relative to the working directory
    std::string server;                // a libpq connection string or URI; empty for the file

    // The file pos.db, or the server named by POS_DATABASE when it is set and not empty.
    static Settings fromEnvironment();
    static Settings sqlite(std::string file);
    static Settings postgres(std::string connection);
    // A file name, or a server when the text is a postgresql:// or postgres:// URI or a key=value
    // connection string (it holds an "=").
    static Settings named(std::string target);

    Engine engine() const { return server.empty() ? Engine::SQLite : Engine::PostgreSQL; }
};

// Called over and over while an action waits on the database (a lock held by another till, a
// server that is slow to answer), so the caller can keep its windows painted.
using WaitHook = std::function<void()>;

// Asked from any thread to end the work of the connections it was given to: the statement running
// on one fails at once with the engine's own message (SQLite's "interrupted", the server's
// "canceling statement due to user request"), and so does every later one. For a worker that
// waits inside one long step, such as a search over millions of lines that match nothing.
class Interrupt {
  public:
    void request();
    bool requested() const { return m_requested.load(std::memory_order_relaxed); }

    // For the engines: `cancel` is called by request() on the caller's thread, until detach().
    void attach(std::function<void()> cancel);
    void detach();

  private:
    std::atomic<bool> m_requested{false};
    std::mutex m_mutex;
    std::function<void()> m_cancel;
};

// A sum over the texts of one column that a statement calls by name, computed in the program rather
// than by the engine: one object for each group of rows. Only SQLite takes one (see
// Connection::defineAggregate).
class TextAggregate {
  public:
    TextAggregate() = default;
    virtual ~TextAggregate() = default;
    TextAggregate(const TextAggregate&) = delete;
    TextAggregate& operator=(const TextAggregate&) = delete;

    // One row's value: its text, or nothing for a null or a value that is not a text.
    virtual void add(std::optional<std::string_view> text) = 0;
    // The group's result as a text, or nothing for null.
    virtual std::optional<std::string> result() const = 0;
};
using AggregateMaker = std::function<std::unique_ptr<TextAggregate>()>;

namespace detail {
class Backend;
class Cursor;
class Prepared;
}  // namespace detail

// A connection that lives for one action, used by one thread at a time. SQLite: the file opened
// read-write (created empty when it is missing), synchronous=FULL, without SQLite's own mutex (the
// connection is never shared between threads at once). PostgreSQL: one session on the server.
// Either waits up to 5 s for a lock held by another connection. Every write outside a transaction
// commits on its own. An `interrupt`, when given, can end its statements from another thread.
class Connection {
  public:
    explicit Connection(const Settings& settings = Settings{}, WaitHook whileWaiting = {},
                        std::shared_ptr<Interrupt> interrupt = {});
    explicit Connection(const std::string& file);
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::vector<Row> fetchAll(const Sql& sql, const Params& params = {});
    std::optional<Row> fetchFirst(const Sql& sql, const Params& params = {});
    // Runs an insert, update or delete; returns the number of rows changed.
    int execute(const Sql& sql, const Params& params = {});
    // Runs statements without parameters, separated by semicolons (schema, engine settings).
    void run(std::string_view statements);

    Engine engine() const;

    // On SQLite, whether the schema this connection last read has the table `table` (not a view), asked
    // of its copy in memory without a statement: true or false then, nothing on PostgreSQL. The copy
    // is the file's as of the transaction's first statement; a table made since is not in it.
    std::optional<bool> tableInSchemaRead(const std::string& table);

    // Lets this connection's statements call `name(column)` as an aggregate of one argument, each
    // group summed by an object `make` returns. SQLite only: std::logic_error on PostgreSQL.
    void defineAggregate(const std::string& name, AggregateMaker make);

  private:
    friend class Query;
    friend class Statement;
    friend class Transaction;
    std::unique_ptr<detail::Backend> m_backend;
};

// A prepared statement with its parameters bound, stepped row by row. For large results the
// columns are read in place as text views, valid until the next step.
class Query {
  public:
    Query(Connection& connection, const Sql& sql, const Params& params = {});
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Moves to the next row; false when there is none. Throws on failure.
    bool step();
    int columns() const;
    bool isNull(int column) const;
    Value::Kind kind(int column) const;
    double real(int column) const;            // a number column's value
    std::string_view text(int column) const;  // the value in its text form; null gives ""
    // The kind of a cell with, in one read, its number for a real and its text form otherwise
    // (valid until the next step).
    struct Cell {
        Value::Kind kind = Value::Kind::Null;
        std::string_view text;
        double real = 0.0;
    };
    Cell cell(int column) const;
    // The first `cells.size()` cells of the row, as cell() reads each, in one call.
    void cells(std::span<Cell> cells) const;
    Row row() const;

  private:
    std::unique_ptr<detail::Cursor> m_cursor;
};

// One statement prepared once and run many times, such as the insert of every line of a bill.
class Statement {
  public:
    Statement(Connection& connection, const Sql& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Runs the statement with these parameters; returns the number of rows changed.
    int execute(const Params& params);
    // Runs an insert of one row that ends in `returning id`; gives that id. Throws when the statement
    // gives no row or an id that is not a whole number.
    std::int64_t insert(const Params& params);

  private:
    std::unique_ptr<detail::Prepared> m_prepared;
};

// All writes between its start and commit() are stored together or not at all: one that is never
// committed is rolled back when it ends.
class Transaction {
  public:
    explicit Transaction(Connection& connection);
    // A transaction that other writers of `table` wait for: it starts once those writing the table now
    // have finished, and keeps new ones out until it ends, so what it reads of the table is all the table
    // holds until then. On SQLite it takes the database's write lock at once; on PostgreSQL it locks the
    // table against writers (and other such transactions) but not against readers. `table` is a name of
    // the schema, never a typed value.
    Transaction(Connection& connection, std::string_view table);
    // A transaction that only reads, and reads the database as it stood at its first read however long it
    // runs, while other connections go on writing: SQLite's read transaction (a file in WAL mode never
    // blocks a writer for it), PostgreSQL's REPEATABLE READ READ ONLY.
    struct Snapshot {};
    Transaction(Connection& connection, Snapshot);
    // A transaction that is going to write: on SQLite it takes the write lock at once (BEGIN IMMEDIATE), so
    // two such transactions take turns rather than one failing on a lock it cannot upgrade; on PostgreSQL
    // a plain one, whose writes lock the rows they touch.
    struct Writing {};
    Transaction(Connection& connection, Writing);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

  private:
    Connection& m_connection;
    bool m_open = true;
};

}  // namespace db
