#pragma once

#include "db/connection.h"

namespace ui {

// What a database action does while it waits on the engine (a lock held by another till, a server
// slow to answer): the windows go on painting and their clocks go on ticking, while keyboard and
// mouse input stays queued until the action has ended, and no window closes meanwhile, so nothing
// can start a second action or pull a screen away from under the one that waits.
db::WaitHook keepPainting();

}  // namespace ui
