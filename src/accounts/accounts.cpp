#include "accounts/accounts.h"

#include <iostream>
#include <utility>

#include "accounts/login_sql.h"
#include "db/password.h"

namespace login {
namespace {

// Replaces an older plain entry by its hashed form. The user is in either way: when the write
// fails (a lock held too long, a read-only file), the entry stays as it was until the next login.
void rehash(db::Connection& connection, const std::string& uid, const std::string& typed,
            const std::string& stored) {
    try {
        connection.execute(login_sql::kRehash, {db::hashPassword(typed), uid, stored});
    } catch (const std::exception& failure) {
        std::cerr << "Login: the password of user '" << uid
                  << "' stays in its older form for now: " << failure.what() << std::endl;
    }
}

}  // namespace

Accounts::Accounts(db::Settings database, db::WaitHook wait)
    : m_database(std::move(database)), m_wait(std::move(wait)) {}

Attempt Accounts::check(const std::string& uid, const std::string& typed) const {
    db::Connection connection(m_database, m_wait);
    if (uid.empty() || typed.empty()) return {Attempt::Result::Missing, {}};
    for (const db::Row& row : connection.fetchAll(login_sql::kFindUser, {uid})) {
        const std::string stored = row[1].display();
        if (row[2].display() == "Inactive" || !db::checkPassword(typed, stored)) continue;
        if (!db::isHashedForm(stored)) rehash(connection, uid, typed, stored);
        return {Attempt::Result::In, row[0].display()};
    }
    return {Attempt::Result::Refused, {}};
}

}  // namespace login
