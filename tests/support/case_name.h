#pragma once

#include <string>
#include <string_view>

// Readable names and printouts for the cases of a parameterised test whose cases are texts.
namespace support {

// A case name made of a text, as GoogleTest allows (ASCII letters, digits, underscores): runs of
// letters and digits stay as they are, every other character becomes a word between underscores
// ("-12.5" is Minus_12_Point_5, " " is Blank, "\n" is Lf, U+00A0 is U00A0, a byte that is not part
// of a well-formed UTF-8 character is Byte80); "" is Empty. A text of more than 40 bytes is cut
// there, and the name ends in its length ("1111..._400Bytes").
std::string caseName(std::string_view text);

// The text in double quotes on one line, as a C++ literal would write it: printable ASCII as it is,
// \n \t \r \v \f \" \\, other control characters and stray bytes as \x00 \xC0, other characters
// as \u00A0 (\U0001D7D9).
std::string quoted(std::string_view text);

}  // namespace support
