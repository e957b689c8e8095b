#pragma once

namespace store_sql {

inline constexpr const char* kAll = "select * from storeinfo";
// The whole store ID, compared as text: the ID typed and the one copied from the grid find the same row.
inline constexpr const char* kFind = "select * from storeinfo where sid = ?";
inline constexpr const char* kUpdate =
    "update storeinfo set store_name = ?,license = ?,address = ? where sid = ?";

}  // namespace store_sql
