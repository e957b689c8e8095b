#pragma once

// What each engine gives the connection classes; only src/db sees this header.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "db/connection.h"

namespace db::detail {

// The rows of one statement, read one at a time.
class Cursor {
  public:
    Cursor() = default;
    virtual ~Cursor() = default;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    virtual bool step() = 0;
    virtual int columns() const = 0;
    virtual Value::Kind kind(int column) const = 0;
    virtual std::int64_t integer(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual std::string_view text(int column) const = 0;
    // The kind and the number or the text of a cell; an engine may read them at once.
    virtual Query::Cell cell(int column) const {
        Query::Cell cell;
        cell.kind = kind(column);
        if (cell.kind == Value::Kind::Real) {
            cell.real = real(column);
        } else {
            cell.text = text(column);
        }
        return cell;
    }
    // The first `count` cells of the row at once, as cell() gives each: one call a row.
    virtual void cells(Query::Cell* out, int count) const {
        for (int c = 0; c < count; ++c) out[c] = cell(c);
    }
};

class Prepared {
  public:
    Prepared() = default;
    virtual ~Prepared() = default;
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    virtual int execute(const Params& params) = 0;
    // The id that an insert's `returning id` gives.
    virtual std::int64_t insert(const Params& params) = 0;
};

class Backend {
  public:
    Backend() = default;
    virtual ~Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    virtual Engine engine() const = 0;
    virtual std::unique_ptr<Cursor> query(std::string_view sql, const Params& params) = 0;
    virtual int execute(std::string_view sql, const Params& params) = 0;
    virtual void run(std::string_view statements) = 0;
    virtual std::unique_ptr<Prepared> prepare(std::string_view sql) = 0;
    virtual void begin() = 0;
    // A transaction that holds off the other writers of `table` (Transaction's second form).
    virtual void beginLocking(std::string_view table) = 0;
    // A read-only transaction on one snapshot (Transaction's third form).
    virtual void beginSnapshot() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual void defineAggregate(const std::string& name, AggregateMaker make) = 0;
    // Connection::tableInSchemaRead.
    virtual std::optional<bool> tableInSchemaRead(const std::string& /*table*/) { return std::nullopt; }
};

std::unique_ptr<Backend> openSqlite(const std::string& file, WaitHook whileWaiting,
                                    std::shared_ptr<Interrupt> interrupt);
std::unique_ptr<Backend> openPostgres(const std::string& connection, WaitHook whileWaiting,
                                      std::shared_ptr<Interrupt> interrupt);

}  // namespace db::detail
