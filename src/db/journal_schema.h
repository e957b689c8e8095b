#pragma once

#include <string>
#include <string_view>

#include "db/connection.h"

namespace db {

// The table `journal`: one row per record of a till's chained journal. The program only inserts into it;
// the triggers made with it refuse an update or a delete of a row (on PostgreSQL a truncate too), so a
// change needs someone who drops them first, which the chain's hashes then show. `(till, seq)` is unique.
void createJournalTable(Connection& connection);

// Makes the table with its index and triggers when the database lacks it; whether it did.
bool addJournalTable(Connection& connection);

// Holds off, until the end of the open transaction, every other transaction that calls it with the same
// key, on every connection to the database: PostgreSQL's advisory transaction lock (waited for as long as
// any other lock). SQLite locks the whole file for a writer, so there a transaction that has written, or
// began IMMEDIATE, excludes the others already and nothing is done. Outside a transaction it holds nothing.
void serialise(Connection& connection, std::string_view key);

// On PostgreSQL, the SQL that is true where the connection's schema has a table of the name whose text
// `name` gives (a placeholder, a column): what the program counts as a table there is anything of the
// name that takes inserts, an ordinary or partitioned table, or a view or foreign table made to take
// them; an index, a sequence or a plain view is none. It is looked up in the server's caches
// (to_regclass), not by a query of the catalogue, which a new connection pays a millisecond to plan.
// db::hasTable and the cash-up's look-up of its tables use it.
std::string serverHasTable(std::string_view name);

// Whether the database has `table`, asked by a transaction that goes on to serialise on `key` where it
// has: on PostgreSQL the lock is taken in the same statement, whether or not the table is there, so the
// two cost one round trip, and the table is found as serverHasTable finds it. On SQLite it is hasTable.
bool serialiseWhereTable(Connection& connection, std::string_view key, const std::string& table);

}  // namespace db
