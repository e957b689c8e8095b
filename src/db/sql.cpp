#include "db/sql.h"

#include <cctype>
#include <stdexcept>

namespace db {
namespace {

bool isNameStart(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalpha(byte) || c == '_' || byte >= 0x80;
}
bool isNamePart(char c) { return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '$'; }

bool isPlainName(std::string_view name) {
    if (name.empty() || !isNameStart(name.front())) return false;
    for (const char c : name)
        if (!isNamePart(c) || c == '$') return false;
    return true;
}

bool sameWord(std::string_view word, std::string_view lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(word[i])) != lower[i]) return false;
    return true;
}

[[noreturn]] void refuse(std::string_view what, std::string_view sql) {
    throw std::invalid_argument(std::string(what) + " in the statement \"" + std::string(sql) + "\"");
}

// The end of the quoted text or name that starts at `begin`; a doubled quote stands for itself.
std::size_t quotedEnd(std::string_view sql, std::size_t begin) {
    const char quote = sql[begin];
    std::size_t i = begin + 1;
    while (i < sql.size()) {
        if (sql[i] != quote) {
            ++i;
        } else if (i + 1 < sql.size() && sql[i + 1] == quote) {
            i += 2;
        } else {
            return i + 1;
        }
    }
    return sql.size();
}

// The end of the block comment that starts at `begin`, after its "*/".
std::size_t commentEnd(std::string_view sql, std::size_t begin) {
    const std::size_t close = sql.find("*/", begin + 2);
    const std::size_t end = close == std::string_view::npos ? sql.size() : close + 2;
    if (sql.substr(begin + 2, end - begin - 2).find("/*") != std::string_view::npos)
        refuse("a comment inside a comment, which only PostgreSQL nests,", sql);
    return end;
}

class Writer {
  public:
    explicit Writer(Engine engine) : m_engine(engine) {}

    void parameter() {
        if (m_engine == Engine::SQLite) {
            m_out += '?';
        } else {
            m_out += '$';
            m_out += std::to_string(++m_parameters);
        }
    }

    void text(std::string_view sql) {
        std::size_t i = 0;
        while (i < sql.size()) {
            const char c = sql[i];
            const char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
            std::size_t end = i + 1;
            if (c == '\'' || c == '"') {
                end = quotedEnd(sql, i);
            } else if (c == '-' && next == '-') {
                end = sql.find('\n', i);
                if (end == std::string_view::npos) end = sql.size();
            } else if (c == '/' && next == '*') {
                end = commentEnd(sql, i);
            } else if (c == '?') {
                if (std::isdigit(static_cast<unsigned char>(next))) refuse("a numbered parameter", sql);
                parameter();
                i = end;
                continue;
            } else if (c == '$') {
                refuse("a parameter other than ?", sql);
            } else if (isNameStart(c)) {
                while (end < sql.size() && isNamePart(sql[end])) ++end;
                if (sameWord(sql.substr(i, end - i), "like"))
                    refuse("a LIKE written out (db::like writes it)", sql);
            }
            m_out += sql.substr(i, end - i);
            i = end;
        }
    }

    void like(std::string_view column) {
        if (m_engine == Engine::SQLite) {
            m_out += '(';
            m_out += column;
            m_out += " LIKE ";
            parameter();
            m_out += ')';
            return;
        }
        // PostgreSQL's LIKE is case-sensitive and ILIKE folds every alphabet; lower() under the "C"
        // collation folds A to Z only. ESCAPE '' leaves the backslash a plain character.
        m_out += "(lower(";
        m_out += column;
        m_out += "::text COLLATE \"C\") LIKE lower(";
        parameter();
        m_out += "::text COLLATE \"C\") ESCAPE '')";
    }

    void append(std::string_view text) { m_out += text; }
    std::string take() { return std::move(m_out); }

  private:
    Engine m_engine;
    std::string m_out;
    int m_parameters = 0;
};

}  // namespace

Sql::Sql(const char* text) : Sql(std::string_view(text)) {}
Sql::Sql(std::string_view text) : Sql(Kind::Text, std::string(text)) {}
Sql::Sql(const std::string& text) : Sql(Kind::Text, text) {}
Sql::Sql(Kind kind, std::string text) { m_pieces.push_back({kind, std::move(text)}); }

Sql& Sql::operator+=(const Sql& more) {
    m_pieces.insert(m_pieces.end(), more.m_pieces.begin(), more.m_pieces.end());
    return *this;
}

std::string Sql::text(Engine engine) const {
    Writer out(engine);
    for (const Piece& piece : m_pieces) {
        switch (piece.kind) {
            case Kind::Text:
                out.text(piece.text);
                break;
            case Kind::Table:
                out.append(piece.text);
                break;
            case Kind::Like:
                out.like(piece.text);
                break;
        }
    }
    return out.take();
}

Sql table(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return Sql(Sql::Kind::Table, std::move(quoted));
}

Sql like(std::string_view column) {
    const std::size_t dot = column.find('.');
    const bool plain = dot == std::string_view::npos
                           ? isPlainName(column)
                           : isPlainName(column.substr(0, dot)) && isPlainName(column.substr(dot + 1));
    if (!plain)
        throw std::invalid_argument("db::like takes a column's name, not \"" + std::string(column) + "\"");
    return Sql(Sql::Kind::Like, std::string(column));
}

Sql insertionOrder() { return Sql("rowid"); }

}  // namespace db
