#pragma once

#include <string>
#include <string_view>

namespace db {

// Argon2id in libsodium's self-describing text ($argon2id$v=19$m=...,t=...,p=...$salt$hash),
// with a new salt drawn for every call. Throws std::runtime_error when hashing fails.
std::string hashPassword(std::string_view password);

// True when the stored value is in the hashed form; anything else is an older plain entry.
bool isHashedForm(std::string_view stored);

// Hashed form: verified by the scheme, salt and work factor the text names.
// Older plain entry: verified when the texts are equal character for character.
bool checkPassword(std::string_view typed, std::string_view stored);

}  // namespace db
