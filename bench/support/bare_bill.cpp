#include "support/bare_bill.h"

#include <sodium.h>

#include <array>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include "journal/record.h"
#include "journal/verify.h"

namespace bench {
namespace {

void netstring(std::string& out, std::string_view bytes) {
    out += std::to_string(bytes.size());
    out += ':';
    out += bytes;
    out += ',';
}

std::string hex(const std::array<unsigned char, crypto_hash_sha256_BYTES>& digest) {
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> text{};
    sodium_bin2hex(text.data(), text.size(), digest.data(), digest.size());
    return {text.data(), crypto_hash_sha256_BYTES * 2};
}

}  // namespace

BareBill BareBill::lastSaved(const db::Settings& database) {
    db::Connection connection(database);
    const auto record = connection.fetchFirst(
        "select payment_id, tax_by_rate, lines from journal where kind = 'sale' order by id desc limit 1");
    if (!record) throw std::runtime_error("the program saved no sale");
    const auto payment = connection.fetchFirst(
        "select bill_no, bill_date, till, uid, method, total, tendered, change from bill_payment where id = "
        "?",
        {(*record)[0].integer});
    if (!payment) throw std::runtime_error("the program's sale has no payment");
    BareBill bill;
    const db::Row& p = *payment;
    bill.billNo = p[0].display();
    bill.billDate = p[1].display();
    bill.till = p[2].display();
    bill.uid = p[3].display();
    bill.method = p[4].display();
    bill.total = p[5].display();
    bill.tendered = p[6].display();
    bill.change = p[7].display();
    bill.taxByRate = (*record)[1].display();
    // The lines the record lists (other bills may share the number, which the time gives).
    const auto sale = journal::parseSaleLines((*record)[2].text);
    if (!sale || sale->ids.empty()) throw std::runtime_error("the program's sale lists no lines");
    std::vector<db::Row> lines;
    for (const std::int64_t id : sale->ids)
        lines.push_back(*connection.fetchFirst(
            "select item_name, bill_qty, bill_amount, bill_tax from bill_items where id = ?", {id}));
    for (const db::Row& line : lines) bill.items.push_back(line[0].display());
    bill.qty = lines.back()[1].display();
    bill.amount = lines.back()[2].display();
    bill.rate = lines.back()[3].display();
    return bill;
}

std::string bareLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

std::string bareSaleLines(const BareBill& bill, const std::vector<std::int64_t>& lineIds) {
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::string ids;
    std::string line;
    for (std::size_t i = 0; i < lineIds.size(); ++i) {
        const std::string id = std::to_string(lineIds[i]);
        if (i) ids += ',';
        ids += id;
        line.clear();
        for (const std::string* cell :
             {&id, &bill.billNo, &bill.billDate, &bill.items[i], &bill.qty, &bill.amount, &bill.rate})
            netstring(line, *cell);
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(line.data()), line.size());
    }
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256_final(&state, digest.data());
    return ids + ';' + hex(digest);
}

std::string bareRecordHash(const BareBill& bill, std::int64_t seq, const std::string& at,
                           std::int64_t paymentId, const std::string& lines, const std::string& prevHash) {
    const std::string tag = "kestrova journal 1";
    const std::string kind = "sale";
    const std::string seqText = std::to_string(seq);
    const std::string paymentText = std::to_string(paymentId);
    std::string bytes;
    bytes.reserve(256 + lines.size() + bill.taxByRate.size());
    for (const std::string* field : {&tag, &bill.till, &seqText, &kind, &at, &bill.uid, &paymentText,
                                     &bill.total, &bill.taxByRate, &lines, &prevHash})
        netstring(bytes, *field);
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return hex(digest);
}

std::string bareJournalFault(const db::Settings& database, const std::string& till,
                             std::optional<long long> records) {
    db::Connection connection(database);
    const auto checks = journal::verify(connection, till);
    if (checks.size() != 1) return "the journal has no chain of " + till;
    if (!checks.front().intact()) return checks.front().line();
    if (records && checks.front().records != *records)
        return "the journal of " + till + " holds " + std::to_string(checks.front().records) +
               " records, not " + std::to_string(*records);
    return {};
}

}  // namespace bench
