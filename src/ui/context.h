#pragma once

#include <string>

#include "db/connection.h"
#include "platform/clock.h"
#include "platform/language.h"
#include "platform/receipt_file.h"
#include "platform/till.h"
#include "printer/setting.h"
#include "ui/dialogs.h"

namespace ui {

// What a screen needs from outside, made once by `main` (and by each test) and handed to every
// screen: the message boxes and save dialog, the clock, the print hand-over, the database, the till's
// name, the receipt printer (POS_PRINTER; see receipt/window_print.h for printing from a screen) and
// the language the program speaks (POS_LANGUAGE; ui::ProgramLanguage puts it into effect).
// The login hands the screen it opens a copy that names the user who logged in.
struct Context {
    Dialogs& dialogs;
    const platform::Clock& clock;
    const platform::Printer& printer;
    db::Settings database;
    std::string till;  // the POS_TILL setting, or the host name
    std::string user;  // the user ID of the login that opened the screen; empty before one
    print::Setting printing = {};
    platform::Language language = platform::Language::English;
    // Whether that login was an active administrator's (who approves what needs an approval).
    bool administrator = false;
};

// The context the program runs with: pos.db in the working directory, or the shop's server when
// POS_DATABASE names one; the till's name; no user before the login; receipts to the printer
// POS_PRINTER names (CUPS' default destination without it).
inline Context environmentContext(Dialogs& dialogs, const platform::Clock& clock,
                                  const platform::Printer& printer, platform::Language language) {
    return {dialogs,
            clock,
            printer,
            db::Settings::fromEnvironment(),
            platform::tillName(),
            {},
            print::Setting::fromEnvironment(),
            language};
}

// A context that a test or a benchmark owns: boxes answered from a script, a clock it can set (the
// system's until then), the build's print command unless it names another, the till "Till 1" with
// the user "admin" (an administrator) unless it names others, and a printer that takes every job and
// keeps nothing (the device /dev/null) unless it names another. A screen keeps references to the clock and
// the print command, so a test may set them after the screen is built.
struct ScriptedContext {
    ScriptedDialogs dialogs;
    platform::SetClock clock;
    platform::Printer printer;
    db::Settings database;
    std::string till = "Till 1";
    std::string user = "admin";
    // Receipts go nowhere unless the test names a printer: every saved bill prints its numbered
    // receipt, and a run's thousands of them would queue at a real destination.
    print::Setting printing = print::Setting::parse("escpos:/dev/null");
    platform::Language language = platform::Language::English;
    // The user "admin" is an administrator; a test of an employee's screen sets both.
    bool administrator = true;

    Context context() {
        return {dialogs, clock, printer, database, till, user, printing, language, administrator};
    }
};

}  // namespace ui
