// The Cash Up screen opening over a period of 10,000 bills among 1,000,000 payment rows of four
// tills (the screen built, the tills, the period's sums and the past counts read, the window drawn),
// against the same work done bare: the same reads with the engine's C library (the tills, the last
// count, the period's sums by method added as integer cents by the engine, its first and last
// times, the 300 past counts) and a plain Qt window with the same widgets at their places showing
// them. On SQLite with the set-up's index on bill_payment (till, id) and without it; on the
// PostgreSQL server that POS_BENCH_SERVER names (a schema of its own, dropped at the end).

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cashup/cashup.h"
#include "db/connection.h"
#include "db/schema.h"
#include "support/bare_sqlite.h"
#include "support/bare_window.h"
#include "support/bench_support.h"
#include "ui/context.h"
#include "ui/record_grid.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
using bench::fail;

constexpr int kRows = 1'000'000;
constexpr int kTills = 4;
constexpr int kPeriod = 10'000;  // bills of Till 1 since its last count
constexpr int kCounts = 300;     // its past counts
// Till 1's rows are the ids 1, 5, 9, ...: its last count ends where its last 10,000 begin.
constexpr long long kLastCounted = kRows - static_cast<long long>(kPeriod) * kTills - kTills + 1;

// Payments of four tills in turn (ids from 1); drawers opened without a sale only before the period,
// so that it holds exactly its bills; Till 1's past counts, the last one ending before the period.
const std::string kFill =
    "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
    "select 25265031,'20261225','2026-12-25 14:30:05','Till ' || (i % 4 + 1),'emp',"
    "case when i < " +
    std::to_string(kRows / 2) +
    " and i % 50 = 0 then 'No Sale' else "
    "case (i / 4) % 4 when 1 then 'Visa Card' when 2 then 'Master Card' else 'Cash' end end,"
    "case when i < " +
    std::to_string(kRows / 2) +
    " and i % 50 = 0 then '0.00' else "
    "(i % 97 + 1) || '.' || (10 + i % 90) end,'','' from series;"
    "insert into cash_count (till,closed_at,uid,number,opening_float,expected,counted,difference,from_id,"
    "to_id) select 'Till 1','2026-12-24 18:00:00','admin',c,'50.00','1000.00','1000.00','0.00',1,"
    "case when c = " +
    std::to_string(kCounts) + " then " + std::to_string(kLastCounted) + " else c end from counts";

void fillSqlite(const std::string& file) {
    sqlite3* db = bench::openBare(file);
    const std::string sql =
        "BEGIN; create temp table series as with recursive s(i) as (select 0 union all "
        "select i + 1 from s where i < " +
        std::to_string(kRows - 1) +
        ") select i from s; create temp table counts as with recursive s(c) as (select 1 "
        "union all select c + 1 from s where c < " +
        std::to_string(kCounts) + ") select c from s;" + kFill + "; COMMIT";
    bench::check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

using Rows = std::vector<std::vector<std::string>>;

// The bare reads, one statement text for each engine.
struct Read {
    const char* sqlite;
    const char* postgres;
};
const Read kTillsRead{
    "with recursive t(till) as (select min(till) from bill_payment union all select (select min(till) from "
    "bill_payment where till > t.till) from t where t.till is not null) select till from t where till is not "
    "null",
    nullptr};
const Read kLastCountRead{
    "select to_id,opening_float from cash_count where till = ? order by id desc limit 1",
    "select to_id,opening_float from cash_count where till = $1 order by id desc limit 1"};
const Read kSumsRead{
    "select method,count(*),sum(cast(replace(total,'.','') as integer)) from bill_payment where till = ? and "
    "id > ? group by method",
    "select method,count(*),sum(replace(total,'.','')::bigint) from bill_payment where till = $1 and id > $2 "
    "group by method"};
const Read kFirstRead{"select saved_at from bill_payment where till = ? and id > ? order by id limit 1",
                      "select saved_at from bill_payment where till = $1 and id > $2 order by id limit 1"};
const Read kLastRead{
    "select saved_at from bill_payment where till = ? and id > ? order by id desc limit 1",
    "select saved_at from bill_payment where till = $1 and id > $2 order by id desc limit 1"};
const Read kCountsRead{
    "select number,closed_at,uid,expected,counted,difference from cash_count where till = ? order by id desc",
    "select number,closed_at,uid,expected,counted,difference from cash_count where till = $1 order by id "
    "desc"};

// One bare connection of either engine.
class Bare {
  public:
    explicit Bare(const db::Settings& settings) {
        if (settings.engine() == db::Engine::SQLite) {
            m_sqlite = bench::openBare(settings.file);
            return;
        }
        m_server = PQconnectdb(settings.server.c_str());
        if (PQstatus(m_server) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(m_server));
    }
    ~Bare() {
        if (m_sqlite) sqlite3_close(m_sqlite);
        if (m_server) PQfinish(m_server);
    }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;

    Rows rows(const Read& read, const std::vector<std::string>& params) {
        Rows rows;
        if (m_sqlite) {
            sqlite3_stmt* statement = nullptr;
            bench::check(sqlite3_prepare_v2(m_sqlite, read.sqlite, -1, &statement, nullptr), m_sqlite);
            for (std::size_t p = 0; p < params.size(); ++p)
                sqlite3_bind_text(statement, static_cast<int>(p + 1), params[p].c_str(), -1, SQLITE_STATIC);
            int rc;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
                auto& row = rows.emplace_back();
                for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    row.emplace_back(text ? text : "");
                }
            }
            sqlite3_finalize(statement);
            bench::check(rc, m_sqlite);
            return rows;
        }
        std::vector<const char*> values;
        for (const std::string& param : params) values.push_back(param.c_str());
        PGresult* result =
            PQexecParams(m_server, read.postgres ? read.postgres : read.sqlite,
                         static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_TUPLES_OK) {
            const std::string message = PQresultErrorMessage(result);
            PQclear(result);
            throw std::runtime_error(message);
        }
        for (int r = 0; r < PQntuples(result); ++r) {
            auto& row = rows.emplace_back();
            for (int c = 0; c < PQnfields(result); ++c) row.emplace_back(PQgetvalue(result, r, c));
        }
        PQclear(result);
        return rows;
    }

  private:
    sqlite3* m_sqlite = nullptr;
    PGconn* m_server = nullptr;
};

// The same reads as the screen's, bare; the bills found are the period's count of the sums.
bench::BareCashUp readBare(const db::Settings& settings, long long& bills) {
    Bare bare(settings);
    bench::BareCashUp shown;
    for (const auto& row : bare.rows(kTillsRead, {})) shown.tills << QString::fromStdString(row[0]);
    const Rows last = bare.rows(kLastCountRead, {"Till 1"});
    const std::string after = last.empty() ? "0" : last[0][0];
    shown.openingFloat = last.empty() ? QStringLiteral("0.00") : QString::fromStdString(last[0][1]);
    bills = 0;
    for (const auto& row : bare.rows(kSumsRead, {"Till 1", after})) {
        shown.summary.push_back(
            {QString::fromStdString(row[0]), QString::fromStdString(row[1]), QString::fromStdString(row[2])});
        if (row[0] != "No Sale") bills += std::stoll(row[1]);
    }
    const Rows first = bare.rows(kFirstRead, {"Till 1", after});
    const Rows lastPaid = bare.rows(kLastRead, {"Till 1", after});
    if (!first.empty())
        shown.period = QStringLiteral("From %1 to %2")
                           .arg(QString::fromStdString(first[0][0]), QString::fromStdString(lastPaid[0][0]));
    for (const auto& row : bare.rows(kCountsRead, {"Till 1"})) {
        QStringList cells;
        for (const std::string& cell : row) cells << QString::fromStdString(cell);
        shown.counts.push_back(cells);
    }
    return shown;
}

// Shows the window and waits until it is drawn; false when it never was.
bool shown(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    QCoreApplication::processEvents();
    return true;
}

void measure(benchmark::State& state, const db::Settings& settings) {
    ui::ScriptedContext seams;
    seams.database = settings;
    QWidget root;
    double program = 0, bare = 0, reads = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto* window = new QWidget(&root, Qt::Window);
        new cashupClass(window, seams.context());
        if (!shown(window)) return state.SkipWithError("the Cash Up window was never drawn");
        const double p = seconds(Clock::now() - start);
        if (!seams.dialogs.boxes().empty()) return fail(state, seams.dialogs.lastText().toStdString());
        const auto* summary = window->findChild<ui::RecordGrid*>(QStringLiteral("summaryTable"));
        const auto* counts = window->findChild<ui::RecordGrid*>(QStringLiteral("countsTable"));
        const QString bills = summary->cell(summary->rowCount() - 1, 1);
        if (bills != QString::number(kPeriod) || counts->rowCount() != kCounts)
            return fail(state, "the screen shows " + bills.toStdString() + " bills and " +
                                   std::to_string(counts->rowCount()) + " counts");
        delete window;

        start = Clock::now();
        long long bareBills = 0;
        const bench::BareCashUp read = readBare(settings, bareBills);
        const double r = seconds(Clock::now() - start);
        auto* plain = new QWidget(&root, Qt::Window);
        bench::buildBareCashUp(plain, read);
        if (!shown(plain)) return state.SkipWithError("the bare window was never drawn");
        bare += seconds(Clock::now() - start);
        delete plain;
        if (bareBills != kPeriod || read.counts.size() != kCounts)
            return fail(state, "the bare reads found " + std::to_string(bareBills) + " bills");
        program += p;
        reads += r;
        state.SetIterationTime(p);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = 1e3 * bare / n;
    state.counters["reads_ms"] = 1e3 * reads / n;
    state.counters["ratio"] = program / bare;
    state.counters["ratio_to_reads"] = program / reads;
}

void BM_CashUpOpening(benchmark::State& state) {
    bench::WorkDir dir;
    fillSqlite(dir.database());
    if (state.range(0) == 0) {
        sqlite3* db = bench::openBare(dir.database());
        bench::check(sqlite3_exec(db, "DROP INDEX bill_payment_till_id", nullptr, nullptr, nullptr), db);
        sqlite3_close(db);
    }
    measure(state, db::Settings::sqlite(dir.database()));
}
BENCHMARK(BM_CashUpOpening)
    ->ArgName("indexed")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

void BM_ServerCashUpOpening(benchmark::State& state) {
    const char* server = std::getenv("POS_BENCH_SERVER");
    if (!server || !*server) return state.SkipWithError("POS_BENCH_SERVER names no server");
    const std::string schema = "bench_cashup_" + std::to_string(getpid());
    db::Connection(db::Settings::postgres(server)).run("CREATE SCHEMA " + schema);
    const db::Settings settings =
        db::Settings::postgres(std::string(server) + " options='-c search_path=" + schema + "'");
    try {
        db::Connection connection(settings);
        db::createTables(connection);
        connection.run(
            "create temp table series as select i from generate_series(0, " + std::to_string(kRows - 1) +
            ") i; create temp table counts as select c from "
            "generate_series(1, " +
            std::to_string(kCounts) + ") c;" + kFill + "; analyze bill_payment; analyze cash_count");
        measure(state, settings);
    } catch (const std::exception& failure) {
        fail(state, failure.what());
    }
    db::Connection(db::Settings::postgres(server)).run("DROP SCHEMA " + schema + " CASCADE");
}
BENCHMARK(BM_ServerCashUpOpening)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
