#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "db/connection.h"
#include "table/text_table.h"

namespace records {

// Where a check of a record action stopped it, or Done when the action went through; each screen
// shows it in its own words. Missing: a field the action needs is empty (for an update or a delete,
// the key); Duplicate: a record with the key is stored already; NotFound: none is.
enum class Outcome { Done, Missing, Duplicate, NotFound };

// The rows a search of a record table found, or why it found none.
struct Search {
    enum class Result { Rows, NoColumn, NoText, NoRows };
    Result result = Result::NoRows;
    table::TextTable rows;
};

// One table of records as the back-office screens keep it: every call runs on a connection of its own,
// opened first (so a database that cannot be opened fails every call, checks included) and let go when
// the call returns; while the engine keeps it waiting, `wait` is called. Failures are thrown
// (db::Error with the engine's message).
class Table {
  public:
    struct Statements {
        db::Sql all;     // every record, in the grid's columns
        db::Sql find;    // the records with the key that is the one parameter
        db::Sql remove;  // deletes the records with the key
        // The grid's rows whose `column` (one of the screen's fixed list) is LIKE the one parameter;
        // none for a table without a search by column.
        std::function<db::Sql(std::string_view column)> search = {};
    };
    Table(db::Settings database, db::WaitHook wait, Statements statements, int columns);
    virtual ~Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    int columns() const { return m_columns; }
    // Every record, in the grid's columns.
    table::TextTable all() const;
    // Whether the record with `key` can be deleted: Missing for an empty key, NotFound when no record
    // has it, else Done. Only whether a row has the key is read.
    Outcome removable(const std::string& key) const;
    // Deletes the records with `key`.
    void remove(const std::string& key) const;
    // The records whose `column` holds `text` anywhere ("%", the text, "%", bound as a parameter):
    // NoColumn without a column, NoText for an empty text, NoRows when none has it.
    Search search(std::optional<std::string_view> column, const std::string& text) const;

  protected:
    db::Connection connect() const;
    // Whether a record has `key`, by the find statement.
    bool has(db::Connection& connection, const std::string& key) const;

  private:
    db::Settings m_database;
    db::WaitHook m_wait;
    Statements m_statements;
    int m_columns;
};

}  // namespace records
