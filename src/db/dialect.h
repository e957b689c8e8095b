#pragma once

#include <string>
#include <string_view>

namespace db {

// Statements are written once, in the form SQLite reads, with `?` for each parameter. PostgreSQL
// reads them after two rewrites: `?` becomes `$1`, `$2`, ... in order, and `<column> like ?`
// becomes a match that folds the letters A to Z only, as SQLite's LIKE does, with "%" and "_" as
// its only wildcards (PostgreSQL's own LIKE is case-sensitive, ILIKE folds every alphabet, and
// both take a backslash as an escape). Quoted texts and names are copied unchanged.
std::string postgresStatement(std::string_view sql);

}  // namespace db
