#include "sales_search.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "ui/string_var.h"

namespace bench {
namespace {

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
    const std::size_t before = residentBytes();
    figures.firstPeak = peakGrowth(before, [&] { searchAll(screen, seams); });
    scrollThrough(*screen.grid);
    QApplication::processEvents();
    const std::size_t after = residentBytes();
    const table::PackedTable& table = screen.grid->records().table();
    figures.residentPerLine = static_cast<double>(after - before) / table.rows();
    figures.tablePerLine = static_cast<double>(table.bytesUsed()) / table.rows();
    figures.textPerLine = static_cast<double>(table.textBytes()) / table.rows();
    figures.secondPeak = peakGrowth(before, [&] { searchAll(screen, seams); });
    return figures;
}

}  // namespace bench
