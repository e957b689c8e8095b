#include "db/password.h"

#include <sodium.h>

#include <stdexcept>

namespace db {
namespace {

void ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

}  // namespace

std::string hashPassword(std::string_view password) {
    ensureSodium();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("password hashing ran out of memory");
    }
    return out;
}

bool isHashedForm(std::string_view stored) {
    return stored.starts_with("$argon2id$") || stored.starts_with("$argon2i$");
}

bool checkPassword(std::string_view typed, std::string_view stored) {
    if (isHashedForm(stored)) {
        ensureSodium();
        const std::string text(stored);  // the verifier needs a terminated string
        return crypto_pwhash_str_verify(text.c_str(), typed.data(), typed.size()) == 0;
    }
    return typed.size() == stored.size() &&
           (typed.empty() || sodium_memcmp(typed.data(), stored.data(), typed.size()) == 0);
}

}  // namespace db
