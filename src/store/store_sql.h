#pragma once

namespace store_sql {

inline constexpr const char* kAll = "select sid,store_name,license,address from storeinfo order by rowid";
// The whole store ID, compared as text: the ID typed and the one copied from the grid find the same row.
inline constexpr const char* kFind =
    "select sid,store_name,license,address from storeinfo where sid = ? order by rowid";
inline constexpr const char* kUpdate =
    "update storeinfo set store_name = ?,license = ?,address = ? where sid = ?";

}  // namespace store_sql
