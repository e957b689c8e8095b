#include "support/case_name.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace support {
namespace {

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// One UTF-8 character at the start of `text`: its code point and length, or nothing for a byte that
// does not start a well-formed character (overlong forms, surrogates and values past U+10FFFF
// included), so that two different texts never read as the same characters.
struct Character {
    std::uint32_t code;
    std::size_t length;
};

std::optional<Character> decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) return Character{lead, 1};
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, code = lead & 0x1fu, least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, code = lead & 0x0fu, least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, code = lead & 0x07u, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0u) != 0x80u) return std::nullopt;
        code = (code << 6) | (next & 0x3fu);
    }
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return std::nullopt;
    return Character{code, length};
}

// `prefix` followed by the value in upper-case hexadecimal digits.
std::string hex(const char* prefix, std::uint32_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%0*X", prefix, digits, value);
    return text;
}

// The word for an ASCII character that is neither a letter nor a digit.
std::string asciiWord(char c) {
    switch (c) {
        case ' ':
            return "Blank";
        case '-':
            return "Minus";
        case '+':
            return "Plus";
        case '.':
            return "Point";
        case ',':
            return "Comma";
        case '_':
            return "Underscore";
        case '\t':
            return "Tab";
        case '\n':
            return "Lf";
        case '\v':
            return "Vt";
        case '\f':
            return "Ff";
        case '\r':
            return "Cr";
        case '\0':
            return "Nul";
        default:
            return hex("X", static_cast<unsigned char>(c), 2);
    }
}

}  // namespace

std::string caseName(std::string_view text) {
    if (text.empty()) return "Empty";
    constexpr std::size_t kLongest = 40;
    const std::string_view shown = text.substr(0, kLongest);
    std::string name;
    bool inWord = false;  // the name ends in a word, so an underscore comes before what follows
    for (std::size_t i = 0; i < shown.size();) {
        std::string word;
        if (isAsciiAlnum(shown[i])) {
            if (inWord) name += '_';
            inWord = false;
            name += shown[i++];
            continue;
        }
        if (const auto character = decode(shown.substr(i)); character && character->code >= 0x80) {
            word = hex("U", character->code, character->code > 0xffff ? 6 : 4);
            i += character->length;
        } else if (character) {
            word = asciiWord(shown[i++]);
        } else {
            word = hex("Byte", static_cast<unsigned char>(shown[i++]), 2);
        }
        if (!name.empty()) name += '_';
        name += word;
        inWord = true;
    }
    if (text.size() > kLongest) {
        name += '_';
        name += std::to_string(text.size());
        name += "Bytes";
    }
    return name;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    // A hexadecimal escape takes every hex digit after it, so a digit that follows one starts a new
    // literal: "\xC0" "1", as GoogleTest writes it.
    bool afterHexEscape = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto character = decode(text.substr(i));
        const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (afterHexEscape && hexDigit) out += "\" \"";
        afterHexEscape = false;
        const bool namedControl = c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
        if (!character || (character->code < 0x20 && !namedControl) || c == 0x7f) {
            out += hex("\\x", static_cast<unsigned char>(c), 2);
            afterHexEscape = true;
            ++i;
            continue;
        }
        i += character->length;
        if (character->code >= 0x80) {
            out += character->code > 0xffff ? hex("\\U", character->code, 8) : hex("\\u", character->code, 4);
            continue;
        }
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\v':
                out += "\\v";
                break;
            case '\f':
                out += "\\f";
                break;
            case '"':
            case '\\':
                out += '\\';
                out += c;
                break;
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace support
