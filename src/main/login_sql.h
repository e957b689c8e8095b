#pragma once

namespace login_sql {
inline constexpr const char* kFindUser =
    "select utype,pass,status from \"user\" where uid = ? order by rowid";
// Replaces an older plain entry by its hashed form once its user has logged in with it.
inline constexpr const char* kRehash = "update \"user\" set pass = ? where uid = ? and pass = ?";
}  // namespace login_sql
