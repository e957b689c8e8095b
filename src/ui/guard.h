#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <exception>
#include <optional>
#include <string_view>

#include "platform/catch_all.h"
#include "ui/busy.h"
#include "ui/dialogs.h"

namespace ui {

inline QString guardMessage(const std::exception& failure) {
    return QCoreApplication::translate("Guard", "Error due to : ") + QString::fromUtf8(failure.what());
}

// Runs one action of a screen; any failure shows "Error due to : " and the failure's own message
// (for the database, the engine's text) in an error box owned by `owner`. It catches what
// platform::unguarded catches (platform::catchAll). False when it failed.
//
// While it runs the program is busy (ui::Busy): a box from outside the action waits for its end.
template <class Action>
bool guard(QWidget* owner, Dialogs& dialogs, Action&& action) {
    const Busy busy;
    return platform::catchAll(
        action, [&](const std::exception& failure) { dialogs.error(owner, guardMessage(failure)); });
}

// A guard whose failure also goes to standard error, as an unguarded handler's does (`name` begins
// the line): for an action whose failure a user must see and a log must keep.
template <class Action>
bool guardAndReport(QWidget* owner, Dialogs& dialogs, std::string_view name, Action&& action) {
    const Busy busy;
    return platform::catchAll(action, [&](const std::exception& failure) {
        platform::reportUnguarded(name, failure);
        dialogs.error(owner, guardMessage(failure));
    });
}

}  // namespace ui
