// The export of the sales grid through the Save to Excel handler, the dialog answered, against bare
// constant-memory libxlsxwriter writing the same cells; peak resident growth at 100k rows and at the
// lines (at most a worksheet's), and the longest stall of the GUI thread's event loop. Both
// workbooks are read back afterwards: each must hold every row below its header.

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "sales/sales.h"
#include "sales/sheet_export.h"
#include "sales_shop.h"
#include "support/bench_support.h"
#include "support/sales_search.h"
#include "support/sheet_rows.h"
#include "table/packed_table.h"
#include "table/text_table.h"
#include "ui/context.h"
#include "ui/packed_grid.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::salesShop;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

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
    salesShop();
    ui::ScriptedContext seams;
    bench::SalesScreen screen(seams);
    bench::searchAll(screen, seams);
    // The export refuses more lines than a worksheet holds below its header.
    const int rows = std::min(static_cast<int>(state.range(0)), std::min(bench::salesLines(), 1'048'575));
    const table::TextTable shown = firstRows(screen.grid->records().table(), rows);
    screen.grid->setRows(shown);
    screen.window->grab();
    QApplication::processEvents();
    const Cells cells(shown);
    const std::string ours = (salesShop().path() / "ours.xlsx").string();
    const std::string bare = (salesShop().path() / "bare.xlsx").string();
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
        if (!std::filesystem::is_regular_file(ours)) return bench::fail(state, "the export left no workbook");
        const long long written = bench::sheetRows(ours) - 1;
        const long long bareWritten = bench::sheetRows(bare) - 1;
        if (written != rows || bareWritten != rows)
            return bench::fail(state, "the workbooks hold " + std::to_string(written) + " and " +
                                          std::to_string(bareWritten) + " rows of " + std::to_string(rows));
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
