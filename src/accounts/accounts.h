#pragma once

#include <string>

#include "db/connection.h"

namespace login {

// What a login attempt came to: Missing when the user ID or the password is empty, Refused for an ID
// that no active user with that password has, In with the user's type ("Admin", "Employee").
struct Attempt {
    enum class Result { Missing, Refused, In };
    Result result = Result::Refused;
    std::string utype;
};

// The users who may log in, checked without widgets: each check runs on a connection of its own,
// opened first and let go when it returns, calling `wait` while the engine keeps it waiting.
class Accounts {
  public:
    Accounts(db::Settings database, db::WaitHook wait);

    // The first user with the ID whose password is the typed one and who is not "Inactive" (an
    // inactive user is refused as a wrong password is). An older plain entry that matched is replaced
    // by its hashed form; when that write fails the user is in all the same, and the reason goes to
    // standard error.
    Attempt check(const std::string& uid, const std::string& typed) const;

  private:
    db::Settings m_database;
    db::WaitHook m_wait;
};

}  // namespace login
