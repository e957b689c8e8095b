#pragma once

#include <string>
#include <vector>

#include "db/connection.h"

namespace db {

struct Copied {
    std::string table;
    long long rows;
};

// Copies every row of the five tables from `from` into `to`, which has the tables and no rows yet,
// keeping every id (and the hidden row order of `user` and `storeinfo`), inside one transaction of
// `to`: a failure copies nothing. Numbers stored in text columns by other programs arrive as the
// texts a grid shows for them, so totals and grids come out the same. Afterwards new rows get ids
// above every id that `from` ever gave.
std::vector<Copied> copyAll(Connection& from, Connection& to);

}  // namespace db
