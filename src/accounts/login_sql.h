#pragma once

#include "db/sql.h"

namespace login_sql {
inline const db::Sql kFindUser =
    "select utype,pass,status from " + db::table("user") + " where uid = ? order by " + db::insertionOrder();
// Replaces an older plain entry by its hashed form once its user has logged in with it.
inline const db::Sql kRehash = "update " + db::table("user") + " set pass = ? where uid = ? and pass = ?";
}  // namespace login_sql
