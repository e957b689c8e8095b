// Cashier figures, each against a bare baseline measured in the same run, each failing its run when
// the program did less than the whole work:
//  - a category button with 500 products: on_button_click (query, panel emptied and rebuilt, drawn
//    at once by repaint() on both sides; first_ms is the first click, which measures the captions
//    the later ones find measured)
//    against opening the database, running the same query, reading every column of every row and
//    making the same buttons (captions, font and places known, nothing measured) in a plain frame,
//    drawn;
//  - Save of a 50-line bill through save() with the question answered Yes (its journal record
//    written, its numbered receipt started), against opening the database and storing the same bill
//    in one transaction: the 50 lines with one prepared insert, the payment row and the sale's journal
//    record chained to the till's last, made with libsodium (support/bare_bill.h);
//  - the same save on a database with the journal against one without it (its table dropped), both
//    through save(), in turns first: what the sale's journal record adds;
//  - a barcode scan over 100,000 products: from the scan's Return, sent to the window as the
//    platform sends it, until the cart's new row has been painted, against opening the database
//    and running the same lookup by pd_id. With the set-up's index on pd_id, and without it.

#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/schema.h"
#include "pos/pos.h"
#include "support/bare_bill.h"
#include "support/bare_sqlite.h"
#include "support/bench_support.h"
#include "support/journal_save.h"
#include "tools/schema.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace {

using Clock = std::chrono::steady_clock;

// prefix + i (GCC 12 warns falsely about "literal" + std::to_string(i)).
std::string numbered(const char* prefix, int i) { return std::string(prefix).append(std::to_string(i)); }

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The screen's trace lines go nowhere while it is timed.
class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Screen {
    Screen() : window(new QWidget(&root, Qt::Window)), pos(new posClass(window, seams.context())) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("window not shown");
    }
    // A widget of the screen by its objectName, as the tests find them.
    template <class W>
    W* named(const char* name) const {
        W* found = window->findChild<W*>(QString::fromLatin1(name));
        if (!found) throw std::runtime_error(std::string("the screen has no ") + name);
        return found;
    }
    ui::ScriptedContext seams;
    QWidget root;
    QWidget* window;
    posClass* pos;
};

template <class Action>
double timedQuietly(Action&& action) {
    NullBuffer null;
    std::streambuf* previous = std::cout.rdbuf(&null);
    const auto start = Clock::now();
    action();
    const auto end = Clock::now();
    std::cout.rdbuf(previous);
    return seconds(end - start);
}

using bench::check;
using bench::openBare;

void BM_CategoryWith500Products(benchmark::State& state) {
    bench::WorkDir dir;
    {
        db::Connection connection(dir.database());
        connection.execute(
            "insert into category (cat_id,cat_name,status) values ('C1','Groceries','Active')");
        db::Transaction transaction(connection);
        for (int i = 0; i < 500; ++i)
            connection.execute(
                "insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values (?,?,'C1',?,"
                "'Active','100','5')",
                {numbered("P", i), numbered("Product number ", i), std::to_string(i % 50).append(".25")});
        transaction.commit();
    }
    Screen screen;
    const db::Row category = *db::Connection(dir.database()).fetchFirst("select * from category");
    auto* panel = screen.named<QFrame>("billFrame2");
    const auto buttons = [&] { return panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly); };
    // The buttons the program makes, as the baseline makes them again: caption, font and place known.
    struct Made {
        QString caption;
        QRect place;
    };
    std::vector<Made> made;
    QFont font;
    // The first click measures every caption; later ones find them measured.
    const double first = timedQuietly([&] {
        screen.pos->on_button_click(category);
        panel->repaint();
    });
    for (const QPushButton* button : buttons()) made.push_back({button->text(), button->geometry()});
    if (!made.empty()) font = buttons().front()->font();
    QWidget bareWindow(nullptr, Qt::Window);
    auto* barePanel = new QFrame(&bareWindow);
    barePanel->setGeometry(panel->geometry());
    bareWindow.resize(screen.window->size());
    bareWindow.show();
    if (!QTest::qWaitForWindowExposed(&bareWindow))
        return bench::fail(state, "the bare window was never drawn");
    double program = 0, bare = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const double p = timedQuietly([&] {
            screen.pos->on_button_click(category);
            // Drawn as the user sees it, now: an update waits for the window's next frame, which would
            // come in some later timed part.
            panel->repaint();
        });
        const QList<QPushButton*> shown = buttons();
        if (static_cast<std::size_t>(shown.size()) != made.size() || made.empty() ||
            shown.back()->text() != made.back().caption)
            return bench::fail(state, "the panel shows " + std::to_string(shown.size()) + " buttons");
        const auto start = Clock::now();
        sqlite3* db = openBare(dir.database());
        sqlite3_stmt* query = nullptr;
        check(sqlite3_prepare_v2(db, "select * from product where pd_category = ? order by id", -1, &query,
                                 nullptr),
              db);
        sqlite3_bind_text(query, 1, "C1", -1, SQLITE_STATIC);
        int rc;
        int products = 0;
        while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
            ++products;
            for (int c = 0; c < sqlite3_column_count(query); ++c) {
                sqlite3_column_text(query, c);
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(query, c));
            }
        }
        check(rc, db);
        sqlite3_finalize(query);
        sqlite3_close(db);
        for (const Made& button : made) {
            auto* plain = new QPushButton(button.caption, barePanel);
            plain->setFont(font);
            plain->setGeometry(button.place);
            plain->show();
        }
        barePanel->repaint();
        const double b = seconds(Clock::now() - start);
        qDeleteAll(barePanel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly));
        // The bare panel is drawn empty again here, not in the program's next timed click.
        barePanel->repaint();
        QCoreApplication::processEvents();
        if (products != 500) return bench::fail(state, "the bare query found " + std::to_string(products));
        program += p;
        bare += b;
        state.SetIterationTime(p);
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["bare_ms"] = 1e3 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
    state.counters["buttons"] = static_cast<double>(made.size());
    state.counters["first_ms"] = 1e3 * first;
}
BENCHMARK(BM_CategoryWith500Products)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_SaveFiftyLineBill(benchmark::State& state) {
    constexpr int kLines = 50;
    bench::WorkDir dir;
    const db::Settings database = db::Settings::sqlite(dir.database());
    bench::SaveScreen screen(database);
    std::optional<bench::BareBill> bill;
    long long records = 0;
    double program = 0, bare = 0;
    std::string error;
    for (auto _ : state) {
        const double p = screen.save(kLines, true, error);
        if (!error.empty()) return bench::fail(state, error);
        ++records;
        // The same bill, as the program stored it, stored bare.
        if (!bill) bill = bench::BareBill::lastSaved(database);
        const auto start = Clock::now();
        sqlite3* db = openBare(dir.database());
        bench::bareSqliteSave(db, *bill);
        sqlite3_close(db);
        const double b = seconds(Clock::now() - start);
        ++records;
        if (bench::rowsOf(database, "bill_items") != records * kLines ||
            bench::rowsOf(database, "bill_payment") != records)
            return bench::fail(state,
                               "the bare save stored fewer rows than the bill's 50 lines and its payment");
        // Both chains' records, the program's and the bare ones, verified whole.
        if (const long long saves = records / 2; saves % 10 == 1 || saves == state.max_iterations)
            if (error = bench::bareJournalFault(database, bill->till, records); !error.empty())
                return bench::fail(state, error);
        program += p;
        bare += b;
        state.SetIterationTime(p);
    }
    state.counters["bare_ms"] = 1e3 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_SaveFiftyLineBill)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_SaveWithJournalRecord(benchmark::State& state) {
    bench::WorkDir dir;
    const db::Settings journal = db::Settings::sqlite(dir.database());
    const db::Settings plain = db::Settings::sqlite((dir.path() / "plain.db").string());
    {
        db::Connection connection(plain);
        db::createTables(connection);
        tools::seedStore(connection);
    }
    bench::compareSaves(state, journal, plain);
}
BENCHMARK(BM_SaveWithJournalRecord)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// Key events as the platform hands them to a window, with their own timestamps.
class KeySender {
  public:
    explicit KeySender(QWidget* window) : m_window(window) {}
    void key(int key, const QString& text, quint64 gapMs) {
        m_time += gapMs;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            event.setTimestamp(m_time);
            QApplication::sendEvent(m_window->windowHandle(), &event);
        }
    }
    void type(const std::string& digits, quint64 gapMs) {
        for (char c : digits) key(c, QString(QChar::fromLatin1(c)), gapMs);
    }

  private:
    QWidget* m_window;
    quint64 m_time = 1'000'000;
};

// Notes that a widget has been painted.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Thirteen digits, as an EAN-13 code has.
std::string code(int i) { return std::to_string(4'000'000'000'000LL + 7LL * i); }

void BM_ScanOver100kProducts(benchmark::State& state) {
    constexpr int kProducts = 100'000;
    const bool indexed = state.range(0) != 0;
    bench::WorkDir dir;
    {
        db::Connection connection(dir.database());
        if (!indexed) connection.execute("DROP INDEX product_pd_id");
        connection.execute(
            "insert into category (cat_id,cat_name,status) values ('C1','Groceries','Active')");
        db::Transaction transaction(connection);
        db::Statement insert(connection,
                             "insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values "
                             "(?,?,'C1',?,'Active','100','5')");
        for (int i = 0; i < kProducts; ++i)
            insert.execute({code(i), numbered("Product number ", i), std::to_string(i % 50).append(".25")});
        transaction.commit();
    }
    Screen screen;
    auto* cart = screen.named<ui::RecordGrid>("POS_record");
    PaintWatch watch(cart->viewport());
    KeySender keys(screen.window);
    double program = 0, bare = 0;
    int n = 0;
    for (auto _ : state) {
        const std::string scanned = code((n++ * 7919) % kProducts);
        screen.pos->btnClearDisplay(true);
        QCoreApplication::processEvents();

        NullBuffer null;
        std::streambuf* previous = std::cout.rdbuf(&null);
        keys.type(scanned, 3);
        watch.painted = false;
        const auto start = Clock::now();
        keys.key(Qt::Key_Return, QStringLiteral("\r"), 3);
        while (!watch.painted) QCoreApplication::processEvents();
        const auto end = Clock::now();
        std::cout.rdbuf(previous);
        if (cart->rowCount() != 1) throw std::runtime_error("the scan added no row");
        keys.key(Qt::Key_Shift, QString(), 1000);  // the next scan starts a new run

        const auto bareStart = Clock::now();
        sqlite3* db = openBare(dir.database());
        sqlite3_stmt* query = nullptr;
        check(sqlite3_prepare_v2(db, "select * from product where pd_id = ? order by id limit 1", -1, &query,
                                 nullptr),
              db);
        sqlite3_bind_text(query, 1, scanned.c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(query) != SQLITE_ROW) throw std::runtime_error("no such code");
        for (int c = 0; c < sqlite3_column_count(query); ++c) sqlite3_column_text(query, c);
        sqlite3_finalize(query);
        sqlite3_close(db);
        const double b = seconds(Clock::now() - bareStart);

        const double p = seconds(end - start);
        program += p;
        bare += b;
        state.SetIterationTime(p);
    }
    state.counters["bare_ms"] = 1e3 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_ScanOver100kProducts)
    ->ArgName("indexed")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
