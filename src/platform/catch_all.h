#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace platform {

// The one rule by which the program catches a failure, for the screens' guard (ui::guard) and for
// `unguarded` below, around database work and other work alike (reading a picture, printing): every
// failure of the action is caught and handed to `report`, a std::exception as it is and anything
// else as the failure "unknown failure", so that no exception crosses Qt's event loop. False when it
// failed.
template <class Action, class Report>
bool catchAll(Action&& action, Report&& report) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        report(failure);
    } catch (...) {
        report(std::runtime_error("unknown failure"));
    }
    return false;
}

// Writes a failure that no guard catches to standard error.
void reportUnguarded(std::string_view action, const std::exception& failure);

// Runs a handler whose failures end it without a message box: the description goes to standard
// error and the program goes on. Returns false when the handler failed.
template <class Action>
bool unguarded(std::string_view action, Action&& run) {
    return catchAll(run, [&](const std::exception& failure) { reportUnguarded(action, failure); });
}

}  // namespace platform
