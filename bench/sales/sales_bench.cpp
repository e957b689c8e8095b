// Sales report figures over a generated pos.db of 1,000,000 bill lines, each against a bare
// baseline measured in the same run:
//  - a search returning every line, with its totals, against a bare SQLite fetch copying the same
//    seven columns as text into std::strings;
//  - the grid's memory per line (the table's bytes and the growth of the resident set) against the
//    raw UTF-8 bytes of the lines;
//  - opening the window (the constructor with its list of the newest 500) against a bare fetch of
//    those 500 lines;
//  - the export of the grid through the Save to Excel handler, the dialog answered, against bare
//    constant-memory libxlsxwriter writing the same cells; peak resident growth at 100k and 1M rows,
//    and the longest stall of the GUI thread's event loop meanwhile (target: none over 250 ms).

#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <QApplication>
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
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

constexpr int kLines = 1'000'000;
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

// The bare baseline: the same seven columns of every line copied as text.
std::vector<std::string> bareFetch(const char* sql, bool likeAll) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(shop().database().c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("open");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    if (likeAll) sqlite3_bind_text(statement, 1, "%%", -1, SQLITE_STATIC);
    std::vector<std::string> cells;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < 7; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            cells.emplace_back(text ? text : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return cells;
}

// A part of the sales window found by its objectName.
template <class T>
T* named(QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return found;
}

struct Screen {
    Screen() : window(std::make_unique<QWidget>()) {
        sales = new salesClass(window.get(), seams.context());
        grid = named<ui::RecordGrid>(window.get(), "salesTable");
        searchBy = named<ui::StringVar>(window.get(), "var_searchby");
        dateText = named<ui::StringVar>(window.get(), "var_searchtxt");
        itemText = named<ui::StringVar>(window.get(), "var_searchtxt_itemname");
        window->show();
        QApplication::processEvents();
    }
    void searchAll() {
        searchBy->set("bill_date");
        dateText->set("");
        itemText->set("");
        sales->search();
        if (!seams.dialogs.boxes().empty()) throw std::runtime_error(seams.dialogs.lastText().toStdString());
    }
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> window;
    salesClass* sales;
    ui::RecordGrid* grid;
    ui::StringVar* searchBy;
    ui::StringVar* dateText;
    ui::StringVar* itemText;
};

void BM_SearchAllLines(benchmark::State& state) {
    shop();
    Screen screen;
    double program = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            auto cells = bareFetch(kAllLines, true);
            benchmark::DoNotOptimize(cells.data());
            if (cells.size() != 7u * kLines) throw std::runtime_error("bare fetch");
        }
        auto t1 = Clock::now();
        screen.searchAll();
        auto t2 = Clock::now();
        if (screen.grid->rowCount() != kLines) throw std::runtime_error("search");
        bare += seconds(t1 - t0);
        program += seconds(t2 - t1);
        state.SetIterationTime(seconds(t2 - t1));
    }
    state.counters["bare_s"] = bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_SearchAllLines)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_GridMemoryPerLine(benchmark::State& state) {
    shop();
    for (auto _ : state) {
        Screen screen;
        screen.grid->clearRows();
        const std::size_t before = bench::residentBytes();
        screen.searchAll();
        // Painted, so the view's own per-row layout is counted too.
        screen.window->grab();
        QApplication::processEvents();
        const std::size_t after = bench::residentBytes();
        const ui::TextTable& table = screen.grid->records().table();
        std::size_t raw = 0;
        for (int r = 0; r < table.rows(); ++r)
            for (int c = 0; c < 7; ++c) raw += table.cell(r, c).size();
        state.counters["table_bytes_per_line"] = static_cast<double>(table.bytesUsed()) / table.rows();
        state.counters["rss_bytes_per_line"] = static_cast<double>(after - before) / table.rows();
        state.counters["raw_utf8_bytes_per_line"] = static_cast<double>(raw) / table.rows();
    }
}
BENCHMARK(BM_GridMemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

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
        {
            auto cells = bareFetch(kNewest, false);
            benchmark::DoNotOptimize(cells.data());
            if (cells.size() != 7u * 500) throw std::runtime_error("bare fetch");
        }
        auto t1 = Clock::now();
        auto window = std::make_unique<QWidget>();
        auto* sales = new salesClass(window.get(), seams.context());
        auto t2 = Clock::now();
        sales->show();
        auto t3 = Clock::now();
        if (named<ui::RecordGrid>(window.get(), "salesTable")->rowCount() != 500)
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
    explicit Cells(const ui::TextTable& rows) : table(rows) {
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
    const ui::TextTable& table;
    std::vector<signed char> kind;
    std::vector<double> numbers;
};

void bareExport(const Cells& cells, const std::string& path) {
    const ui::TextTable& table = cells.table;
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

// Peak growth of the resident set while `work` runs, sampled every millisecond.
template <class Work>
std::size_t peakGrowth(Work&& work) {
    const std::size_t base = bench::residentBytes();
    std::atomic<bool> done{false};
    std::atomic<std::size_t> peak{base};
    std::thread sampler([&] {
        while (!done) {
            const std::size_t now = bench::residentBytes();
            if (now > peak) peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    done = true;
    sampler.join();
    return peak - base;
}

// The longest time the GUI thread's event loop went without running a 5 ms timer while `work` ran
// on that thread: what a user feels as a frozen window.
template <class Work>
double longestStall(Work&& work) {
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(5);
    Clock::time_point last = Clock::now();
    Clock::duration longest{};
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    work();
    longest = std::max(longest, Clock::now() - last);
    return seconds(longest);
}

ui::TextTable firstRows(const ui::TextTable& table, int rows) {
    ui::TextTable part(7);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 7; ++c) part.addCell(table.cell(r, c));
    return part;
}

void BM_ExportGrid(benchmark::State& state) {
    shop();
    Screen screen;
    screen.searchAll();
    const int rows = static_cast<int>(state.range(0));
    if (rows < kLines) screen.grid->setRows(firstRows(screen.grid->records().table(), rows));
    // Painted once, as the user saw it: the view lays out its rows on first paint, not on export.
    screen.window->grab();
    QApplication::processEvents();
    const Cells cells(screen.grid->records().table());
    const std::string ours = (shop().path() / "ours.xlsx").string();
    const std::string bare = (shop().path() / "bare.xlsx").string();
    double program = 0, baseline = 0;
    std::size_t growth = 0, bareGrowth = 0;
    double stall = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        bareGrowth = std::max(bareGrowth, peakGrowth([&] { bareExport(cells, bare); }));
        auto t1 = Clock::now();

        screen.seams.dialogs.clear();
        screen.seams.dialogs.chooseFile(QString::fromStdString(ours));
        auto t2 = Clock::now();
        growth = std::max(growth, peakGrowth([&] {
                              stall = std::max(stall, longestStall([&] {
                                                   screen.sales->save_treeview_to_excel(*screen.grid);
                                               }));
                          }));
        auto t3 = Clock::now();
        if (screen.seams.dialogs.boxes().size() != 1)
            throw std::runtime_error(screen.seams.dialogs.lastText().toStdString());
        baseline += seconds(t1 - t0);
        program += seconds(t3 - t2);
        state.SetIterationTime(seconds(t3 - t2));
    }
    state.counters["bare_s"] = baseline / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / baseline;
    state.counters["peak_rss_growth_MB"] = static_cast<double>(growth) / 1e6;
    state.counters["bare_peak_MB"] = static_cast<double>(bareGrowth) / 1e6;
    state.counters["longest_stall_ms"] = stall * 1e3;
}
BENCHMARK(BM_ExportGrid)
    ->Arg(100'000)
    ->Arg(kLines)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
