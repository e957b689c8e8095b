#pragma once

#include "db/connection.h"
#include "platform/clock.h"
#include "platform/receipt_file.h"
#include "print/setting.h"
#include "ui/dialogs.h"

namespace ui {

// What a screen needs from outside, made once by `main` (and by each test) and handed to every
// screen: the message boxes and save dialog, the clock, the print hand-over, the database and the
// receipt printer (POS_PRINTER; see print/window_print.h for printing from a screen).
struct Context {
    Dialogs& dialogs;
    const platform::Clock& clock;
    const platform::Printer& printer;
    db::Settings database;
    print::Setting printing = {};
};

// A context that a test or a benchmark owns: boxes answered from a script, a clock it can set (the
// system's until then), the build's print command unless it names another and CUPS' default
// destination unless it names another printer. A screen keeps references to the clock and the print
// command, so a test may set them after the screen is built.
struct ScriptedContext {
    ScriptedDialogs dialogs;
    platform::SetClock clock;
    platform::Printer printer;
    db::Settings database;
    print::Setting printing;

    Context context() { return {dialogs, clock, printer, database, printing}; }
};

}  // namespace ui
