#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading and writing of the decimal numbers that the cashier screen and the sales report compute with.
namespace num {

// Reads a UTF-8 text as a decimal double, or nothing when the text is not a number.
// Accepted: Unicode white space before and after; an optional sign; digits with at most one point
// among or around them (12, 12., .5); an optional exponent (e/E, optional sign, digits); a single
// underscore between two digits; decimal digits of any script; inf, infinity and nan in any case.
// A value too large for a double reads as an infinity.
std::optional<double> read(std::string_view text);

// The text with its Unicode white space written as blanks and the decimal digits of any script as
// ASCII digits; nothing when another non-ASCII character or broken UTF-8 appears. Readers of
// number-like texts go through it so they all accept the same spaces and digits.
std::optional<std::string> asciiForm(std::string_view text);

// White space in ASCII: tab, line feed, vertical tab, form feed, carriage return, blank.
bool isAsciiSpace(unsigned char c);

// '0' to '9': the one test of a digit for every reader of numbers (other scripts' digits are
// turned into these by asciiForm first).
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True exactly when read() gives a number.
bool isValidFloat(std::string_view text);

// Shortest text that reads back to the same double, with at least one digit after the point;
// exponent form from 1e16 up and below 1e-4 (1e+16, 1e-05); inf, -inf, nan.
std::string shortest(double value);

// Exactly two decimals, printf "%.2f" style; an exact half goes to the even digit.
std::string twoDecimals(double value);

// The double nearest to the value rounded to a multiple of 0.01 (exact halves to even):
// 0.125 gives 0.12, 1.005 gives 1.0 (its double lies below the half).
double roundTo2(double value);

}  // namespace num
