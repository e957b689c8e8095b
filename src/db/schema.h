#pragma once

#include <string>
#include <vector>

#include "db/connection.h"

namespace db {

// The five tables, in the order the program reads their columns.
inline const std::vector<std::string> kTables = {"user", "category", "product", "bill_items", "storeinfo"};

// The tables that keep the payment of every saved bill and the counts of a till at closing. A database
// made before them works without: its bills are saved with no payment kept.
inline const std::vector<std::string> kPaymentTables = {"bill_payment", "cash_count"};

// Creates the five tables, the two payment tables, the journal (see journal_schema.h), the refunds'
// tables (refund_schema.h) and the indexes: by
// which the cashier finds a scanned product code, and by which a till's payments since its last count are
// found. Texts are stored as texts on both engines, so a code such as 007 or a price such as 12.50 keeps its
// characters; row ids grow with every insert and are not reused. PostgreSQL has no hidden row id, so its
// `user` and `storeinfo` tables end in a `rowid` column of their own, which the statements order by as SQLite
// orders by its hidden one.
void createTables(Connection& connection);

// Creates whichever of the two payment tables the database lacks (`bill_payment` with its index) and
// touches nothing else; returns the names of those it made, in the order of kPaymentTables.
std::vector<std::string> addPaymentTables(Connection& connection);

// The tables of `tables` that the database already has.
std::vector<std::string> presentTables(Connection& connection,
                                       const std::vector<std::string>& tables = kTables);
bool hasTable(Connection& connection, const std::string& table);

}  // namespace db
