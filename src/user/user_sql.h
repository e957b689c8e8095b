#pragma once

#include <string>
#include <string_view>

#include "ui/search_column.h"

namespace user_sql {

// The grid's rows: every column of `user` in table order, the password as eight asterisks, so the
// stored value never leaves the database; in the order the users were added.
inline constexpr const char* kColumns =
    "select uid,name,'********' as pass,utype,status,email,contact from \"user\"";
inline constexpr const char* kAll =
    "select uid,name,'********' as pass,utype,status,email,contact from \"user\" order by rowid";
inline constexpr const char* kFind = "select uid from \"user\" where uid = ?";
inline constexpr const char* kInsert =
    "insert into \"user\" (uid,name,pass,utype,status,email,contact) values (?,?,?,?,?,?,?)";
inline constexpr const char* kUpdateWithPass =
    "update \"user\" set name = ?,pass = ?,utype = ?,status = ?, email = ?, contact = ? where uid = ?";
// An empty Password field leaves the stored password as it is.
inline constexpr const char* kUpdateKeepPass =
    "update \"user\" set name = ?,utype = ?,status = ?, email = ?, contact = ? where uid = ?";
inline constexpr const char* kDelete = "delete from \"user\" where uid = ?";

// The search choice and the column each entry names.
inline constexpr ui::SearchColumn kSearchBy[] = {
    {"Email", "email"}, {"Name", "name"}, {"Contact", "contact"}};

// The grid's rows of the users whose `column` (one of kSearchBy) is LIKE the one parameter.
inline std::string search(std::string_view column) {
    return std::string(kColumns).append(" where ").append(column).append(" LIKE ? order by rowid");
}

}  // namespace user_sql
