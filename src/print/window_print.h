#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>

#include "ui/context.h"

// Printing from a screen. Another screen prints a text and opens the cash drawer like this:
//
//     platform::unguarded("Print", [&] { print::printText(window, m_context, text); });
//     print::openDrawer(window, m_context);
//
// printText writes the text to a new temporary ".txt" file (left in place) and returns at once; the
// printout (the store's header, the text, the time of printing as its footer) goes to the printer
// that POS_PRINTER names (ui::Context::printing) on the printing thread, or, when the build names a
// print command (ui::Context::printer), the file is handed to that command instead. openDrawer sends
// the drawer pulse when POS_PRINTER names a drawer pin. A failure known later shows an "Error" box on
// `window` ("Receipt not printed: " or "Cash drawer not opened: " and the reason) once no other box
// is open there, and goes to standard error; nothing waits for the printer on the GUI thread.
namespace print {

// Throws std::runtime_error when the file cannot be written or the print command cannot start.
std::filesystem::path printText(QWidget* window, const ui::Context& context, const std::string& text);

// False when POS_PRINTER names no drawer (nothing is sent).
bool openDrawer(QWidget* window, const ui::Context& context);

}  // namespace print
