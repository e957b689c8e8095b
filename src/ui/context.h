#pragma once

#include <string>

#include "db/connection.h"
#include "platform/clock.h"
#include "platform/receipt_file.h"
#include "ui/dialogs.h"

namespace ui {

// What a screen needs from outside, made once by `main` (and by each test) and handed to every
// screen: the message boxes and save dialog, the clock, the print hand-over, the database and the till's
// name. The login hands the screen it opens a copy that names the user who logged in.
struct Context {
    Dialogs& dialogs;
    const platform::Clock& clock;
    const platform::Printer& printer;
    db::Settings database;
    std::string till;  // the POS_TILL setting, or the host name
    std::string user;  // the user ID of the login that opened the screen; empty before one
};

// A context that a test or a benchmark owns: boxes answered from a script, a clock it can set (the
// system's until then), the build's print command unless it names another, and the till "Till 1"
// with the user "admin" unless it names others. A screen keeps
// references to the clock and the printer, so a test may set them after the screen is built.
struct ScriptedContext {
    ScriptedDialogs dialogs;
    platform::SetClock clock;
    platform::Printer printer;
    db::Settings database;
    std::string till = "Till 1";
    std::string user = "admin";

    Context context() { return {dialogs, clock, printer, database, till, user}; }
};

}  // namespace ui
