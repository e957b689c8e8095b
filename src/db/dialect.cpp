#include "db/dialect.h"

#include <cctype>

namespace db {
namespace {

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The end of a quoted text or name that starts at `begin`; a doubled quote stands for itself.
std::size_t quotedEnd(std::string_view sql, std::size_t begin) {
    const char quote = sql[begin];
    std::size_t i = begin + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

// When `sql` continues at `i` with blanks, LIKE in any letter case, blanks and `?`, the position
// after the `?`.
std::size_t likeParameterEnd(std::string_view sql, std::size_t i) {
    const std::size_t start = i;
    while (i < sql.size() && isBlank(sql[i])) ++i;
    if (i == start || sql.size() - i < 4) return 0;
    for (const char letter : std::string_view("like")) {
        if (std::tolower(static_cast<unsigned char>(sql[i])) != letter) return 0;
        ++i;
    }
    const std::size_t afterKeyword = i;
    while (i < sql.size() && isBlank(sql[i])) ++i;
    if (i == afterKeyword || i >= sql.size() || sql[i] != '?') return 0;
    return i + 1;
}

}  // namespace

std::string postgresStatement(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 16);
    int parameter = 0;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || isNameStart(c)) {
            std::size_t end = i + 1;
            if (c == '\'' || c == '"') {
                end = quotedEnd(sql, i);
            } else {
                while (end < sql.size() && isNamePart(sql[end])) ++end;
            }
            const std::string_view operand = sql.substr(i, end - i);
            const std::size_t likeEnd = c == '\'' ? 0 : likeParameterEnd(sql, end);
            if (likeEnd != 0) {
                ++parameter;
                out += "lower(";
                out += operand;
                out += "::text COLLATE \"C\") LIKE lower($";
                out += std::to_string(parameter);
                out += "::text COLLATE \"C\") ESCAPE ''";
                i = likeEnd;
            } else {
                out += operand;
                i = end;
            }
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const std::size_t end = sql.find('\n', i);
            const std::size_t stop = end == std::string_view::npos ? sql.size() : end;
            out += sql.substr(i, stop - i);
            i = stop;
        } else if (c == '?') {
            out += '$';
            out += std::to_string(++parameter);
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace db
