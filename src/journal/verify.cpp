#include "journal/verify.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "journal/journal.h"
#include "journal/record.h"

namespace journal {
namespace {

constexpr const char* kRecords =
    "select id, till, seq, kind, at, uid, payment_id, total, tax_by_rate, lines, prev_hash, hash, version "
    "from journal";
// Sales whose lines are read together, in one statement per few hundred ids.
constexpr std::size_t kSalesPerBatch = 2000;

std::int64_t integerAt(const db::Query& query, int column) {
    const std::string_view digits = query.text(column);
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

Record recordAt(const db::Query& query) {
    Record record;
    record.id = integerAt(query, 0);
    record.till = std::string(query.text(1));
    record.seq = integerAt(query, 2);
    record.kind = std::string(query.text(3));
    record.at = std::string(query.text(4));
    record.uid = std::string(query.text(5));
    if (!query.isNull(6)) record.paymentId = integerAt(query, 6);
    record.total = std::string(query.text(7));
    record.taxByRate = std::string(query.text(8));
    record.lines = std::string(query.text(9));
    record.prevHash = std::string(query.text(10));
    record.hash = std::string(query.text(11));
    record.version = static_cast<int>(integerAt(query, 12));
    return record;
}

std::string named(const Record& record) {
    return "record seq " + std::to_string(record.seq) + " (id " + std::to_string(record.id) + "): ";
}

struct TillState {
    TillCheck check;
    std::int64_t expectedSeq = 1;
    std::string lastHash = std::string(kStartHash);
    std::string lastAt;
    std::optional<std::int64_t> lastZ;
    bool broken = false;  // the chain checks stop at the first fault
    long long faultAt = std::numeric_limits<long long>::max();

    // Keeps the fault of the earliest record: the line checks of a batch come after later records.
    void fail(long long position, std::string fault) {
        broken = true;
        if (position >= faultAt) return;
        faultAt = position;
        check.fault = std::move(fault);
    }
};

struct PendingSale {
    std::size_t till;
    long long position;
    std::string name;
    SaleLines lines;
    std::optional<std::int64_t> paymentId;
    std::string total;
};

// The totals of the payment rows among `ids`, by id, a few hundred a statement.
std::map<std::int64_t, std::string> paymentTotals(db::Connection& connection,
                                                  const std::vector<std::int64_t>& ids) {
    std::map<std::int64_t, std::string> totals;
    for (std::size_t from = 0; from < ids.size(); from += 500) {
        const std::size_t to = std::min(ids.size(), from + 500);
        std::string sql = "select id, total from bill_payment where id in (";
        db::Params params;
        for (std::size_t i = from; i < to; ++i) {
            sql += i == from ? "?" : ",?";
            params.emplace_back(ids[i]);
        }
        db::Query query(connection, sql + ")", params);
        while (query.step()) {
            std::int64_t id = 0;
            const std::string_view text = query.text(0);
            std::from_chars(text.data(), text.data() + text.size(), id);
            totals.emplace(id, std::string(query.text(1)));
        }
    }
    return totals;
}

void checkLines(db::Connection& connection, std::vector<TillState>& tills,
                std::vector<PendingSale>& pending) {
    std::vector<std::int64_t> ids;
    for (const PendingSale& sale : pending)
        ids.insert(ids.end(), sale.lines.ids.begin(), sale.lines.ids.end());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const std::map<std::int64_t, std::string> stored = storedLines(connection, ids);
    std::vector<std::int64_t> payments;
    for (const PendingSale& sale : pending)
        if (sale.paymentId) payments.push_back(*sale.paymentId);
    const std::map<std::int64_t, std::string> paid = paymentTotals(connection, payments);
    for (const PendingSale& sale : pending) {
        if (sale.paymentId) {
            const auto row = paid.find(*sale.paymentId);
            if (row == paid.end()) {
                tills[sale.till].fail(sale.position, sale.name + "its payment " +
                                                         std::to_string(*sale.paymentId) + " is missing");
                continue;
            }
            if (row->second != sale.total) {
                tills[sale.till].fail(sale.position, sale.name + "its total " + sale.total +
                                                         " is not its payment's, " + row->second);
                continue;
            }
        }
        const auto digest = digestOf(sale.lines.ids, stored);
        if (digest && *digest == sale.lines.digest) continue;
        std::string fault = sale.name + "its bill's stored lines no longer match their digest";
        for (const std::int64_t id : sale.lines.ids)
            if (!stored.contains(id)) {
                fault = sale.name + "its bill line " + std::to_string(id) + " is missing";
                break;
            }
        tills[sale.till].fail(sale.position, std::move(fault));
    }
    pending.clear();
}

void checkRecord(const Record& record, TillState& till, std::size_t tillIndex,
                 std::vector<PendingSale>& pending) {
    const long long position = till.check.records++;
    if (till.broken) return;
    const std::string name = named(record);
    if (record.seq < till.expectedSeq)
        return till.fail(position, name + "seq " + std::to_string(record.seq) + " is repeated");
    if (record.seq > till.expectedSeq) {
        std::string gap = std::to_string(till.expectedSeq);
        if (record.seq > till.expectedSeq + 1) gap += " to " + std::to_string(record.seq - 1);
        return till.fail(position, name + "seq " + gap + " missing before it");
    }
    if (record.version != kVersion)
        return till.fail(position,
                         name + "serialization version " + std::to_string(record.version) + " unknown");
    if (hashOf(record) != record.hash)
        return till.fail(position, name + "its hash does not match its fields");
    if (record.prevHash != till.lastHash)
        return till.fail(position, name + "it does not chain from the record before it");
    if (record.at < till.lastAt)
        return till.fail(position, name + "its time " + record.at +
                                       " is earlier than the record before it (" + till.lastAt + ")");
    if (record.kind == kZReport) {
        const auto number = parseZNumber(record.lines);
        if (!number) return till.fail(position, name + "its Z number cannot be read");
        if (till.lastZ && *number != *till.lastZ + 1)
            return till.fail(position, name + "Z number " + std::to_string(*number) +
                                           " is not one more than the last, " + std::to_string(*till.lastZ));
        till.lastZ = number;
    }
    if (record.kind == kSale || record.kind == kRefund) {
        auto lines = parseSaleLines(record.lines);
        if (!lines) return till.fail(position, name + "its bill lines cannot be read");
        pending.push_back({tillIndex, position, name, std::move(*lines), record.paymentId, record.total});
    }
    till.expectedSeq = record.seq + 1;
    till.lastHash = record.hash;
    till.lastAt = record.at;
}

}  // namespace

std::string TillCheck::line() const {
    if (!intact()) return "till " + till + ": " + fault;
    return "till " + till + ": " + std::to_string(records) + " records, chain intact";
}

std::vector<TillCheck> verify(db::Connection& connection, const std::optional<std::string>& till) {
    db::Transaction snapshot(connection, db::Transaction::Snapshot{});
    if (!present(connection)) throw db::Error("the database has no journal table");
    std::vector<TillState> tills;
    std::vector<PendingSale> pending;
    {
        db::Params params;
        if (till) params.emplace_back(*till);
        db::Query query(connection,
                        std::string(kRecords) + (till ? " where till = ?" : "") + " order by till, seq, id",
                        params);
        while (query.step()) {
            const Record record = recordAt(query);
            if (tills.empty() || tills.back().check.till != record.till) {
                tills.emplace_back();
                tills.back().check.till = record.till;
            }
            checkRecord(record, tills.back(), tills.size() - 1, pending);
            if (pending.size() >= kSalesPerBatch) checkLines(connection, tills, pending);
        }
    }
    checkLines(connection, tills, pending);
    snapshot.commit();
    std::vector<TillCheck> checks;
    for (TillState& state : tills) checks.push_back(std::move(state.check));
    if (till && checks.empty()) checks.push_back({*till, 0, {}});
    return checks;
}

}  // namespace journal
