#pragma once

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

}  // namespace db
