#pragma once

// One record of a till's journal and the bytes its hash is computed over.
//
// Serialization, version 1. The hash of a record is the SHA-256 (libsodium's crypto_hash_sha256) of the
// concatenation of these fields, each written as a netstring, "<length>:<bytes>," with the length in
// decimal bytes, in this order:
//
//     "kestrova journal 1", till, seq, kind, at, uid, payment_id, total, tax_by_rate, lines, prev_hash
//
// seq and payment_id in decimal without leading zeros, payment_id empty when the record has none; the
// texts as stored, byte for byte. Every field carries its own length, so no two different records
// serialize alike, whatever their texts hold. `hash` and `prev_hash` are 64 lowercase hexadecimal digits;
// the first record of a till chains from kStartHash, 64 zeros. The version is stored with each record
// (`version`), so that a later serialization can be added beside this one and old records still verify.
//
// `lines` says what the record covers. For a `sale` (and a `refund`): the ids of its bill lines, joined
// by ",", then ";" and the line digest: the SHA-256, in hex, of each line's stored texts in that order,
// each line written as the netstrings of id, bill_no, bill_date, item_name, bill_qty, bill_amount and
// bill_tax (a NULL as an empty text). For a `z report`: "z=<number>", optionally followed by ";" and more.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace journal {

inline constexpr int kVersion = 1;
inline constexpr std::string_view kStartHash =
    "0000000000000000000000000000000000000000000000000000000000000000";

// The kinds a record can be of, as stored.
inline constexpr std::string_view kSale = "sale";
inline constexpr std::string_view kNoSale = "no sale";
inline constexpr std::string_view kXReport = "x report";
inline constexpr std::string_view kZReport = "z report";
inline constexpr std::string_view kVoid = "void";
inline constexpr std::string_view kAborted = "aborted";
inline constexpr std::string_view kCopy = "copy";
inline constexpr std::string_view kRefund = "refund";

// What a caller records; the journal gives it its place in the chain.
struct Entry {
    std::string till;
    std::string kind;
    std::string at;  // local time, "%Y-%m-%d %H:%M:%S"
    std::string uid;
    std::optional<std::int64_t> paymentId;
    std::string total;      // "%.2f", "0.00" where no money moves
    std::string taxByRate;  // see tax_by_rate.h; empty where no bill is involved
    std::string lines;
};

struct Record : Entry {
    std::int64_t id = 0;
    std::int64_t seq = 0;
    std::string prevHash;
    std::string hash;
    int version = kVersion;
};

// The bytes the hash of version 1 is computed over.
std::string serialize(const Record& record);
// Lowercase hex SHA-256 of the record's serialization.
std::string hashOf(const Record& record);
// Lowercase hex SHA-256 of any bytes.
std::string sha256Hex(std::string_view bytes);

// "<length>:<bytes>," appended to `out`.
void appendNetstring(std::string& out, std::string_view bytes);

// The `lines` of a sale: its line ids and the digest of their stored texts.
struct SaleLines {
    std::vector<std::int64_t> ids;
    std::string digest;
};
std::string formatSaleLines(const SaleLines& lines);
std::optional<SaleLines> parseSaleLines(std::string_view text);
// The `lines` of a Z report and the number read back from them.
std::string formatZLines(std::int64_t number);
std::optional<std::int64_t> parseZNumber(std::string_view text);

}  // namespace journal
