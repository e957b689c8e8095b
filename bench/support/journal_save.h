#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "bench_support.h"
#include "db/connection.h"
#include "pos/pos.h"
#include "ui/context.h"

namespace bench {

// A cashier screen on `database`, shown, its boxes scripted and its trace lines kept off the clock.
class SaveScreen {
  public:
    explicit SaveScreen(const db::Settings& database);

    // Types `lines` loose items into the cart, as the cashier does (untimed), then times Save with the
    // question answered Yes, and waits (untimed) for whatever the save started on the printing thread.
    // Afterwards it checks that the bill's lines and its payment were stored, and, when `journal`, that
    // its sale record was written listing every line; the error says what is missing, empty when all is.
    double save(int lines, bool journal, std::string& error);

  private:
    ui::ScriptedContext m_seams;
    std::unique_ptr<QWidget> m_root;
    QWidget* m_window;
    posClass* m_pos;
};

// Drops the journal of a database made with every table, so that its saves store what they stored
// before the journal came.
void withoutJournal(const db::Settings& database);

// One iteration of the comparison: the same 50-line bill saved on both screens, in turns first,
// adding each save's time to `journalSeconds` and `plainSeconds`; false with `error` when a save did not
// store the whole of it.
bool saveBoth(SaveScreen& journal, SaveScreen& plain, long long iteration, double& journalSeconds,
              double& plainSeconds, std::string& error);

// The whole benchmark on two databases made alike: `plain` loses its journal, then each iteration is
// saveBoth, timed on the journal's side, with the counters "without_ms" and "ratio".
void compareSaves(benchmark::State& state, const db::Settings& journal, const db::Settings& plain);

}  // namespace bench
