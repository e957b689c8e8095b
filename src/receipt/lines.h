#pragma once

#include <string>
#include <string_view>
#include <vector>

// The receipt's lines, from one place: what the cashier screen's receipt box shows of an item, and
// the same item as data for the printed receipt, which sets it in columns.
namespace print {

// One line of a receipt's body: an item (its quantity, name and amount), a line of text as it
// stands (a total, a line of a report), or a Code 128 barcode of a text (a receipt's number).
struct Line {
    bool item = false;
    std::string quantity;  // an item's
    std::string name;      // an item's; may be empty
    std::string amount;    // an item's, as the cart writes it
    std::string text;      // a line of text's, or what the barcode encodes
    bool barcode = false;

    bool operator==(const Line&) const = default;
};

// One unit of an item at its amount.
Line itemLine(std::string_view name, std::string_view amount);

// A line of text; empty for a blank line.
Line textLine(std::string_view text);

// The text as a Code 128 barcode, centred on the receipt.
Line barcodeLine(std::string_view text);

// Each line of a text as a line of text; a closing line break does not start one more.
std::vector<Line> textLines(std::string_view text);

// The line as the receipt box shows it: "1 x " + name + " " + amount + "\n" for an item
// ("1 x Cola 12.0\n"), the text and "\n" for a line of text.
std::string onScreen(const Line& line);

}  // namespace print
