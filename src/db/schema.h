#pragma once

#include <string>
#include <vector>

#include "db/connection.h"

namespace db {

// The five tables, in the order the program reads their columns.
inline const std::vector<std::string> kTables = {"user", "category", "product", "bill_items", "storeinfo"};

// Creates the five tables, and the index by which the cashier finds a scanned product code. Texts are stored
// as texts on both engines, so a code such as 007 or a price such as 12.50 keeps its characters; row ids grow
// with every insert and are not reused. PostgreSQL has no hidden row id, so its `user` and `storeinfo` tables
// end in a `rowid` column of their own, which the statements order by as SQLite orders by its hidden one.
void createTables(Connection& connection);

// The tables of the five that the database already has.
std::vector<std::string> presentTables(Connection& connection);

}  // namespace db
