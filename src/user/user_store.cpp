#include "user/user_store.h"

#include <utility>

#include "db/password.h"
#include "user/user_sql.h"

namespace user {

Store::Store(const db::Settings& database, db::WaitHook wait)
    : records::Table(database, std::move(wait),
                     {.all = user_sql::kAll,
                      .find = user_sql::kFind,
                      .remove = user_sql::kDelete,
                      .search = user_sql::search},
                     7) {}

records::Outcome Store::add(const User& user) const {
    db::Connection connection = connect();
    if (user.uid.empty() || user.password.empty() || user.name.empty()) return records::Outcome::Missing;
    if (has(connection, user.uid)) return records::Outcome::Duplicate;
    connection.execute(user_sql::kInsert, {user.uid, user.name, db::hashPassword(user.password), user.utype,
                                           user.status, user.email, user.contact});
    return records::Outcome::Done;
}

records::Outcome Store::update(const User& user) const {
    db::Connection connection = connect();
    if (user.uid.empty()) return records::Outcome::Missing;
    if (!has(connection, user.uid)) return records::Outcome::NotFound;
    if (user.password.empty()) {
        connection.execute(user_sql::kUpdateKeepPass,
                           {user.name, user.utype, user.status, user.email, user.contact, user.uid});
    } else {
        connection.execute(user_sql::kUpdateWithPass, {user.name, db::hashPassword(user.password), user.utype,
                                                       user.status, user.email, user.contact, user.uid});
    }
    return records::Outcome::Done;
}

}  // namespace user
