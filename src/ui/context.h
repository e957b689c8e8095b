#pragma once

#include "db/connection.h"
#include "platform/clock.h"
#include "platform/receipt_file.h"
#include "ui/dialogs.h"

namespace ui {

// What a screen needs from outside, made once by `main` (and by each test) and handed to every
// screen: the message boxes and save dialog, the clock, the print hand-over and the database.
struct Context {
    Dialogs& dialogs;
    const platform::Clock& clock;
    const platform::Printer& printer;
    db::Settings database;
};

// A context that a test or a benchmark owns: boxes answered from a script, a clock it can set (the
// system's until then) and the build's print command unless it names another. A screen keeps
// references to the clock and the printer, so a test may set them after the screen is built.
struct ScriptedContext {
    ScriptedDialogs dialogs;
    platform::SetClock clock;
    platform::Printer printer;
    db::Settings database;

    Context context() { return {dialogs, clock, printer, database}; }
};

}  // namespace ui
