#include "num/number.h"

#include <locale.h>

#include <QChar>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace num {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// White space beyond ASCII: the Unicode space separators plus the line and paragraph breaks.
// U+200B and U+FEFF are format characters, not spaces, and stay refused.
bool isWideSpace(char32_t c) {
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lower(text[i]) != word[i]) return false;
    }
    return true;
}

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Converts validated text of the form [-]digits[.digits][e[sign]digits] (no '+' in front, no
// underscores). from_chars is correctly rounded but refuses results outside the double range;
// strtod_l then supplies the infinity or the rounded tiny value.
double convert(std::string_view text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size()) return value;
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, cLocale());
}

// Skips a run of digits in which a single underscore may stand between two digits.
// Returns the number of digits; pos ends on the first character that is not part of the run.
std::size_t skipDigits(std::string_view s, std::size_t& pos, bool& sawUnderscore) {
    std::size_t count = 0;
    while (pos < s.size()) {
        if (isDigit(s[pos])) {
            ++count;
            ++pos;
        } else if (s[pos] == '_' && count > 0 && pos + 1 < s.size() && isDigit(s[pos + 1])) {
            sawUnderscore = true;
            ++pos;
        } else {
            break;
        }
    }
    return count;
}

// Reads ASCII-only text; all wider characters have been mapped by the caller.
std::optional<double> readAscii(std::string_view s) {
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && isAsciiSpace(static_cast<unsigned char>(s[first]))) ++first;
    while (last > first && isAsciiSpace(static_cast<unsigned char>(s[last - 1]))) --last;
    s = s.substr(first, last - first);
    if (s.empty()) return std::nullopt;

    std::size_t pos = 0;
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        ++pos;
    }
    const std::string_view body = s.substr(pos);
    if (!body.empty() && !isDigit(body[0]) && body[0] != '.') {
        if (equalsIgnoringCase(body, "inf") || equalsIgnoringCase(body, "infinity")) {
            return negative ? -kInf : kInf;
        }
        if (equalsIgnoringCase(body, "nan")) return kNan;
        return std::nullopt;
    }

    bool sawUnderscore = false;
    std::size_t mantissaDigits = skipDigits(s, pos, sawUnderscore);
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        mantissaDigits += skipDigits(s, pos, sawUnderscore);
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
        if (skipDigits(s, pos, sawUnderscore) == 0) return std::nullopt;
    }
    if (pos != s.size()) return std::nullopt;

    // from_chars takes no leading '+'.
    const std::string_view number = s[0] == '+' ? s.substr(1) : s;
    if (!sawUnderscore) return convert(number);
    std::string plain;
    plain.reserve(number.size());
    for (char c : number) {
        if (c != '_') plain.push_back(c);
    }
    return convert(plain);
}

// Decodes one UTF-8 sequence starting at s[pos]; refuses overlong forms, surrogates and values
// beyond U+10FFFF.
std::optional<char32_t> decodeUtf8(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t cp = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return std::nullopt;
    }
    if (s.size() - pos < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byte(pos + i);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += length;
    return cp;
}

}  // namespace

bool isAsciiSpace(unsigned char c) {
    // The information separators U+001C-U+001F are not white space to a number.
    return (c >= 0x09 && c <= 0x0D) || c == ' ';
}

std::optional<std::string> asciiForm(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> cp = decodeUtf8(text, pos);
        if (!cp) return std::nullopt;
        if (*cp < 0x80) {
            ascii.push_back(static_cast<char>(*cp));
        } else if (isWideSpace(*cp)) {
            ascii.push_back(' ');
        } else if (QChar::category(*cp) == QChar::Number_DecimalDigit) {
            const int digit = QChar::digitValue(*cp);
            if (digit < 0 || digit > 9) return std::nullopt;
            ascii.push_back(static_cast<char>('0' + digit));
        } else {
            return std::nullopt;
        }
    }
    return ascii;
}

namespace {

// The common form [-]digits[.digits] with at most 15 digits, read without the general reader: the
// digits as an integer below 2^53 and a power of ten up to 1e15 are both exact doubles, so their
// quotient is the correctly rounded value, as from_chars gives it. False for any other text.
bool readPlainDecimal(std::string_view s, double& value) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr std::size_t kMaxDigits = 15;
    std::size_t pos = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) ++pos;
    std::uint64_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t fraction = 0;
    bool point = false;
    for (; pos < s.size(); ++pos) {
        const char c = s[pos];
        if (isDigit(c)) {
            if (++digits > kMaxDigits) return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++fraction;
        } else if (c == '.' && !point && digits > 0 && pos + 1 < s.size()) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    // A whole number needs no division (the mantissa is exact as it is).
    const double magnitude =
        fraction == 0 ? static_cast<double>(mantissa) : static_cast<double>(mantissa) / kPowers[fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

std::optional<double> read(std::string_view text) {
    if (double value = 0.0; readPlainDecimal(text, value)) return value;
    for (char c : text) {
        // Wide spaces and digits become ASCII first; any other wide character is not a number.
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::optional<std::string> ascii = asciiForm(text);
            return ascii ? readAscii(*ascii) : std::nullopt;
        }
    }
    return readAscii(text);
}

bool isValidFloat(std::string_view text) { return read(text).has_value(); }

std::string shortest(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

    // Shortest round-trip digits in the form [-]d[.ddd]e±xx.
    std::array<char, 64> buf{};
    const auto result =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    const std::string_view sci(buf.data(), static_cast<std::size_t>(result.ptr - buf.data()));

    const bool negative = sci[0] == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = 0;
    const std::string_view expText = sci.substr(ePos + 1);
    std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(), exponent);

    std::string out;
    if (negative) out.push_back('-');
    const int count = static_cast<int>(digits.size());
    if (exponent < -4 || exponent >= 16) {
        out.push_back(digits[0]);
        if (count > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('e');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out.push_back('0');
        out.append(std::to_string(magnitude));
    } else if (exponent >= 0) {
        const int intDigits = exponent + 1;
        if (count <= intDigits) {
            out.append(digits);
            out.append(static_cast<std::size_t>(intDigits - count), '0');
            out.append(".0");
        } else {
            out.append(digits, 0, static_cast<std::size_t>(intDigits));
            out.push_back('.');
            out.append(digits, static_cast<std::size_t>(intDigits));
        }
    } else {
        out.append("0.");
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    }
    return out;
}

std::string twoDecimals(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Room for the 309 integer digits of the largest double, the sign and ".dd".
    std::array<char, 328> buf{};
    const auto result =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 2);
    return std::string(buf.data(), result.ptr);
}

double roundTo2(double value) {
    if (!std::isfinite(value)) return value;
    const std::string text = twoDecimals(value);
    return convert(text);
}

}  // namespace num
