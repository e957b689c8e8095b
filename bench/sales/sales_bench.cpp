// Sales report figures over a generated pos.db of POS_BENCH_LINES bill lines (1,000,000 when it is
// not set), each against a bare baseline measured in the same run:
//  - a search returning every line, from the press to the totals shown while the event loop runs,
//    against a bare SQLite fetch copying the same seven columns of each line as text; the time to
//    the first lines in the grid and the longest stall of the event loop meanwhile;
//  - the grid's memory: the growth of the resident set a line once the lines are shown and scrolled
//    through end to end, and the peak growth of a first and of a second search;
//  - the ways a grid can keep its lines, on these lines and on more varied ones: texts with an
//    offset a cell, ids with a page read by id, packed blocks;
//  - opening the window (made, its list of the newest 500 read, shown and drawn) against the bare
//    fetch of those 500 lines shown in a plain Qt window of the same widgets;
//  - the export of the grid (export_bench.cpp).

#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "db/connection.h"
#include "sales/sales.h"
#include "sales/sheet_export.h"
#include "sales_shop.h"
#include "support/bare_sqlite.h"
#include "support/bare_window.h"
#include "support/bench_support.h"
#include "support/sales_search.h"
#include "table/packed_table.h"
#include "table/text_table.h"
#include "ui/context.h"
#include "ui/packed_grid.h"
#include "ui/string_var.h"

namespace {

using bench::named;
using bench::salesShop;
using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

const int kLines = bench::salesLines();
constexpr const char* kAllLines =
    "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax from bill_items where bill_date "
    "LIKE ?";
constexpr const char* kNewest =
    "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax  from bill_items order by id desc "
    "LIMIT 500";

// The bare baseline: the statement on a connection opened as the program's worker opens its own
// (no connection mutex), each of the seven cells of every line read once as text into a text
// table of 4,096 lines, a new table for the next ones, as the worker fills its batches; the
// number of lines.
std::size_t bareFetch(const char* sql, bool likeAll) {
    sqlite3* handle = nullptr;
    bench::check(sqlite3_open_v2(salesShop().database().c_str(), &handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr),
                 handle);
    sqlite3_stmt* statement = nullptr;
    bench::check(sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr), handle);
    if (likeAll) sqlite3_bind_text(statement, 1, "%%", -1, SQLITE_STATIC);
    constexpr int kBatch = 4096;
    table::TextTable batch(7);
    std::size_t lines = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < 7; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            batch.addCell({text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, c))});
        }
        if (batch.rows() == kBatch) {
            benchmark::DoNotOptimize(batch);
            batch = table::TextTable(7);
        }
        ++lines;
    }
    benchmark::DoNotOptimize(batch);
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return lines;
}

// Each repetition in a process of its own, on the generated shop: a search in this process would
// start with what the earlier figures freed.
void BM_GridMemoryPerLine(benchmark::State& state) {
    salesShop();
    for (auto _ : state) {
        const bench::MemoryFigures figures =
            bench::searchMemoryApart(db::Settings::sqlite(salesShop().database()));
        state.counters["lines"] = kLines;
        state.counters["table_bytes_per_line"] = figures.tablePerLine;
        state.counters["rss_bytes_per_line"] = figures.residentPerLine;
        state.counters["raw_utf8_bytes_per_line"] = figures.textPerLine;
        bench::peakCounters(state, figures);
    }
}
BENCHMARK(BM_GridMemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SearchAllLines(benchmark::State& state) {
    salesShop();
    ui::ScriptedContext seams;
    bench::SalesScreen screen(seams);
    double program = 0, bare = 0, first = 0, stall = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (bareFetch(kAllLines, true) != static_cast<std::size_t>(kLines))
            throw std::runtime_error("bare fetch");
        auto t1 = Clock::now();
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
BENCHMARK(BM_SearchAllLines)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// More varied lines than the generated ones: 2,000 item names, prices in cents, a bill number a
// line, dates over ten years.
table::TextTable variedLines(int count) {
    table::TextTable table(7);
    std::uint64_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    const char* words[] = {"Cola",   "Juice", "Bread", "Milk", "Tea",
                           "Coffee", "Cake",  "Soap",  "Rice", "Pasta"};
    for (int i = 0; i < count; ++i) {
        const std::uint64_t item = next() % 2000;
        table.addCell(std::to_string(i + 1));
        table.addCell(std::to_string(20160101090000LL + i * 7 + static_cast<long long>(next() % 5)));
        table.addCell(std::to_string(2016 + i / (count / 10 + 1)) + "0" + std::to_string(1 + next() % 9) +
                      "1" + std::to_string(next() % 10));
        table.addCell(std::string(words[item % 10]) + " " + std::to_string(item) +
                      (item % 3 ? " large" : ""));
        table.addCell(next() % 20 ? "1" : std::to_string(2 + next() % 5));
        table.addCell(std::to_string(next() % 5000 / 100) + "." + std::to_string(next() % 100));
        table.addCell(item % 4 ? "5.0" : "12.5");
    }
    return table;
}

// The ways a grid can keep its lines: bytes a line and what reading them back costs.
void BM_LineStores(benchmark::State& state) {
    salesShop();
    constexpr int kSample = 200'000;
    table::TextTable generated(7);
    {
        db::Connection connection(salesShop().database());
        db::Query query(connection,
                        "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax from "
                        "bill_items order by id limit 200000");
        while (query.step()) table::addRow(generated, query);
    }
    const table::TextTable varied = variedLines(kSample);
    for (auto _ : state) {
        const std::pair<const char*, const table::TextTable*> sets[] = {{"generated", &generated},
                                                                        {"varied", &varied}};
        for (const auto& [name, lines] : sets) {
            const auto t0 = Clock::now();
            const table::PackedTable packed(*lines);
            const auto t1 = Clock::now();
            table::PackedTable::Reader reader(packed);
            std::size_t bytes = 0;
            for (int r = 0; r < packed.rows(); ++r) bytes += reader.cell(r, 3).size();
            benchmark::DoNotOptimize(bytes);
            const auto t2 = Clock::now();
            const std::string prefix = name;
            state.counters[prefix + "_texts_bytes_per_line"] =
                static_cast<double>(lines->bytesUsed()) / kSample;
            state.counters[prefix + "_packed_bytes_per_line"] =
                static_cast<double>(packed.bytesUsed()) / kSample;
            state.counters[prefix + "_pack_ns_per_line"] = seconds(t1 - t0) * 1e9 / kSample;
            state.counters[prefix + "_unpack_ms_per_block"] =
                seconds(t2 - t1) * 1e3 / (static_cast<double>(kSample) / table::PackedTable::kBlockRows);
        }
        // Ids: 8 bytes a line, and each screenful read back by id through a connection of its own.
        constexpr int kPages = 200;
        constexpr int kPageRows = 32;
        const std::string sql = bench::pageByIdStatement(kPageRows);
        const auto t0 = Clock::now();
        for (int page = 0; page < kPages; ++page) {
            db::Params ids;
            const std::int64_t firstId = 1 + static_cast<std::int64_t>(page) * (kLines / kPages);
            for (int i = 0; i < kPageRows; ++i) ids.emplace_back(firstId + i);
            db::Connection connection(salesShop().database());
            const table::TextTable rows = table::tableOf(connection.fetchAll(sql, ids), 7);
            if (rows.rows() != kPageRows) throw std::runtime_error("page by id");
        }
        state.counters["ids_bytes_per_line"] = 8;
        state.counters["ids_page_read_ms"] = seconds(Clock::now() - t0) * 1e3 / kPages;
    }
}
BENCHMARK(BM_LineStores)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bare fetch of the opening list: the 500 newest lines, each cell read once as text into the
// rows of a plain table model.
std::vector<QStringList> bareNewest() {
    sqlite3* handle = bench::openBare(salesShop().database());
    sqlite3_stmt* statement = nullptr;
    bench::check(sqlite3_prepare_v2(handle, kNewest, -1, &statement, nullptr), handle);
    std::vector<QStringList> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList& row = rows.emplace_back();
        for (int c = 0; c < 7; ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                     sqlite3_column_bytes(statement, c));
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return rows;
}

// Shows the window and waits until it is drawn; false when it never was. Kept apart for each side, so
// that a profile tells the two drawings apart.
[[gnu::noipa]] bool drawn(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    QCoreApplication::processEvents();
    return true;
}
[[gnu::noipa]] bool bareDrawn(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    QCoreApplication::processEvents();
    return true;
}

// The window from its making to its first drawing, its opening list read, against the same fetch
// shown in a plain Qt window of the same widgets at their places.
void BM_OpenWindow(benchmark::State& state) {
    salesShop();
    ui::ScriptedContext seams;
    QWidget root;
    double program = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto* window = new QWidget(&root, Qt::Window);
        new salesClass(window, seams.context());
        if (!drawn(window)) return state.SkipWithError("the sales window was never drawn");
        auto t1 = Clock::now();
        const int listed = named<ui::PackedGrid>(window, "salesTable")->rowCount();
        delete window;
        if (listed != 500 || !seams.dialogs.boxes().empty())
            return bench::fail(state, "the window lists " + std::to_string(listed) + " lines");

        auto t2 = Clock::now();
        std::vector<QStringList> lines = bareNewest();
        const std::size_t read = lines.size();
        auto* plain = new QWidget(&root, Qt::Window);
        bench::buildBareSales(plain, std::move(lines));
        if (!bareDrawn(plain)) return state.SkipWithError("the bare window was never drawn");
        auto t3 = Clock::now();
        delete plain;
        if (read != 500) return bench::fail(state, "the bare fetch read " + std::to_string(read) + " lines");
        program += seconds(t1 - t0);
        bare += seconds(t3 - t2);
        state.SetIterationTime(seconds(t1 - t0));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = 1e3 * bare / n;
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_OpenWindow)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (const int child = bench::searchMemoryChild(argc, argv); child >= 0) return child;
    return bench::runBenchmarks(argc, argv);
}
