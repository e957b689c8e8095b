// pos_setup --verify's walk (journal::verify) over 1,000,000 journal records of four tills, each a sale of
// one bill line, in a pos.db, against a bare SHA-256 of the same bytes in the same run: each record's
// serialization and its line's stored texts, already in memory. The ratio is what reading the rows,
// reading the lines and checking the chain cost on top of hashing.

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/connection.h"
#include "journal/journal.h"
#include "journal/record.h"
#include "journal/verify.h"
#include "support/bench_support.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

constexpr int kTills = 4;

int recordCount() {
    const char* setting = std::getenv("POS_BENCH_JOURNAL_RECORDS");
    return setting && *setting ? std::atoi(setting) : 1'000'000;
}

// The bytes the check hashes, record after record: its serialization, then its line's texts.
struct Hashed {
    std::string bytes;
    std::vector<std::size_t> ends;  // the end of each piece in `bytes`
};

// The tills' sales, stored as the program stores them, with their chains worked out here.
Hashed fill(db::Connection& connection, int records) {
    Hashed hashed;
    db::Transaction transaction(connection, db::Transaction::Writing{});
    db::Statement line(
        connection,
        "insert into bill_items (id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
        "values (?,?,?,?,?,?,?)");
    db::Statement insert(
        connection,
        "insert into journal (till, seq, kind, at, uid, payment_id, total, tax_by_rate, lines, "
        "prev_hash, hash, version) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    std::vector<std::string> last(kTills, std::string(journal::kStartHash));
    for (int i = 0; i < records; ++i) {
        const std::int64_t id = i + 1;
        const std::string name = "Item " + std::to_string(i % 5000);
        const std::string amount = std::to_string(1 + i % 40) + ".50";
        line.execute({id, std::int64_t{20260301120000}, std::string("20260301"), name, std::string("1"),
                      amount, std::string("5")});
        std::string lineBytes;
        for (const std::string& text :
             {std::to_string(id), std::string("20260301120000"), std::string("20260301"), name,
              std::string("1"), amount, std::string("5")})
            journal::appendNetstring(lineBytes, text);

        journal::Record record;
        record.till = "Till " + std::to_string(i % kTills + 1);
        record.seq = i / kTills + 1;
        record.kind = std::string(journal::kSale);
        record.at = "2026-03-01 12:00:00";
        record.uid = "emp";
        record.paymentId = id;
        record.total = amount;
        record.taxByRate = "5.0:" + amount + ":0.05";
        record.lines = journal::formatSaleLines({{id}, journal::sha256Hex(lineBytes)});
        record.prevHash = last[static_cast<std::size_t>(i % kTills)];
        record.hash = journal::hashOf(record);
        last[static_cast<std::size_t>(i % kTills)] = record.hash;
        insert.execute({record.till, record.seq, record.kind, record.at, record.uid, *record.paymentId,
                        record.total, record.taxByRate, record.lines, record.prevHash, record.hash,
                        std::int64_t{journal::kVersion}});
        hashed.bytes += journal::serialize(record);
        hashed.ends.push_back(hashed.bytes.size());
        hashed.bytes += lineBytes;
        hashed.ends.push_back(hashed.bytes.size());
    }
    transaction.commit();
    return hashed;
}

double bareHashing(const Hashed& hashed) {
    const auto start = Clock::now();
    unsigned char digest[crypto_hash_sha256_BYTES];
    unsigned char mixed = 0;
    std::size_t from = 0;
    for (const std::size_t end : hashed.ends) {
        crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(hashed.bytes.data() + from),
                           end - from);
        mixed ^= digest[0];
        from = end;
    }
    benchmark::DoNotOptimize(mixed);
    return seconds(Clock::now() - start);
}

void BM_Verify(benchmark::State& state) {
    const int records = recordCount();
    bench::WorkDir dir;
    db::Connection setup(dir.database());
    setup.run("PRAGMA journal_mode=WAL");
    const Hashed hashed = fill(setup, records);
    double program = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        db::Connection connection(dir.database());
        const std::vector<journal::TillCheck> checks = journal::verify(connection);
        const double p = seconds(Clock::now() - start);
        long long checked = 0;
        for (const journal::TillCheck& check : checks) {
            if (!check.intact()) throw std::runtime_error(check.line());
            checked += check.records;
        }
        if (checked != records) throw std::runtime_error("checked " + std::to_string(checked) + " records");
        bare += bareHashing(hashed);
        program += p;
        state.SetIterationTime(p);
    }
    state.counters["records"] = records;
    state.counters["bare_s"] = bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_Verify)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
