#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db {

enum class Engine { SQLite, PostgreSQL };

// A statement written once for both engines: plain text with `?` for each parameter, joined with
// the pieces that the layer writes because the engines read them differently (`table`, `like`,
// `insertionOrder`). A plain text converts implicitly, so a statement with no such piece is just its
// text.
//
// The engines read the result alike or not at all: `text` refuses (std::invalid_argument) plain text
// that either engine would read otherwise than the other does: a LIKE written out (PostgreSQL's is
// case-sensitive and takes a backslash as its escape), a numbered or named parameter (`?1`, `$1`),
// a comment inside a block comment (PostgreSQL nests them, SQLite does not).
class Sql {
  public:
    Sql() = default;
    Sql(const char* text);
    Sql(std::string_view text);
    Sql(const std::string& text);

    Sql& operator+=(const Sql& more);
    friend Sql operator+(Sql left, const Sql& right) {
        left += right;
        return left;
    }

    // The text `engine` reads: on PostgreSQL each `?` becomes `$1`, `$2`, ... in order; marks inside
    // quoted texts, quoted names and comments are left as they are and take no number.
    std::string text(Engine engine) const;

  private:
    enum class Kind { Text, Table, Like };
    struct Piece {
        Kind kind;
        std::string text;
    };
    Sql(Kind kind, std::string text);

    friend Sql table(std::string_view name);
    friend Sql like(std::string_view column);

    std::vector<Piece> m_pieces;
};

// A table's name, quoted: `user` is a reserved word on PostgreSQL.
Sql table(std::string_view name);

// The condition that `column` matches the pattern bound at its place as SQLite's LIKE matches, on
// either engine: the letters A to Z without regard to case, every other character exactly, "%" and
// "_" the only wildcards, no escape character. It takes one parameter and stands as one operand, so
// `"not " + like(c)` negates it. `column` is a column's name, possibly qualified (`p.pd_name`):
// anything else (an expression such as `lower(x)` or `a || b`) is refused with
// std::invalid_argument, since the engines fold the case of an expression differently.
Sql like(std::string_view column);

// What `order by` names to list the rows of `user` or `storeinfo` in the order they were added:
// SQLite's hidden row id, and on PostgreSQL the `rowid` identity column that `createTables` gives
// these two tables. The other tables' ids grow with each insert and order their rows themselves.
Sql insertionOrder();

}  // namespace db
