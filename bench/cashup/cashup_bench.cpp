// The Cash Up screen opening over a period of 10,000 bills among 1,000,000 payment rows of four
// tills (the screen built, the tills, the period's sums and the past counts read, the window drawn),
// against opening the database and running a bare query of the same sums: the period's rows of the
// till grouped by method, their totals added as cents by SQLite. With the set-up's index on
// bill_payment (till, id), and without it.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cashup/cashup.h"
#include "support/bare_sqlite.h"
#include "support/bench_support.h"
#include "ui/context.h"
#include "ui/record_grid.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using bench::check;
using bench::openBare;

constexpr int kRows = 1'000'000;
constexpr int kTills = 4;
constexpr int kPeriod = 10'000;  // bills of Till 1 since its last count
constexpr int kCounts = 300;     // its past counts

// Payments of four tills in turn; Till 1 was last counted before its last 10,000.
void fill(const std::string& file) {
    sqlite3* db = openBare(file);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(
              db,
              "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,"
              "change) values (25265031,'20261225',?,?,'emp',?,?,'','')",
              -1, &insert, nullptr),
          db);
    const char* methods[] = {"Cash", "Visa Card", "Master Card", "Cash"};
    for (int i = 0; i < kRows; ++i) {
        const std::string till = "Till " + std::to_string(i % kTills + 1);
        const std::string total = std::to_string(i % 97 + 1) + "." + std::to_string(10 + i % 90);
        // Drawers opened without a sale before the period only, so that it holds exactly its bills.
        const bool noSale = i < kRows / 2 && i % 50 == 0;
        const char* method = noSale ? "No Sale" : methods[(i / kTills) % 4];
        sqlite3_bind_text(insert, 1, "2026-12-25 14:30:05", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, till.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, method, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 4, noSale ? "0.00" : total.c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // Till 1's rows are the ids 1, 5, 9, ...: its last count ends where its last 10,000 begin.
    const long long lastCounted = kRows - static_cast<long long>(kPeriod) * kTills - kTills + 1;
    for (int c = 1; c <= kCounts; ++c) {
        const std::string sql =
            "insert into cash_count "
            "(till,closed_at,uid,number,opening_float,expected,counted,difference,from_id,"
            "to_id) values ('Till 1','2026-12-24 18:00:00','admin'," +
            std::to_string(c) + ",'50.00','1000.00','1000.00','0.00',1," +
            std::to_string(c == kCounts ? lastCounted : c) + ")";
        check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

void BM_CashUpOpening(benchmark::State& state) {
    bench::WorkDir dir;
    fill(dir.database());
    const bool indexed = state.range(0) != 0;
    if (!indexed) {
        sqlite3* db = openBare(dir.database());
        check(sqlite3_exec(db, "DROP INDEX bill_payment_till_id", nullptr, nullptr, nullptr), db);
        sqlite3_close(db);
    }
    ui::ScriptedContext seams;
    QWidget root;
    double program = 0, bare = 0;
    long long bills = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto* window = new QWidget(&root, Qt::Window);
        new cashupClass(window, seams.context());
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("window not shown");
        QCoreApplication::processEvents();
        const double p = seconds(Clock::now() - start);
        if (!seams.dialogs.boxes().empty()) throw std::runtime_error(seams.dialogs.lastText().toStdString());
        bills = window->findChild<ui::RecordGrid*>(QStringLiteral("summaryTable"))->cell(4, 1).toLongLong();
        delete window;

        start = Clock::now();
        sqlite3* db = openBare(dir.database());
        sqlite3_stmt* last = nullptr;
        check(sqlite3_prepare_v2(db, "select to_id from cash_count where till = ? order by id desc limit 1",
                                 -1, &last, nullptr),
              db);
        sqlite3_bind_text(last, 1, "Till 1", -1, SQLITE_STATIC);
        check(sqlite3_step(last), db);
        const sqlite3_int64 after = sqlite3_column_int64(last, 0);
        sqlite3_finalize(last);
        sqlite3_stmt* sums = nullptr;
        check(sqlite3_prepare_v2(db,
                                 "select method, count(*), sum(cast(replace(total,'.','') as integer)) from "
                                 "bill_payment where till = ? and id > ? group by method",
                                 -1, &sums, nullptr),
              db);
        sqlite3_bind_text(sums, 1, "Till 1", -1, SQLITE_STATIC);
        sqlite3_bind_int64(sums, 2, after);
        long long counted = 0;
        int rc;
        while ((rc = sqlite3_step(sums)) == SQLITE_ROW) counted += sqlite3_column_int64(sums, 1);
        check(rc, db);
        sqlite3_finalize(sums);
        sqlite3_close(db);
        bare += seconds(Clock::now() - start);
        program += p;
        state.SetIterationTime(p);
        if (counted != kPeriod) throw std::runtime_error("the bare query found " + std::to_string(counted));
    }
    state.counters["bare_ms"] = 1e3 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
    state.counters["bills"] = static_cast<double>(bills);
}
BENCHMARK(BM_CashUpOpening)
    ->ArgName("indexed")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
