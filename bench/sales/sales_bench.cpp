// Sales report figures over a generated pos.db of POS_BENCH_LINES bill lines (1,000,000 when it is
// not set), each against a bare baseline measured in the same run:
//  - a search returning every line, from the press to the totals shown while the event loop runs,
//    against a bare SQLite fetch copying the same seven columns of each line as text; the time to
//    the first lines in the grid and the longest stall of the event loop meanwhile;
//  - the grid's memory: the growth of the resident set a line once the lines are shown and scrolled
//    through end to end, and the peak growth of a first and of a second search;
//  - the ways a grid can keep its lines, on these lines and on more varied ones: texts with an
//    offset a cell, ids with a page read by id, packed blocks;
//  - opening the window (the constructor with its list of the newest 500) against a bare fetch of
//    those 500 lines;
//  - the export of the grid through the Save to Excel handler, the dialog answered, against bare
//    constant-memory libxlsxwriter writing the same cells; peak resident growth at 100k rows and at
//    the lines (at most a worksheet's), and the longest stall of the GUI thread's event loop.

#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QEventLoop>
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
#include "support/bench_support.h"
#include "support/sales_search.h"
#include "table/packed_table.h"
#include "ui/context.h"
#include "ui/packed_grid.h"
#include "ui/string_var.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

const int kLines = bench::salesLines();
constexpr const char* kAllLines =
    "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax from bill_items where bill_date "
    "LIKE ?";
constexpr const char* kNewest =
    "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax  from bill_items order by id desc "
    "LIMIT 500";

// One working directory with the generated lines for the whole run.
// It is removed when the program ends.
bench::WorkDir& shop() {
    static bench::WorkDir dir;
    static const bool filled = [] {
        db::Connection connection(dir.database());
        db::Transaction transaction(connection);
        const char* items[] = {"Cola",   "Orange Juice", "Water",     "Bread",     "Croissant",
                               "Crisps", "Chocolate",    "Mince Pie", "COCA COLA", "Loose Item"};
        const char* amounts[] = {"1.5", "2.2", "0.8", "2.5", "1.2", "1.0", "1.75", "0.9", "12.0", "0.25"};
        const char* taxes[] = {"5.0", "5.0", "0", "5.0", "5.0", "12.5", "12.5", "5.0", "5.0", "0"};
        db::Statement insert(
            connection,
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
            "values (?,?,?,?,?,?)");
        for (int i = 0; i < kLines; ++i) {
            const int day = i / 3000;  // about 333 days of 3000 lines
            const int month = 1 + day / 28;
            char date[16];
            std::snprintf(date, sizeof date, "2026%02d%02d", month > 12 ? 12 : month, 1 + day % 28);
            insert.execute({static_cast<std::int64_t>(20260101090000LL + i / 3), std::string(date),
                            std::string(items[i % 10]), std::string("1"), std::string(amounts[i % 10]),
                            std::string(taxes[i % 10])});
        }
        transaction.commit();
        return true;
    }();
    (void)filled;
    return dir;
}

// The bare baseline: the same seven columns of every line copied as text, kept one after the other
// in one buffer (a string an item would take gigabytes at ten million lines); the number of lines.
std::size_t bareFetch(const char* sql, bool likeAll) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(shop().database().c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("open");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    if (likeAll) sqlite3_bind_text(statement, 1, "%%", -1, SQLITE_STATIC);
    std::string cells;
    std::size_t lines = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < 7; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            cells.append(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
            cells += '\x1f';
        }
        ++lines;
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    benchmark::DoNotOptimize(cells.data());
    return lines;
}

// A part of the sales window found by its objectName.
template <class T>
T* named(QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return found;
}

// First, so that the memory the baselines free later counts in no figure.
void BM_GridMemoryPerLine(benchmark::State& state) {
    shop();
    for (auto _ : state) {
        ui::ScriptedContext seams;
        const bench::MemoryFigures figures = bench::searchMemory(seams);
        state.counters["lines"] = kLines;
        state.counters["table_bytes_per_line"] = figures.tablePerLine;
        state.counters["rss_bytes_per_line"] = figures.residentPerLine;
        state.counters["raw_utf8_bytes_per_line"] = figures.textPerLine;
        state.counters["first_peak_MB"] = static_cast<double>(figures.firstPeak) / 1e6;
        state.counters["second_peak_MB"] = static_cast<double>(figures.secondPeak) / 1e6;
    }
}
BENCHMARK(BM_GridMemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SearchAllLines(benchmark::State& state) {
    shop();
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
    shop();
    constexpr int kSample = 200'000;
    table::TextTable generated(7);
    {
        db::Connection connection(shop().database());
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
            db::Connection connection(shop().database());
            const table::TextTable rows = table::tableOf(connection.fetchAll(sql, ids), 7);
            if (rows.rows() != kPageRows) throw std::runtime_error("page by id");
        }
        state.counters["ids_bytes_per_line"] = 8;
        state.counters["ids_page_read_ms"] = seconds(Clock::now() - t0) * 1e3 / kPages;
    }
}
BENCHMARK(BM_LineStores)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenWindow(benchmark::State& state) {
    shop();
    double program = 0, bare = 0, listing = 0, emptyTable = 0;
    ui::ScriptedContext seams;
    {
        // The same window over a bill_items without lines: what building the widgets costs alone.
        bench::WorkDir empty;
        for (int i = 0; i < 30; ++i) {
            auto t0 = Clock::now();
            auto window = std::make_unique<QWidget>();
            new salesClass(window.get(), seams.context());
            emptyTable += seconds(Clock::now() - t0);
        }
        emptyTable /= 30;
    }
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (bareFetch(kNewest, false) != 500) throw std::runtime_error("bare fetch");
        auto t1 = Clock::now();
        auto window = std::make_unique<QWidget>();
        auto* sales = new salesClass(window.get(), seams.context());
        auto t2 = Clock::now();
        sales->show();
        auto t3 = Clock::now();
        if (named<ui::PackedGrid>(window.get(), "salesTable")->rowCount() != 500)
            throw std::runtime_error("opening list");
        bare += seconds(t1 - t0);
        program += seconds(t2 - t1);
        listing += seconds(t3 - t2);
        state.SetIterationTime(seconds(t2 - t1));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_s"] = bare / n;
    state.counters["ratio"] = program / bare;
    state.counters["show_only_ratio"] = listing / bare;
    state.counters["ratio_vs_empty_table"] = program / n / emptyTable;
}
BENCHMARK(BM_OpenWindow)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The cells of the bare export, their kinds worked out before its clock starts.
struct Cells {
    explicit Cells(const table::TextTable& rows) : table(rows) {
        kind.resize(static_cast<std::size_t>(table.rows()) * 7);
        numbers.resize(kind.size());
        for (int r = 0; r < table.rows(); ++r)
            for (int c = 0; c < 7; ++c) {
                const std::size_t i = static_cast<std::size_t>(r) * 7 + static_cast<std::size_t>(c);
                const std::string_view value = table.cell(r, c);
                const auto number = sales::wholeNumber(value);
                kind[i] = value.empty() ? 0 : number ? 1 : 2;
                numbers[i] = number.value_or(0.0);
            }
    }
    const table::TextTable& table;
    std::vector<signed char> kind;
    std::vector<double> numbers;
};

void bareExport(const Cells& cells, const std::string& path) {
    const table::TextTable& table = cells.table;
    const auto& kind = cells.kind;
    const auto& numbers = cells.numbers;
    std::string tmp = std::filesystem::temp_directory_path().string();
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = tmp.data(), .use_zip64 = LXW_FALSE};
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    const char* header[] = {"id", "bill_no", "bill_date", "item_name", "bill_qty", "bill_amount", "bill_tax"};
    for (int c = 0; c < 7; ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), header[c], nullptr);
    std::string scratch;
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < 7; ++c) {
            const std::size_t i = static_cast<std::size_t>(r) * 7 + static_cast<std::size_t>(c);
            if (kind[i] == 1) {
                worksheet_write_number(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c),
                                       numbers[i], nullptr);
            } else if (kind[i] == 2) {
                scratch.assign(table.cell(r, c));
                worksheet_write_string(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c),
                                       scratch.c_str(), nullptr);
            }
        }
    if (workbook_close(workbook) != LXW_NO_ERROR) throw std::runtime_error("bare export");
}

// The first `rows` lines of the grid as plain texts.
table::TextTable firstRows(const table::PackedTable& table, int rows) {
    table::TextTable part(7);
    table::PackedTable::Reader reader(table);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 7; ++c) part.addCell(reader.cell(r, c));
    return part;
}

void BM_ExportGrid(benchmark::State& state) {
    shop();
    ui::ScriptedContext seams;
    bench::SalesScreen screen(seams);
    bench::searchAll(screen, seams);
    // The export refuses more lines than a worksheet holds below its header.
    const int rows = std::min(static_cast<int>(state.range(0)), std::min(kLines, 1'048'575));
    const table::TextTable shown = firstRows(screen.grid->records().table(), rows);
    screen.grid->setRows(shown);
    screen.window->grab();
    QApplication::processEvents();
    const Cells cells(shown);
    const std::string ours = (shop().path() / "ours.xlsx").string();
    const std::string bare = (shop().path() / "bare.xlsx").string();
    double program = 0, baseline = 0;
    std::size_t growth = 0, bareGrowth = 0;
    double stall = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        bareGrowth =
            std::max(bareGrowth, bench::peakGrowth(bench::residentBytes(), [&] { bareExport(cells, bare); }));
        auto t1 = Clock::now();

        seams.dialogs.clear();
        seams.dialogs.chooseFile(QString::fromStdString(ours));
        auto t2 = Clock::now();
        growth =
            std::max(growth, bench::peakGrowth(bench::residentBytes(), [&] {
                         const bench::StallWatch stalls;
                         QEventLoop loop;
                         QObject::connect(screen.sales, &salesClass::exportEnded, &loop, &QEventLoop::quit);
                         screen.sales->save_treeview_to_excel(*screen.grid);
                         if (screen.sales->exporting()) loop.exec();
                         stall = std::max(stall, stalls.longestSeconds());
                     }));
        auto t3 = Clock::now();
        if (seams.dialogs.boxes().size() != 1)
            throw std::runtime_error(seams.dialogs.lastText().toStdString());
        if (!std::filesystem::is_regular_file(ours) || std::filesystem::file_size(ours) == 0)
            throw std::runtime_error("the export left no workbook");
        baseline += seconds(t1 - t0);
        program += seconds(t3 - t2);
        state.SetIterationTime(seconds(t3 - t2));
    }
    state.counters["rows"] = rows;
    state.counters["bare_s"] = baseline / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / baseline;
    state.counters["peak_rss_growth_MB"] = static_cast<double>(growth) / 1e6;
    state.counters["bare_peak_MB"] = static_cast<double>(bareGrowth) / 1e6;
    state.counters["longest_stall_ms"] = stall * 1e3;
}
BENCHMARK(BM_ExportGrid)
    ->Arg(100'000)
    ->Arg(1'048'575)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
