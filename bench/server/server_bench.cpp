// The figures of a shop whose tills share a PostgreSQL server, each against a bare libpq baseline
// measured in the same run, on a schema of its own (dropped at the end) of the server that
// POS_BENCH_SERVER names (a key=value connection string for a role that may create schemas):
//  - the sales search returning all of 1,000,000 lines, grid filled and totals set, against a bare
//    libpq fetch of the same seven columns in text form, copied into std::strings;
//  - the save of a 50-line bill through the cashier's Save, against one bare transaction of 50
//    prepared inserts and the bill's payment row.
// Both sides open their own connection each time, as an action of the program does.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/schema.h"
#include "pos/pos.h"
#include "sales/sales.h"
#include "support/bench_support.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

constexpr int kLines = 1'000'000;

// The benchmark's schema on the server, with the five tables; dropped when the program ends.
class ServerShop {
  public:
    ServerShop() {
        const char* server = std::getenv("POS_BENCH_SERVER");
        if (!server || !*server) return;
        m_server = server;
        m_schema = "bench_" + std::to_string(getpid());
        m_settings = db::Settings::postgres(m_server + " options='-c search_path=" + m_schema + "'");
        db::Connection(db::Settings::postgres(m_server)).run("CREATE SCHEMA " + m_schema);
        db::Connection connection(m_settings);
        db::createTables(connection);
    }
    ~ServerShop() {
        if (m_schema.empty()) return;
        try {
            db::Connection(db::Settings::postgres(m_server)).run("DROP SCHEMA " + m_schema + " CASCADE");
        } catch (const std::exception& failure) {
            std::cerr << "schema " << m_schema << " left behind: " << failure.what() << std::endl;
        }
    }
    ServerShop(const ServerShop&) = delete;
    ServerShop& operator=(const ServerShop&) = delete;

    bool ready() const { return !m_schema.empty(); }
    const db::Settings& settings() const { return m_settings; }
    // The libpq connection string the bare baselines use.
    const std::string& conninfo() const { return m_settings.server; }

    // 1,000,000 lines as the sales benchmark of the file makes them: about 333 days of 3000 lines,
    // ten items, three lines to a bill.
    void fillSales() {
        if (m_filled) return;
        db::Connection(m_settings)
            .run(
                "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
                "select 20260101090000 + i / 3, '2026' || lpad(least(12, 1 + (i / 3000) / 28)::text, 2, '0') "
                "|| "
                "lpad((1 + (i / 3000) % 28)::text, 2, '0'), (array['Cola','Orange Juice','Water','Bread',"
                "'Croissant','Crisps','Chocolate','Mince Pie','COCA COLA','Loose Item'])[1 + i % 10], '1', "
                "(array['1.5','2.2','0.8','2.5','1.2','1.0','1.75','0.9','12.0','0.25'])[1 + i % 10], "
                "(array['5.0','5.0','0','5.0','5.0','12.5','12.5','5.0','5.0','0'])[1 + i % 10] "
                "from generate_series(0, 999999) i; analyze bill_items");
        m_filled = true;
    }

  private:
    std::string m_server;
    std::string m_schema;
    db::Settings m_settings;
    bool m_filled = false;
};

ServerShop& shop() {
    static ServerShop shop;
    return shop;
}

PGconn* connectBare() {
    PGconn* connection = PQconnectdb(shop().conninfo().c_str());
    if (PQstatus(connection) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(connection));
    return connection;
}

PGresult* check(PGresult* result, ExecStatusType expected) {
    if (PQresultStatus(result) != expected) {
        const std::string message = PQresultErrorMessage(result);
        PQclear(result);
        throw std::runtime_error(message);
    }
    return result;
}

// The bare baseline of the search: the same rows, every cell copied as text.
std::size_t bareFetch() {
    PGconn* connection = connectBare();
    const char* pattern = "%%";
    PGresult* result = PQexecParams(
        connection,
        "select id,bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax from bill_items where bill_date "
        "like $1 order by id",
        1, nullptr, &pattern, nullptr, nullptr, 0);
    check(result, PGRES_TUPLES_OK);
    std::vector<std::string> cells;
    const int rows = PQntuples(result);
    cells.reserve(static_cast<std::size_t>(rows) * 7);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 7; ++c)
            cells.emplace_back(PQgetvalue(result, r, c), static_cast<std::size_t>(PQgetlength(result, r, c)));
    PQclear(result);
    PQfinish(connection);
    benchmark::DoNotOptimize(cells.data());
    return cells.size() / 7;
}

template <class T>
T* named(QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return found;
}

void BM_ServerSearchAllLines(benchmark::State& state) {
    if (!shop().ready()) return state.SkipWithError("POS_BENCH_SERVER names no server");
    shop().fillSales();
    ui::ScriptedContext seams;
    seams.database = shop().settings();
    QWidget window;
    auto* sales = new salesClass(&window, seams.context());
    auto* grid = named<ui::RecordGrid>(&window, "salesTable");
    window.show();
    QApplication::processEvents();
    double program = 0, bare = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (bareFetch() != kLines) throw std::runtime_error("bare fetch");
        const auto t1 = Clock::now();
        named<ui::StringVar>(&window, "var_searchby")->set("bill_date");
        named<ui::StringVar>(&window, "var_searchtxt")->set("");
        named<ui::StringVar>(&window, "var_searchtxt_itemname")->set("");
        sales->search();
        const auto t2 = Clock::now();
        if (grid->rowCount() != kLines || !seams.dialogs.boxes().empty())
            throw std::runtime_error("search: " + seams.dialogs.lastText().toStdString());
        bare += seconds(t1 - t0);
        program += seconds(t2 - t1);
        state.SetIterationTime(seconds(t2 - t1));
    }
    state.counters["bare_s"] = bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_ServerSearchAllLines)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The screen's trace lines go nowhere while it is timed.
class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_ServerSaveFiftyLineBill(benchmark::State& state) {
    if (!shop().ready()) return state.SkipWithError("POS_BENCH_SERVER names no server");
    constexpr int kBillLines = 50;
    ui::ScriptedContext seams;
    seams.database = shop().settings();
    QWidget root;
    auto* window = new QWidget(&root, Qt::Window);
    auto* pos = new posClass(window, seams.context());
    auto* cart = named<ui::RecordGrid>(window, "POS_record");
    window->show();
    std::vector<std::string> items;
    for (int i = 0; i < kBillLines; ++i)
        items.push_back(std::string("Product number ").append(std::to_string(i)));
    double program = 0, bare = 0;
    NullBuffer null;
    for (auto _ : state) {
        for (const std::string& item : items) cart->appendRow({item, "1", "12.25", "5.0", "0.6125"});
        seams.dialogs.clear();
        seams.dialogs.answer(true);
        std::streambuf* previous = std::cout.rdbuf(&null);
        const auto t0 = Clock::now();
        pos->save();
        const auto t1 = Clock::now();
        std::cout.rdbuf(previous);
        if (cart->rowCount() != 0)
            throw std::runtime_error("bill not saved: " + seams.dialogs.lastText().toStdString());

        const auto t2 = Clock::now();
        PGconn* connection = connectBare();
        PQclear(check(PQexec(connection, "BEGIN"), PGRES_COMMAND_OK));
        PQclear(check(
            PQprepare(connection, "insert",
                      "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
                      "values ($1,$2,$3,$4,$5,$6)",
                      6, nullptr),
            PGRES_COMMAND_OK));
        for (const std::string& item : items) {
            const char* values[] = {"25265031", "20261225", item.c_str(), "1", "12.25", "5.0"};
            PQclear(check(PQexecPrepared(connection, "insert", 6, values, nullptr, nullptr, 0),
                          PGRES_COMMAND_OK));
        }
        // The bill's payment, in the same transaction.
        PQclear(check(
            PQexec(connection,
                   "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,"
                   "change) values (25265031,'20261225','2026-12-25 14:30:05','Till 1','admin','Cash',"
                   "'643.12','','')"),
            PGRES_COMMAND_OK));
        PQclear(check(PQexec(connection, "COMMIT"), PGRES_COMMAND_OK));
        PQfinish(connection);
        const auto t3 = Clock::now();
        program += seconds(t1 - t0);
        bare += seconds(t3 - t2);
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["bare_ms"] = 1e3 * bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_ServerSaveFiftyLineBill)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
