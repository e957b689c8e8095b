#pragma once

#include <QtGlobal>
#include <string>

#include "records/table.h"
#include "ui/search_column.h"

namespace user {

// A user as the screen's fields hold it; `password` is the typed one, never a stored one.
struct User {
    std::string uid;
    std::string name;
    std::string password;
    std::string utype;
    std::string status;
    std::string email;
    std::string contact;
};

// The search choice and the column each entry names; the choices are marked for translation in the
// context SearchColumn.
inline constexpr ui::SearchColumn kSearchBy[] = {{QT_TRANSLATE_NOOP("SearchColumn", "Email"), "email"},
                                                 {QT_TRANSLATE_NOOP("SearchColumn", "Name"), "name"},
                                                 {QT_TRANSLATE_NOOP("SearchColumn", "Contact"), "contact"}};

// The table `user`, in the grid's columns (user ID, name, the password as eight asterisks, type,
// status, email, contact): the stored password never leaves the database, and passwords are stored
// in the hashed form.
class Store : public records::Table {
  public:
    Store(const db::Settings& database, db::WaitHook wait);

    // Missing without a user ID, a password or a name; Duplicate when a user has the ID already.
    records::Outcome add(const User& user) const;
    // Every field of the user with the ID, the password only when one is typed: Missing without an
    // ID, NotFound when none has it.
    records::Outcome update(const User& user) const;
};

}  // namespace user
