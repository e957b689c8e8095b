// Refund figures:
//  - a refund of every line of a 50-line bill through refund::Desk::refund (the bill read again, the
//    negative lines, the payment, the links and the journal record in one transaction), against the
//    cashier's save of a 50-line bill with its payment through posClass::save in the same run; target
//    at most 1.5x;
//  - the window "Kestrova Refund" opening a bill of 50 lines among 1,000,000 payments (and as many
//    journal records and bill lines): refundClass::find from the receipt number to the grid filled,
//    against opening the database and running the same four lookups bare; target at most 20 ms.
// Both again on the PostgreSQL server that POS_BENCH_SERVER names, when it names one (a schema of their
// own, dropped at the end); the window's find there without a bare baseline.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/schema.h"
#include "journal/journal.h"
#include "pos/pos.h"
#include "refund/desk.h"
#include "refund/refund.h"
#include "support/bare_sqlite.h"
#include "support/bench_support.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::check;
using bench::openBare;

constexpr int kLines = 50;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
std::string numbered(const char* prefix, long long i) {
    return std::string(prefix).append(std::to_string(i));
}

template <class Action>
double timed(Action&& action) {
    const bench::QuietStdout quiet;
    const auto start = Clock::now();
    action();
    return seconds(Clock::now() - start);
}

// A 50-line cash bill of `till` sold as a till saves it, with its payment and journal record.
journal::ReceiptNumber sell(db::Connection& connection, const std::string& till) {
    db::Transaction transaction(connection, db::Transaction::Writing{});
    std::vector<std::int64_t> ids;
    for (int i = 0; i < kLines; ++i)
        ids.push_back((*connection.fetchFirst(
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,"
            "bill_amount,bill_tax) values (?,?,?,?,?,?) returning id",
            {std::int64_t{25265031}, std::string("20261225"), numbered("Product number ", i),
             std::string("1"), std::string("12.25"), std::string("5.0")}))[0]
                          .integer);
    const std::int64_t payment =
        (*connection.fetchFirst("insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,"
                                "tendered,change) values (25265031,'20261225','2026-12-25 14:30:05',?,'emp',"
                                "'Cash','643.12','','') returning id",
                                {till}))[0]
            .integer;
    const journal::Record record =
        journal::append(connection, {till, "sale", "2026-12-25 14:30:05", "emp", payment, "643.12",
                                     "5.0:612.50:30.62", journal::saleLines(connection, ids)});
    transaction.commit();
    return {record.till, record.seq};
}

struct Cashier {
    explicit Cashier(const db::Settings& database) : window(new QWidget(&root, Qt::Window)) {
        seams.database = database;
        pos = new posClass(window, seams.context());
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("window not shown");
    }
    ui::StringVar& var(const char* name) const { return *window->findChild<ui::StringVar*>(name); }
    ui::ScriptedContext seams;
    QWidget root;
    QWidget* window;
    posClass* pos = nullptr;
};

// A schema of its own on the server that POS_BENCH_SERVER names, with the program's tables; dropped at
// the end. Not ready without the setting.
class ServerSchema {
  public:
    ServerSchema() {
        const char* server = std::getenv("POS_BENCH_SERVER");
        if (!server || !*server) return;
        m_server = server;
        m_schema = "bench_refund_" + std::to_string(getpid());
        db::Connection(db::Settings::postgres(m_server)).run("CREATE SCHEMA " + m_schema);
        m_settings = db::Settings::postgres(m_server + " options='-c search_path=" + m_schema + "'");
        db::Connection connection(m_settings);
        db::createTables(connection);
    }
    ~ServerSchema() {
        if (!m_schema.empty())
            db::Connection(db::Settings::postgres(m_server)).run("DROP SCHEMA " + m_schema + " CASCADE");
    }
    ServerSchema(const ServerSchema&) = delete;
    ServerSchema& operator=(const ServerSchema&) = delete;
    bool ready() const { return !m_schema.empty(); }
    const db::Settings& settings() const { return m_settings; }

  private:
    std::string m_server;
    std::string m_schema;
    db::Settings m_settings;
};

void refundAgainstSave(benchmark::State& state, const db::Settings& database) {
    Cashier cashier(database);
    auto* cart = cashier.window->findChild<ui::RecordGrid*>("POS_record");
    refund::Desk desk(database, "Till 1", "admin");
    double refunds = 0, saves = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            cashier.var("var_looseitem").set(QString::fromStdString(numbered("Product number ", i)));
            cashier.var("var_looseitem_price").set("12.25");
            cashier.var("var_looseitem_tax").set("5.0");
            timed([&] { cashier.pos->insert(); });
        }
        cashier.seams.dialogs.clear();
        cashier.seams.dialogs.answer(true);
        const double save = timed([&] { cashier.pos->save(); });
        if (cart->rowCount() != 0) throw std::runtime_error("bill not saved");

        journal::ReceiptNumber sold;
        refund::Request request{{}, "Returned", "Cash", "admin"};
        {
            db::Connection connection(database);
            sold = sell(connection, "Till 1");
            for (const refund::BillLine& line : desk.find(sold.text()).lines)
                request.lineIds.push_back(line.id);
        }
        const double refund = timed([&] { desk.refund(sold, request, {2026, 12, 25, 15, 0, 0}); });
        refunds += refund;
        saves += save;
        state.SetIterationTime(refund);
    }
    state.counters["save_ms"] = 1e3 * saves / static_cast<double>(state.iterations());
    state.counters["ratio"] = refunds / saves;
}

void BM_RefundOfFiftyLinesAgainstAFiftyLineSave(benchmark::State& state) {
    bench::WorkDir dir;
    refundAgainstSave(state, db::Settings::sqlite(dir.database()));
}
BENCHMARK(BM_RefundOfFiftyLinesAgainstAFiftyLineSave)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

void BM_RefundOfFiftyLinesAgainstAFiftyLineSaveOnAServer(benchmark::State& state) {
    bench::WorkDir dir;
    const ServerSchema shop;
    if (!shop.ready()) return state.SkipWithError("POS_BENCH_SERVER names no server");
    refundAgainstSave(state, shop.settings());
}
BENCHMARK(BM_RefundOfFiftyLinesAgainstAFiftyLineSaveOnAServer)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// A million payments of four tills, each with one bill line and a journal record, written bare.
void fillMillion(const std::string& file) {
    sqlite3* db = openBare(file);
    check(sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* line = nullptr;
    sqlite3_stmt* payment = nullptr;
    sqlite3_stmt* record = nullptr;
    check(sqlite3_prepare_v2(
              db,
              "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
              "values (25265031,'20261225','Tea','1','2.50','5.0')",
              -1, &line, nullptr),
          db);
    check(sqlite3_prepare_v2(
              db,
              "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,"
              "change) values (25265031,'20261225','2026-12-25 14:30:05',?,'emp','Cash','2.63','','')",
              -1, &payment, nullptr),
          db);
    check(sqlite3_prepare_v2(
              db,
              "insert into journal (till,seq,kind,at,uid,payment_id,total,tax_by_rate,lines,prev_hash,"
              "hash,version) values (?,?,'sale','2026-12-25 14:30:05','emp',?,'2.63',"
              "'5.0:2.50:0.13',?,'p','h',1)",
              -1, &record, nullptr),
          db);
    constexpr long long kPayments = 1'000'000;
    for (long long i = 1; i <= kPayments; ++i) {
        const std::string till = numbered("Till ", 1 + i % 4);
        check(sqlite3_step(line), db);
        sqlite3_reset(line);
        const long long lineId = sqlite3_last_insert_rowid(db);
        sqlite3_bind_text(payment, 1, till.c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(payment), db);
        sqlite3_reset(payment);
        const long long paymentId = sqlite3_last_insert_rowid(db);
        const std::string lines = std::to_string(lineId).append(";d");
        sqlite3_bind_text(record, 1, till.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(record, 2, 1 + i / 4);
        sqlite3_bind_int64(record, 3, paymentId);
        sqlite3_bind_text(record, 4, lines.c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(record), db);
        sqlite3_reset(record);
    }
    sqlite3_finalize(line);
    sqlite3_finalize(payment);
    sqlite3_finalize(record);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// The same lookups as the window's, bare: the record, its payment, its lines, their refunds.
void bareFind(const std::string& file, const journal::ReceiptNumber& number) {
    sqlite3* db = openBare(file);
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(db, "select lines, payment_id from journal where till = ? and seq = ?", -1, &s,
                             nullptr),
          db);
    sqlite3_bind_text(s, 1, number.till.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, number.seq);
    if (sqlite3_step(s) != SQLITE_ROW) throw std::runtime_error("no record");
    const std::string lines(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    const long long payment = sqlite3_column_int64(s, 1);
    sqlite3_finalize(s);
    check(sqlite3_prepare_v2(db, "select method, total from bill_payment where id = ?", -1, &s, nullptr), db);
    sqlite3_bind_int64(s, 1, payment);
    check(sqlite3_step(s), db);
    sqlite3_finalize(s);
    std::string ids(1, '(');
    ids.append(lines, 0, lines.find(';'));
    ids += ')';
    const std::string reads[] = {
        std::string("select id, item_name, bill_qty, bill_amount, bill_tax from bill_items where id in ")
            .append(ids),
        std::string("select of_line_id, of_line_id from refund_line where of_line_id in ").append(ids)};
    for (const std::string& sql : reads) {
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), db);
        while (sqlite3_step(s) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(s, 1));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
}

void BM_RefundWindowFindsABillAmongAMillionPayments(benchmark::State& state) {
    bench::WorkDir dir;
    fillMillion(dir.database());
    journal::ReceiptNumber sold;
    {
        db::Connection connection(dir.database());
        sold = sell(connection, "Till 2");
    }
    ui::ScriptedContext seams;
    QWidget root;
    auto* window = new QWidget(&root, Qt::Window);
    auto* screen = new refundClass(window, seams.context());
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("window not shown");
    auto* receipt = window->findChild<QLineEdit*>("txt_receipt");
    auto* grid = window->findChild<ui::RecordGrid*>("linesTable");
    double program = 0, bare = 0;
    for (auto _ : state) {
        receipt->setText(QString::fromStdString(sold.text()));
        const double p = timed([&] { screen->find(); });
        if (grid->rowCount() != kLines) throw std::runtime_error("bill not shown");
        const auto start = Clock::now();
        bareFind(dir.database(), sold);
        bare += seconds(Clock::now() - start);
        program += p;
        state.SetIterationTime(p);
    }
    state.counters["bare_ms"] = 1e3 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_RefundWindowFindsABillAmongAMillionPayments)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// The window's find on a server holding a million payments, journal records and lines, made there.
void BM_RefundWindowFindsABillAmongAMillionPaymentsOnAServer(benchmark::State& state) {
    bench::WorkDir dir;
    const ServerSchema shop;
    if (!shop.ready()) return state.SkipWithError("POS_BENCH_SERVER names no server");
    journal::ReceiptNumber sold;
    {
        db::Connection connection(shop.settings());
        connection.run(
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) select "
            "25265031, "
            "'20261225', 'Tea', '1', '2.50', '5.0' from generate_series(1, 1000000);"
            "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
            "select "
            "25265031, '20261225', '2026-12-25 14:30:05', 'Till ' || (1 + g % 4), 'emp', 'Cash', '2.63', '', "
            "'' "
            "from generate_series(1, 1000000) g;"
            "insert into journal "
            "(till,seq,kind,at,uid,payment_id,total,tax_by_rate,lines,prev_hash,hash,version) "
            "select 'Till ' || (1 + g % 4), 1 + g / 4, 'sale', '2026-12-25 14:30:05', 'emp', g, '2.63', "
            "'5.0:2.50:0.13', g || ';d', 'p', 'h', 1 from generate_series(1, 1000000) g;"
            "analyze");
        sold = sell(connection, "Till 2");
    }
    ui::ScriptedContext seams;
    seams.database = shop.settings();
    QWidget root;
    auto* window = new QWidget(&root, Qt::Window);
    auto* screen = new refundClass(window, seams.context());
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("window not shown");
    auto* receipt = window->findChild<QLineEdit*>("txt_receipt");
    auto* grid = window->findChild<ui::RecordGrid*>("linesTable");
    for (auto _ : state) {
        receipt->setText(QString::fromStdString(sold.text()));
        const double p = timed([&] { screen->find(); });
        if (grid->rowCount() != kLines) throw std::runtime_error("bill not shown");
        state.SetIterationTime(p);
    }
}
BENCHMARK(BM_RefundWindowFindsABillAmongAMillionPaymentsOnAServer)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
