#pragma once

#include <string>
#include <vector>

#include "db/connection.h"

namespace db {

struct Copied {
    std::string table;
    long long rows;
};

// Makes the tables in `to`, which has none of them yet, and copies every row of the five tables of
// `from`, and of the payment tables and the journal when `from` has them, into them, keeping every id (and
// the hidden row order of `user` and `storeinfo`), all in one transaction of `to`: a failure leaves `to` as
// it was. Numbers stored in text columns by other programs arrive as the texts a grid shows for them, so
// totals and grids come out the same. Afterwards new rows get ids above every id that `from` ever gave.
std::vector<Copied> copyAll(Connection& from, Connection& to);

}  // namespace db
