#pragma once

namespace user_sql {

inline constexpr const char* kAll = "select * from user";
inline constexpr const char* kFind = "select * from user where uid = ?";
inline constexpr const char* kInsert =
    "insert into user (uid,name,pass,utype,status,email,contact) values (?,?,?,?,?,?,?)";
inline constexpr const char* kUpdateWithPass =
    "update user set name = ?,pass = ?,utype = ?,status = ?, email = ?, contact = ? where uid = ?";
// An empty Password field leaves the stored password as it is.
inline constexpr const char* kUpdateKeepPass =
    "update user set name = ?,utype = ?,status = ?, email = ?, contact = ? where uid = ?";
inline constexpr const char* kDelete = "delete from user where uid = ?";

// The search column comes only from this list, one statement per choice of the search box.
struct SearchBy {
    const char* choice;
    const char* sql;
};
inline constexpr SearchBy kSearch[] = {
    {"Email", "select * from user where email LIKE ?"},
    {"Name", "select * from user where name LIKE ?"},
    {"Contact", "select * from user where contact LIKE ?"},
};

// Place of `pass` in a row of "select * from user".
inline constexpr int kPassColumn = 2;

}  // namespace user_sql
