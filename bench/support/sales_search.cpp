#include "sales_search.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "ui/string_var.h"

extern char** environ;

namespace bench {
namespace {

constexpr const char* kChildMode = "--grid-memory";
constexpr const char* kFiguresTag = "grid-memory-figures";

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class T>
T* named(QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return found;
}

}  // namespace

int salesLines() {
    const char* lines = std::getenv("POS_BENCH_LINES");
    return lines && *lines ? std::atoi(lines) : 1'000'000;
}

std::string pageByIdStatement(int rows) {
    std::string sql =
        "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax from bill_items where id in (?";
    for (int i = 1; i < rows; ++i) sql += ",?";
    return sql + ") order by id";
}

SalesScreen::SalesScreen(ui::ScriptedContext& seams) : window(std::make_unique<QWidget>()) {
    sales = new salesClass(window.get(), seams.context());
    grid = named<ui::PackedGrid>(window.get(), "salesTable");
    window->show();
    QApplication::processEvents();
}

SearchFigures searchAll(SalesScreen& screen, ui::ScriptedContext& seams) {
    named<ui::StringVar>(screen.window.get(), "var_searchby")->set("bill_date");
    named<ui::StringVar>(screen.window.get(), "var_searchtxt")->set("");
    named<ui::StringVar>(screen.window.get(), "var_searchtxt_itemname")->set("");
    seams.dialogs.clear();

    SearchFigures figures;
    QEventLoop loop;
    QObject::connect(screen.sales, &salesClass::searchEnded, &loop, &QEventLoop::quit);
    const Clock::time_point press = Clock::now();
    bool first = true;
    const auto inserted = QObject::connect(&screen.grid->records(), &QAbstractItemModel::rowsInserted, [&] {
        if (first) figures.firstLinesSeconds = seconds(Clock::now() - press);
        first = false;
    });
    const StallWatch stalls;
    named<QPushButton>(screen.window.get(), "btn_search")->click();
    loop.exec();
    figures.seconds = seconds(Clock::now() - press);
    figures.longestStall = stalls.longestSeconds();
    QObject::disconnect(inserted);
    if (!seams.dialogs.boxes().empty()) throw std::runtime_error(seams.dialogs.lastText().toStdString());
    return figures;
}

void scrollThrough(ui::PackedGrid& grid) {
    QScrollBar* bar = grid.verticalScrollBar();
    // A screenful at a time would take minutes at ten million lines; a quarter block reads every block.
    const int step = std::max(bar->pageStep(), table::PackedTable::kBlockRows / 4);
    for (int value = 0;; value += step) {
        bar->setValue(std::min(value, bar->maximum()));
        grid.viewport()->repaint();
        if (value >= bar->maximum()) break;
    }
}

MemoryFigures searchMemory(ui::ScriptedContext& seams) {
    SalesScreen screen(seams);
    MemoryFigures figures;
    // Both searches from the same base: the window with its opening list, before the first.
    const Resident before = residentNow();
    const Resident first = peakGrowths(before, [&] { searchAll(screen, seams); });
    scrollThrough(*screen.grid);
    QApplication::processEvents();
    const std::size_t after = residentNow().all;
    const table::PackedTable& table = screen.grid->records().table();
    figures.residentPerLine = static_cast<double>(after - before.all) / table.rows();
    figures.tablePerLine = static_cast<double>(table.bytesUsed()) / table.rows();
    figures.textPerLine = static_cast<double>(table.textBytes()) / table.rows();
    const Resident second = peakGrowths(before, [&] { searchAll(screen, seams); });
    figures.firstPeak = first.all;
    figures.secondPeak = second.all;
    figures.firstAnonPeak = first.anon;
    figures.secondAnonPeak = second.anon;
    return figures;
}

}  // namespace bench

namespace bench {

MemoryFigures searchMemoryApart(const db::Settings& database) {
    const std::string target =
        database.server.empty() ? std::filesystem::absolute(database.file).string() : database.server;
    // The running program, even when a build has replaced its file since.
    const std::optional<std::string> output = childOutput("/proc/self/exe", {kChildMode, target});
    const std::string text = output.value_or("");
    const std::size_t at = text.rfind(kFiguresTag);
    if (!output || at == std::string::npos) throw std::runtime_error("the memory figures' process failed");
    std::istringstream line(text.substr(at + std::strlen(kFiguresTag)));
    MemoryFigures figures;
    line >> figures.residentPerLine >> figures.firstPeak >> figures.secondPeak >> figures.tablePerLine >>
        figures.textPerLine >> figures.firstAnonPeak >> figures.secondAnonPeak;
    if (!line) throw std::runtime_error("the memory figures' process printed no figures");
    return figures;
}

void peakCounters(benchmark::State& state, const MemoryFigures& figures) {
    const double first = static_cast<double>(figures.firstPeak) / 1e6;
    const double second = static_cast<double>(figures.secondPeak) / 1e6;
    state.counters["first_peak_MB"] = first;
    state.counters["second_peak_MB"] = second;
    state.counters["second_minus_first_MB"] = second - first;
    state.counters["second_minus_first_anon_MB"] =
        (static_cast<double>(figures.secondAnonPeak) - static_cast<double>(figures.firstAnonPeak)) / 1e6;
}

int searchMemoryChild(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], kChildMode) != 0) return -1;
    ensureApplication();
    MemoryFigures figures;
    try {
        ui::ScriptedContext seams;
        seams.database = db::Settings::named(argv[2]);
        const QuietStdout quiet;
        figures = searchMemory(seams);
    } catch (const std::exception& failure) {
        std::cerr << "grid memory: " << failure.what() << std::endl;
        return 1;
    }
    std::cout.precision(17);
    std::cout << kFiguresTag << ' ' << figures.residentPerLine << ' ' << figures.firstPeak << ' '
              << figures.secondPeak << ' ' << figures.tablePerLine << ' ' << figures.textPerLine << ' '
              << figures.firstAnonPeak << ' ' << figures.secondAnonPeak << std::endl;
    return 0;
}

}  // namespace bench
