#pragma once

#include <QString>
#include <string>
#include <vector>

#include "receipt/lines.h"

// The program's own words on paper. Receipts and reports are made in English (the receipt file and
// the receipt box keep that text as it stands); what goes to the printer speaks the language of the
// program: each line of text that is one of the printout's known lines ("Total: 12.00", "Till: Till 1",
// "Z report 3 Copy") is printed in its translation, the figures and names in it as they are. Items,
// barcodes, the store's header and any other text print as given.
namespace print {

// The line's text on paper: the translation of the known line it is, or the text as it stands. Safe
// to call on any thread.
QString onPaper(const std::string& text);

// The lines as they go to the printer: each line of text in its translation.
std::vector<Line> onPaper(std::vector<Line> lines);

// Whether printouts read from right to left: the program's layout direction (Arabic, Hebrew). Asked on
// the GUI thread.
bool rightToLeftPaper();

// The known lines, in English with %1, %2, ... where a figure or name stands (the texts looked up in
// the translation context "Printout").
std::vector<std::string> paperWords();

}  // namespace print
