#pragma once

#include <string>

#include "db/connection.h"

// The modes of pos_setup that work on a database already there or copy one; each returns the tool's
// exit code (0 done, 1 refused or failed, 2 a mode that does not apply to the target) and says why on
// standard error.
namespace tools {

// A pos.db file, or a server that `target` (--db) names.
bool onServer(const std::string& target);

// Refuses, saying so, a server database that already holds any of the program's tables.
bool refuseExistingTables(db::Connection& connection);

// --import: copies the pos.db `copy` with its ids into the new server database `target`.
int importMode(const std::string& target, const std::string& copy);

// --upgrade: adds the payment tables, the journal and the index of bill_payment that `target` lacks.
int upgradeMode(const std::string& target);

// --backup (`backup`) of the pos.db `file` into `copy`, or --restore of `copy` as `file`.
int copyMode(const std::string& file, const std::string& copy, bool backup);

}  // namespace tools
