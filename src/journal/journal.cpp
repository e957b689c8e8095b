#include "journal/journal.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "db/journal_schema.h"
#include "db/schema.h"

namespace journal {
namespace {

constexpr const char* kLastOfTill = "select seq, hash from journal where till = ? order by seq desc limit 1";
constexpr const char* kInsert =
    "insert into journal (till, seq, kind, at, uid, payment_id, total, tax_by_rate, lines, prev_hash, hash, "
    "version) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning id";
constexpr const char* kByReceipt =
    "select id, till, seq, kind, at, uid, payment_id, total, tax_by_rate, lines, prev_hash, hash, version "
    "from journal where till = ? and seq = ?";
constexpr const char* kLinesById =
    "select id, bill_no, bill_date, item_name, bill_qty, bill_amount, bill_tax from bill_items where id in ";
// Ids asked for in one statement: well inside both engines' limits on bound parameters.
constexpr std::size_t kIdsPerStatement = 500;

// The digest of what `state` was given, in lowercase hex.
std::string hexOf(crypto_hash_sha256_state& state) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256_final(&state, digest.data());
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data(), crypto_hash_sha256_BYTES * 2);
}

// The key of a till's lock on its chain (db::serialise).
std::string lockKey(const std::string& till) { return "journal " + till; }

}  // namespace

bool present(db::Connection& connection) { return db::hasTable(connection, "journal"); }

bool presentAndLocked(db::Connection& connection, const std::string& till) {
    return db::serialiseWhereTable(connection, lockKey(till), "journal");
}

Record append(db::Connection& connection, const Entry& entry) {
    db::serialise(connection, lockKey(entry.till));
    return append(connection, entry, Locked{});
}

Record append(db::Connection& connection, const Entry& entry, Locked /*taken*/) {
    Record record;
    static_cast<Entry&>(record) = entry;
    record.version = kVersion;
    if (const auto last = connection.fetchFirst(kLastOfTill, {entry.till})) {
        record.seq = (*last)[0].integer + 1;
        record.prevHash = (*last)[1].text;
    } else {
        record.seq = 1;
        record.prevHash = std::string(kStartHash);
    }
    record.hash = hashOf(record);
    const db::Param payment = record.paymentId ? db::Param(*record.paymentId) : db::Param(nullptr);
    const auto inserted =
        connection.fetchFirst(kInsert, {record.till, record.seq, record.kind, record.at, record.uid, payment,
                                        record.total, record.taxByRate, record.lines, record.prevHash,
                                        record.hash, static_cast<std::int64_t>(record.version)});
    if (!inserted) throw db::Error("the journal record was not stored");
    record.id = (*inserted)[0].integer;
    return record;
}

std::map<std::int64_t, std::string> storedLines(db::Connection& connection,
                                                const std::vector<std::int64_t>& lineIds) {
    std::map<std::int64_t, std::string> stored;
    for (std::size_t from = 0; from < lineIds.size(); from += kIdsPerStatement) {
        const std::size_t to = std::min(lineIds.size(), from + kIdsPerStatement);
        std::string marks = "(";
        db::Params ids;
        for (std::size_t i = from; i < to; ++i) {
            marks += i == from ? "?" : ",?";
            ids.emplace_back(lineIds[i]);
        }
        marks += ")";
        db::Query query(connection, std::string(kLinesById) + marks, ids);
        while (query.step()) {
            std::string bytes;
            for (int column = 0; column < 7; ++column) appendNetstring(bytes, query.text(column));
            std::int64_t id = 0;
            const std::string_view idText = query.text(0);
            std::from_chars(idText.data(), idText.data() + idText.size(), id);
            stored.emplace(id, std::move(bytes));
        }
    }
    return stored;
}

std::optional<std::string> digestOf(const std::vector<std::int64_t>& lineIds,
                                    const std::map<std::int64_t, std::string>& stored) {
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    for (const std::int64_t id : lineIds) {
        const auto line = stored.find(id);
        if (line == stored.end()) return std::nullopt;
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(line->second.data()),
                                  line->second.size());
    }
    return hexOf(state);
}

std::string saleLines(db::Connection& connection, const std::vector<std::int64_t>& lineIds) {
    const auto digest = digestOf(lineIds, storedLines(connection, lineIds));
    if (!digest) throw db::Error("a bill line of the journal record is not stored");
    return formatSaleLines({lineIds, *digest});
}

std::string saleLines(const std::vector<InsertedLine>& lines) {
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    SaleLines sale;
    sale.ids.reserve(lines.size());
    std::string bytes;
    for (const InsertedLine& line : lines) {
        sale.ids.push_back(line.id);
        bytes.clear();
        appendNetstring(bytes, std::to_string(line.id));
        appendNetstring(bytes, std::to_string(line.billNo));
        for (const std::string_view text : {line.billDate, line.item, line.qty, line.amount, line.tax})
            appendNetstring(bytes, text);
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    sale.digest = hexOf(state);
    return formatSaleLines(sale);
}

std::optional<Record> findByReceipt(db::Connection& connection, const ReceiptNumber& number) {
    const auto row = connection.fetchFirst(kByReceipt, {number.till, number.seq});
    if (!row) return std::nullopt;
    const db::Row& r = *row;
    Record record;
    record.id = r[0].integer;
    record.till = r[1].text;
    record.seq = r[2].integer;
    record.kind = r[3].text;
    record.at = r[4].text;
    record.uid = r[5].text;
    if (!r[6].isNull()) record.paymentId = r[6].integer;
    record.total = r[7].text;
    record.taxByRate = r[8].text;
    record.lines = r[9].text;
    record.prevHash = r[10].text;
    record.hash = r[11].text;
    record.version = static_cast<int>(r[12].integer);
    return record;
}

std::optional<SaleBill> findSale(db::Connection& connection, const ReceiptNumber& number) {
    auto record = findByReceipt(connection, number);
    if (!record || (record->kind != kSale && record->kind != kRefund)) return std::nullopt;
    const auto lines = parseSaleLines(record->lines);
    if (!lines) throw db::Error("the journal record " + number.text() + " lists no bill lines");
    SaleBill bill{*record, lines->ids, record->paymentId};
    return bill;
}

}  // namespace journal
