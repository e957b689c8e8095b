#pragma once

#include "db/sql.h"

namespace store_sql {

inline const db::Sql kAll =
    "select sid,store_name,license,address from storeinfo order by " + db::insertionOrder();
// The whole store ID, compared as text: the ID typed and the one copied from the grid find the same row.
inline const db::Sql kFind =
    "select sid,store_name,license,address from storeinfo where sid = ? order by " + db::insertionOrder();
inline constexpr const char* kUpdate =
    "update storeinfo set store_name = ?,license = ?,address = ? where sid = ?";

}  // namespace store_sql
