#pragma once

#include <sqlite3.h>

#include <string>

namespace bench {

// Throws the engine's message unless `rc` is one of SQLite's success codes.
void check(int rc, sqlite3* db);

// A bare connection for the baselines, set up as the program's: a 5 s busy wait and full syncs.
sqlite3* openBare(const std::string& file);

}  // namespace bench
