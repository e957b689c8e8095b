#pragma once

#include <string_view>

#include "db/sql.h"

namespace user_sql {

// The grid's rows: every column of `user` in table order, the password as eight asterisks, so the
// stored value never leaves the database.
inline const db::Sql kColumns =
    "select uid,name,'********' as pass,utype,status,email,contact from " + db::table("user");
// In the order the users were added.
inline const db::Sql kAll = kColumns + " order by " + db::insertionOrder();
inline const db::Sql kFind = "select uid from " + db::table("user") + " where uid = ?";
inline const db::Sql kInsert =
    "insert into " + db::table("user") + " (uid,name,pass,utype,status,email,contact) values (?,?,?,?,?,?,?)";
inline const db::Sql kUpdateWithPass = "update " + db::table("user") +
                                       " set name = ?,pass = ?,utype = ?,status = ?, email = ?, contact = ? "
                                       "where uid = ?";
// An empty Password field leaves the stored password as it is.
inline const db::Sql kUpdateKeepPass =
    "update " + db::table("user") +
    " set name = ?,utype = ?,status = ?, email = ?, contact = ? where uid = ?";
inline const db::Sql kDelete = "delete from " + db::table("user") + " where uid = ?";

// The grid's rows of the users whose `column` (one of user::kSearchBy) is LIKE the one parameter.
inline db::Sql search(std::string_view column) {
    return kColumns + " where " + db::like(column) + " order by " + db::insertionOrder();
}

}  // namespace user_sql
