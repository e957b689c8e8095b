#include "support/journal_save.h"

#include <QApplication>
#include <QTest>
#include <chrono>
#include <stdexcept>

#include "receipt/job.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace bench {
namespace {

template <class W>
W* named(QWidget* window, const char* name) {
    W* found = window->findChild<W*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("the screen has no ") + name);
    return found;
}

long long single(const db::Settings& database, const std::string& sql) {
    db::Connection connection(database);
    return std::stoll((*connection.fetchFirst(sql))[0].display());
}

}  // namespace

SaveScreen::SaveScreen(const db::Settings& database)
    : m_root(std::make_unique<QWidget>()), m_window(new QWidget(m_root.get(), Qt::Window)) {
    m_seams.database = database;
    m_pos = new posClass(m_window, m_seams.context());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window)) throw std::runtime_error("window not shown");
}

double SaveScreen::save(int lines, bool journal, std::string& error) {
    const QuietStdout quiet;
    for (int i = 0; i < lines; ++i) {
        named<ui::StringVar>(m_window, "var_looseitem")->set(QStringLiteral("Product number %1").arg(i));
        named<ui::StringVar>(m_window, "var_looseitem_price")->set(QStringLiteral("12.25"));
        named<ui::StringVar>(m_window, "var_looseitem_tax")->set(QStringLiteral("5.0"));
        m_pos->insert();
    }
    m_seams.dialogs.clear();
    m_seams.dialogs.answer(true);
    const db::Settings& database = m_seams.database;
    const long long items = rowsOf(database, "bill_items");
    const long long payments = rowsOf(database, "bill_payment");
    const long long records = journal ? rowsOf(database, "journal") : 0;
    const auto start = std::chrono::steady_clock::now();
    m_pos->save();
    const auto end = std::chrono::steady_clock::now();
    print::waitForJobs();
    QCoreApplication::processEvents();

    if (named<ui::RecordGrid>(m_window, "POS_record")->rowCount() != 0)
        error = "bill not saved: " + m_seams.dialogs.lastText().toStdString();
    else if (rowsOf(database, "bill_items") != items + lines ||
             rowsOf(database, "bill_payment") != payments + 1)
        error = "the save stored fewer rows than the bill's lines and its payment";
    else if (journal && rowsOf(database, "journal") != records + 1)
        error = "the save wrote no journal record";
    else if (journal &&
             single(database,
                    "select length(lines) - length(replace(lines, ',', '')) + 1 from journal where kind = "
                    "'sale' order by id desc limit 1") != lines)
        error = "the sale's record does not list every line of the bill";
    return std::chrono::duration<double>(end - start).count();
}

void withoutJournal(const db::Settings& database) {
    db::Connection connection(database);
    connection.run("DROP TABLE IF EXISTS journal");
}

bool saveBoth(SaveScreen& journal, SaveScreen& plain, long long iteration, double& journalSeconds,
              double& plainSeconds, std::string& error) {
    constexpr int kLines = 50;
    const bool journalFirst = iteration % 2 == 0;
    if (journalFirst) journalSeconds += journal.save(kLines, true, error);
    if (error.empty()) plainSeconds += plain.save(kLines, false, error);
    if (error.empty() && !journalFirst) journalSeconds += journal.save(kLines, true, error);
    return error.empty();
}

void compareSaves(benchmark::State& state, const db::Settings& journal, const db::Settings& plain) {
    withoutJournal(plain);
    SaveScreen withJournal(journal);
    SaveScreen without(plain);
    double program = 0, bare = 0;
    std::string error;
    long long iteration = 0;
    for (auto _ : state) {
        const double before = program;
        if (!saveBoth(withJournal, without, iteration++, program, bare, error)) return fail(state, error);
        state.SetIterationTime(program - before);
    }
    state.counters["without_ms"] = 1e3 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}

}  // namespace bench
