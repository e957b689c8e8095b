#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "receipt/lines.h"
#include "ui/context.h"

// Printing from a screen. Another screen prints a text and opens the cash drawer like this:
//
//     print::printText(window, m_context, text);
//     print::openDrawer(window, m_context);
//
// printLines writes `fileText` to a new temporary "receipt-XXXXXX.txt" file (left in place) and
// returns at once; the printout (the store's header, the lines, the time of printing as its footer)
// goes to the printer that POS_PRINTER names (ui::Context::printing) on the printing thread, or, when
// the build names a print command (ui::Context::printer), the file is handed to that command
// instead. openDrawer sends the drawer pulse when POS_PRINTER names a drawer pin. Every failure, the
// file's, the command's or one known later on the printing thread, goes to standard error and shows
// an "Error" box on `window` ("Receipt not printed: " or "Cash drawer not opened: " and the reason)
// once no action is under way (ui::whenFree); nothing waits for the printer on the GUI thread.
namespace print {

void printLines(QWidget* window, const ui::Context& context, const std::string& fileText,
                std::vector<Line> lines);

// A numbered receipt (receipt/numbered.h) after its record is stored: printed as printLines prints,
// but no receipt file is left beside the one Print wrote; only a print command is handed a file of its
// lines (a barcode as its text), as that is all it prints.
void printNumbered(QWidget* window, const ui::Context& context, std::vector<Line> lines);

// A text printed line by line as it stands (a report): printLines with the text's lines.
void printText(QWidget* window, const ui::Context& context, const std::string& text);

// False when POS_PRINTER names no drawer (nothing is sent).
bool openDrawer(QWidget* window, const ui::Context& context);

}  // namespace print
