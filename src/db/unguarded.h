#pragma once

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace db {

// Writes a failure that no guard catches to standard error.
void reportUnguarded(std::string_view action, const std::exception& failure);

// Runs a handler whose failures end it without a message box: the description goes to standard
// error and the program goes on. Returns false when the handler failed.
template <class Action>
bool unguarded(std::string_view action, Action&& run) {
    try {
        run();
        return true;
    } catch (const std::exception& failure) {
        reportUnguarded(action, failure);
    } catch (...) {
        reportUnguarded(action, std::runtime_error("unknown failure"));
    }
    return false;
}

}  // namespace db
