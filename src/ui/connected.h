#pragma once

#include "db/connection.h"
#include "ui/context.h"
#include "ui/guard.h"
#include "ui/waiting.h"

class QWidget;

namespace ui {

// The usual shape of a database action on a screen that runs its own statements: the connection is opened
// inside the guard, so a database that cannot be opened at all shows the guard's box too, and the action runs
// with that connection, which is let go when the action returns. While the engine keeps it waiting, the
// windows go on painting.
template <class Action>
bool connectedAction(QWidget* owner, const Context& context, Action&& action) {
    return guard(owner, context.dialogs, [&] {
        db::Connection connection(context.database, keepPainting());
        action(connection);
    });
}

}  // namespace ui
