// The figures of a shop whose tills share a PostgreSQL server, each against a bare libpq baseline
// measured in the same run, on a schema of its own (dropped at the end) of the server that
// POS_BENCH_SERVER names (a key=value connection string for a role that may create schemas):
//  - the sales search returning all of POS_BENCH_LINES lines (1,000,000 when it is not set), from
//    the press to the totals shown while the event loop runs, against a bare libpq read of the same
//    seven columns in text form streamed in single-row mode, each cell copied once into text tables
//    of 4,096 lines; the time to the
//    first lines in the grid, the longest stall of the event loop, the resident bytes a line once
//    shown and scrolled through, and the peak growth of a first and of a second search;
//  - the save of a 50-line bill typed into the cart through the cashier's Save (its journal record
//    written, its numbered receipt started; the rows and the record checked afterwards), against one
//    bare transaction of the same bill: 50 prepared inserts, the payment row, and the sale's journal
//    record chained to the till's last under the till's journal lock (support/bare_bill.h);
//  - the same save on a schema with the journal against one without it (its table dropped), both
//    through the cashier's Save, in turns first: what the sale's journal record adds.
// Both sides open their own connection each time, as an action of the program does.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/schema.h"
#include "pos/pos.h"
#include "sales/sales.h"
#include "sales/sales_sql.h"
#include "support/bare_bill.h"
#include "support/bare_pq.h"
#include "support/bench_support.h"
#include "support/journal_save.h"
#include "support/sales_search.h"
#include "table/text_table.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

const int kLines = bench::salesLines();

// The benchmark's schema on the server, with the five tables; dropped when the program ends.
class ServerShop {
  public:
    explicit ServerShop(const std::string& suffix = {}) {
        const char* server = std::getenv("POS_BENCH_SERVER");
        if (!server || !*server) return;
        m_server = server;
        m_schema = "bench_" + std::to_string(getpid()) + suffix;
        m_settings = db::Settings::postgres(m_server + " options='-c search_path=" + m_schema + "'");
        db::Connection(db::Settings::postgres(m_server)).run("CREATE SCHEMA " + m_schema);
        db::Connection connection(m_settings);
        db::createTables(connection);
    }
    ~ServerShop() {
        if (m_schema.empty()) return;
        try {
            db::Connection(db::Settings::postgres(m_server)).run("DROP SCHEMA " + m_schema + " CASCADE");
        } catch (const std::exception& failure) {
            std::cerr << "schema " << m_schema << " left behind: " << failure.what() << std::endl;
        }
    }
    ServerShop(const ServerShop&) = delete;
    ServerShop& operator=(const ServerShop&) = delete;

    bool ready() const { return !m_schema.empty(); }
    const db::Settings& settings() const { return m_settings; }
    // The libpq connection string the bare baselines use.
    const std::string& conninfo() const { return m_settings.server; }

    // The lines as the sales benchmark of the file makes them: days of 3000 lines, ten items, three
    // lines to a bill.
    void fillSales() {
        if (m_filled) return;
        db::Connection(m_settings)
            .run(
                "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
                "select 20260101090000 + i / 3, '2026' || lpad(least(12, 1 + (i / 3000) / 28)::text, 2, '0') "
                "|| "
                "lpad((1 + (i / 3000) % 28)::text, 2, '0'), (array['Cola','Orange Juice','Water','Bread',"
                "'Croissant','Crisps','Chocolate','Mince Pie','COCA COLA','Loose Item'])[1 + i % 10], '1', "
                "(array['1.5','2.2','0.8','2.5','1.2','1.0','1.75','0.9','12.0','0.25'])[1 + i % 10], "
                "(array['5.0','5.0','0','5.0','5.0','12.5','12.5','5.0','5.0','0'])[1 + i % 10] "
                "from generate_series(0, " +
                std::to_string(kLines - 1) + ") i; analyze bill_items");
        m_filled = true;
    }

  private:
    std::string m_server;
    std::string m_schema;
    db::Settings m_settings;
    bool m_filled = false;
};

ServerShop& shop() {
    static ServerShop shop;
    return shop;
}
// A second schema, whose journal the save comparison drops.
ServerShop& plainShop() {
    static ServerShop shop("_plain");
    return shop;
}

PGconn* connectBare() {
    PGconn* connection = PQconnectdb(shop().conninfo().c_str());
    if (PQstatus(connection) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(connection));
    return connection;
}

// The bare baseline of the search: the statement the program sends for it (its text and its
// pattern as the program makes them, so the server does the same work for both: the case-blind
// match and all), sent once in libpq's single-row mode, so the rows stream as the server sends them
// and none is held beyond the one being read (as the program must, to show ten million lines in
// little memory), each of the seven cells of every line read once as text into a text table of
// 4,096 lines, a new table for the next ones, as the program's worker fills its batches; the number
// of lines.
std::size_t bareFetch() {
    static const std::string statement =
        sales::sql::findLines("bill_date", false).text(db::Engine::PostgreSQL);
    static const std::string pattern = db::containsPattern("");
    PGconn* connection = connectBare();
    const char* value = pattern.c_str();
    if (!PQsendQueryParams(connection, statement.c_str(), 1, nullptr, &value, nullptr, nullptr, 0) ||
        !PQsetSingleRowMode(connection))
        throw std::runtime_error(PQerrorMessage(connection));
    constexpr int kBatch = 4096;
    table::TextTable batch(7);
    std::size_t lines = 0;
    while (PGresult* result = PQgetResult(connection)) {
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_SINGLE_TUPLE) {
            for (int c = 0; c < 7; ++c)
                batch.addCell(
                    {PQgetvalue(result, 0, c), static_cast<std::size_t>(PQgetlength(result, 0, c))});
            if (batch.rows() == kBatch) {
                benchmark::DoNotOptimize(batch);
                batch = table::TextTable(7);
            }
            ++lines;
        }
        PQclear(status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK
                    ? result
                    : bench::expect(result, PGRES_TUPLES_OK));
    }
    benchmark::DoNotOptimize(batch);
    PQfinish(connection);
    return lines;
}

template <class T>
T* named(QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return found;
}

// Each repetition in a process of its own: a search in this process would start with what the
// earlier figures freed.
void BM_ServerGridMemoryPerLine(benchmark::State& state) {
    if (!shop().ready()) return state.SkipWithError("POS_BENCH_SERVER names no server");
    shop().fillSales();
    for (auto _ : state) {
        const bench::MemoryFigures figures = bench::searchMemoryApart(shop().settings());
        state.counters["lines"] = kLines;
        state.counters["rss_bytes_per_line"] = figures.residentPerLine;
        bench::peakCounters(state, figures);
    }
}
BENCHMARK(BM_ServerGridMemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ServerSearchAllLines(benchmark::State& state) {
    if (!shop().ready()) return state.SkipWithError("POS_BENCH_SERVER names no server");
    shop().fillSales();
    ui::ScriptedContext seams;
    seams.database = shop().settings();
    bench::SalesScreen screen(seams);
    double program = 0, bare = 0, first = 0, stall = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (bareFetch() != static_cast<std::size_t>(kLines)) throw std::runtime_error("bare fetch");
        const auto t1 = Clock::now();
        const bench::SearchFigures figures = bench::searchAll(screen, seams);
        if (screen.grid->rowCount() != kLines) throw std::runtime_error("search");
        bare += seconds(t1 - t0);
        program += figures.seconds;
        first = std::max(first, figures.firstLinesSeconds);
        stall = std::max(stall, figures.longestStall);
        state.SetIterationTime(figures.seconds);
    }
    state.counters["lines"] = kLines;
    state.counters["bare_s"] = bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
    state.counters["first_lines_ms"] = first * 1e3;
    state.counters["longest_stall_ms"] = stall * 1e3;
}
BENCHMARK(BM_ServerSearchAllLines)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// What a grid that kept only ids would pay: a screenful of 32 lines read back by id, each page with
// a connection of its own as an action has.
void BM_ServerPageById(benchmark::State& state) {
    if (!shop().ready()) return state.SkipWithError("POS_BENCH_SERVER names no server");
    shop().fillSales();
    constexpr int kPageRows = 32;
    const std::string sql = bench::pageByIdStatement(kPageRows);
    std::int64_t page = 0;
    for (auto _ : state) {
        db::Params ids;
        const std::int64_t firstId = 1 + (page++ * 7919 * kPageRows) % (kLines - kPageRows);
        for (int i = 0; i < kPageRows; ++i) ids.emplace_back(firstId + i);
        db::Connection connection(shop().settings());
        if (connection.fetchAll(sql, ids).size() != kPageRows) throw std::runtime_error("page by id");
    }
}
BENCHMARK(BM_ServerPageById)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_ServerSaveFiftyLineBill(benchmark::State& state) {
    if (!shop().ready()) return state.SkipWithError("POS_BENCH_SERVER names no server");
    constexpr int kBillLines = 50;
    const bench::WorkDir dir;  // the receipts' picture
    const db::Settings& database = shop().settings();
    bench::SaveScreen screen(database);
    std::optional<bench::BareBill> bill;
    const long long lines = bench::rowsOf(database, "bill_items");
    const long long payments = bench::rowsOf(database, "bill_payment");
    long long saves = 0;
    double program = 0, bare = 0;
    std::string error;
    for (auto _ : state) {
        const double p = screen.save(kBillLines, true, error);
        if (!error.empty()) return bench::fail(state, error);
        // The same bill, as the program stored it, stored bare.
        if (!bill) bill = bench::BareBill::lastSaved(database);
        const auto start = Clock::now();
        PGconn* connection = connectBare();
        bench::bareServerSave(connection, *bill);
        PQfinish(connection);
        const double b = seconds(Clock::now() - start);
        saves += 2;
        if (bench::rowsOf(database, "bill_items") != lines + saves * kBillLines ||
            bench::rowsOf(database, "bill_payment") != payments + saves)
            return bench::fail(state,
                               "the bare save stored fewer rows than the bill's 50 lines and its payment");
        // Both sides' records verified whole, chained one after another in the till's journal.
        if (saves % 20 == 2 || saves == 2 * state.max_iterations)
            if (error = bench::bareJournalFault(database, bill->till); !error.empty())
                return bench::fail(state, error);
        program += p;
        bare += b;
        state.SetIterationTime(p);
    }
    state.counters["bare_ms"] = 1e3 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_ServerSaveFiftyLineBill)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_ServerSaveWithJournalRecord(benchmark::State& state) {
    if (!shop().ready()) return state.SkipWithError("POS_BENCH_SERVER names no server");
    const bench::WorkDir dir;  // the receipts' picture
    bench::compareSaves(state, shop().settings(), plainShop().settings());
}
BENCHMARK(BM_ServerSaveWithJournalRecord)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (const int child = bench::searchMemoryChild(argc, argv); child >= 0) return child;
    return bench::runBenchmarks(argc, argv);
}
