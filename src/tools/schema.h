#pragma once

#include <string>

#include "db/connection.h"

namespace tools {

// The store's row and a first administrator, whose password is stored in the hashed form.
void seedStore(db::Connection& connection);
void addUser(db::Connection& connection, const std::string& uid, const std::string& name,
             const std::string& password, const std::string& utype);

// A small catalogue so a new shop sees a working cashier screen.
void addDemoCatalogue(db::Connection& connection);

}  // namespace tools
