#include "journal/record.h"

#include <sodium.h>

#include <array>
#include <charconv>

namespace journal {
namespace {

constexpr std::string_view kFormatTag = "kestrova journal 1";

std::optional<std::int64_t> readId(std::string_view digits) {
    if (digits.empty() || digits.size() > 18 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

void appendNetstring(std::string& out, std::string_view bytes) {
    out += std::to_string(bytes.size());
    out += ':';
    out += bytes;
    out += ',';
}

std::string serialize(const Record& record) {
    std::string out;
    out.reserve(256 + record.lines.size() + record.taxByRate.size());
    appendNetstring(out, kFormatTag);
    appendNetstring(out, record.till);
    appendNetstring(out, std::to_string(record.seq));
    appendNetstring(out, record.kind);
    appendNetstring(out, record.at);
    appendNetstring(out, record.uid);
    appendNetstring(out, record.paymentId ? std::to_string(*record.paymentId) : std::string());
    appendNetstring(out, record.total);
    appendNetstring(out, record.taxByRate);
    appendNetstring(out, record.lines);
    appendNetstring(out, record.prevHash);
    return out;
}

std::string sha256Hex(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return {hex.data(), crypto_hash_sha256_BYTES * 2};
}

std::string hashOf(const Record& record) { return sha256Hex(serialize(record)); }

std::string formatSaleLines(const SaleLines& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.ids.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(lines.ids[i]);
    }
    text += ';';
    text += lines.digest;
    return text;
}

std::optional<SaleLines> parseSaleLines(std::string_view text) {
    const std::size_t semicolon = text.rfind(';');
    if (semicolon == std::string_view::npos) return std::nullopt;
    SaleLines lines;
    lines.digest = std::string(text.substr(semicolon + 1));
    std::string_view ids = text.substr(0, semicolon);
    while (!ids.empty()) {
        const std::size_t comma = ids.find(',');
        const auto id = readId(ids.substr(0, comma));
        if (!id) return std::nullopt;
        lines.ids.push_back(*id);
        ids = comma == std::string_view::npos ? std::string_view() : ids.substr(comma + 1);
    }
    return lines;
}

std::string formatZLines(std::int64_t number) { return "z=" + std::to_string(number); }

std::optional<std::int64_t> parseZNumber(std::string_view text) {
    if (!text.starts_with("z=")) return std::nullopt;
    text.remove_prefix(2);
    return readId(text.substr(0, text.find(';')));
}

}  // namespace journal
