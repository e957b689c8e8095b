#pragma once

#include <benchmark/benchmark.h>

#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "bench_support.h"
#include "sales/sales.h"
#include "ui/context.h"
#include "ui/packed_grid.h"

namespace bench {

// The number of bill lines the sales figures use: POS_BENCH_LINES, 1,000,000 when it is not set.
int salesLines();

// What a grid that kept only ids would read for a screenful: the lines of `rows` ids, in id order.
std::string pageByIdStatement(int rows);

// A sales window on the database of `seams`, shown, with its opening list.
struct SalesScreen {
    explicit SalesScreen(ui::ScriptedContext& seams);
    std::unique_ptr<QWidget> window;
    salesClass* sales;
    ui::PackedGrid* grid;
};

struct SearchFigures {
    double seconds = 0;            // from the press to the totals shown
    double firstLinesSeconds = 0;  // from the press to the first lines in the grid
    double longestStall = 0;       // the longest time the event loop went without a 5 ms timer
};

// Presses Search with the choice at bill_date and both fields empty, and runs the event loop until
// the search ends. Throws when a box was shown.
SearchFigures searchAll(SalesScreen& screen, ui::ScriptedContext& seams);

// Scrolls the grid from its first line to its last, painting as it goes, so every line is read.
void scrollThrough(ui::PackedGrid& grid);

struct MemoryFigures {
    double residentPerLine = 0;  // growth once the lines are shown and scrolled through, a line
    std::size_t firstPeak = 0;   // peak growth during the first search
    std::size_t secondPeak = 0;  // and during a second one, while the first one's lines are shown
    // The same two of the anonymous pages alone: the resident set without the pages of files (the
    // libraries' code first run between the two, which the second's figure above also counts).
    std::size_t firstAnonPeak = 0;
    std::size_t secondAnonPeak = 0;
    double tablePerLine = 0;  // what the grid's table holds, a line
    double textPerLine = 0;   // the bytes of the lines' texts, a line
};

// Searches all lines in a new window, scrolls through them, and searches them again.
MemoryFigures searchMemory(ui::ScriptedContext& seams);

// searchMemory on `database` in a process of its own: this program run again with
// `--grid-memory` and the database, so that no figure reuses memory an earlier one freed (in one
// process a later search starts with the allocator holding what an earlier run gave up). Throws
// when the child failed.
MemoryFigures searchMemoryApart(const db::Settings& database);

// The counters of the two peaks, in MB, and of the second's excess over the first.
void peakCounters(benchmark::State& state, const MemoryFigures& figures);

// The child's side of searchMemoryApart: when the arguments are `--grid-memory TARGET`, measures
// the figures on that database (a file, or a server's connection string), prints them on standard
// output and returns the exit status; -1 for any other arguments.
int searchMemoryChild(int argc, char** argv);

// Peak growths of both over `base` while `work` runs, sampled every millisecond.
template <class Work>
Resident peakGrowths(Resident base, Work&& work) {
    std::atomic<bool> done{false};
    Resident peak = residentNow();
    std::thread sampler([&] {
        while (!done) {
            const Resident now = residentNow();
            peak.all = std::max(peak.all, now.all);
            peak.anon = std::max(peak.anon, now.anon);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    done = true;
    sampler.join();
    return {peak.all > base.all ? peak.all - base.all : 0, peak.anon > base.anon ? peak.anon - base.anon : 0};
}

// Peak growth of the resident set over `base` while `work` runs, sampled every millisecond.
template <class Work>
std::size_t peakGrowth(std::size_t base, Work&& work) {
    return peakGrowths(Resident{base, 0}, std::forward<Work>(work)).all;
}

}  // namespace bench
