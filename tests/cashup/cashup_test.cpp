// The Cash Up screen over payments of one or more tills, on either engine.

#include "cashup/cashup.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "db/connection.h"
#include "pos/pos.h"
#include "print/printer_double.h"
#include "printer/setting.h"
#include "receipt/job.h"
#include "support/workdir.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<QStringList>;

const char* kInsertPayment =
    "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
    "values (?,?,?,?,?,?,?,?,?)";

class CashUp : public testing::Test {
  protected:
    void SetUp() override {
        seams.clock.set({2026, 12, 24, 18, 0, 0});
        fs::create_directory(dir.path() / "tmp");
        setenv("TMPDIR", (dir.path() / "tmp").c_str(), 1);
        const fs::path script = dir.path() / "printer.sh";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \""
                              << (dir.path() / "printed.log").string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        seams.printer = platform::Printer(script.string());
    }
    void TearDown() override {
        print::waitForJobs();
        unsetenv("TMPDIR");
    }

    // A payment row as a till saves it; its id.
    std::int64_t pay(const std::string& till, const std::string& method, const std::string& total,
                     const std::string& savedAt = "2026-12-24 10:00:00") {
        db::Connection connection = dir.connect();
        connection.execute(kInsertPayment, {std::int64_t{1}, std::string("20261224"), savedAt, till,
                                            std::string("emp"), method, total, std::string(), std::string()});
        return (*connection.fetchFirst("select max(id) from bill_payment"))[0].integer;
    }

    void open() {
        window = std::make_unique<QWidget>(nullptr, Qt::Window);
        screen = new cashupClass(window.get(), dir.context(seams));
        window->show();
    }
    template <class W>
    W* named(const char* name) const {
        return support::child<W>(window.get(), name);
    }
    static Rows rows(const ui::RecordGrid* grid) {
        Rows all;
        for (int r = 0; r < grid->rowCount(); ++r) all.push_back(grid->rowValues(r));
        return all;
    }
    Rows summary() const { return rows(named<ui::RecordGrid>("summaryTable")); }
    Rows counts() const { return rows(named<ui::RecordGrid>("countsTable")); }
    QString expected() const { return named<QLineEdit>("txt_expected")->text(); }
    QString difference() const { return named<QLineEdit>("txt_difference")->text(); }
    void count(const QString& openingFloat, const QString& counted) {
        support::retype(named<QLineEdit>("txt_float"), openingFloat);
        support::retype(named<QLineEdit>("txt_counted"), counted);
    }
    void closeTill() {
        seams.dialogs.answer(true);
        support::click(named<QPushButton>("btn_close_till"));
    }
    // Stored counts, oldest first: till, number, float, expected, counted, difference, from_id, to_id.
    Rows stored() const {
        Rows all;
        for (const db::Row& row : dir.connect().fetchAll(
                 "select till, number, opening_float, expected, counted, difference, from_id, to_id, uid, "
                 "closed_at from cash_count order by id")) {
            all.emplace_back();
            for (const db::Value& value : row) all.back() << QString::fromStdString(value.display());
        }
        return all;
    }
    // The texts of the reports printed so far, once `count` have arrived.
    std::vector<std::string> printed(std::size_t count) const {
        std::vector<std::string> texts;
        const fs::path log = dir.path() / "printed.log";
        for (int i = 0; i < 200; ++i) {
            texts.clear();
            std::ifstream lines(log);
            for (std::string path; std::getline(lines, path);) {
                std::ifstream file(path);
                std::stringstream text;
                text << file.rdbuf();
                texts.push_back(text.str());
            }
            if (texts.size() >= count) break;
            QTest::qWait(25);
        }
        return texts;
    }

    support::WorkDir dir;
    ui::ScriptedContext seams;
    std::unique_ptr<QWidget> window;
    cashupClass* screen = nullptr;
};

TEST_F(CashUp, ShowsEachMethodSinceTheTillsLastCloseAndTheCashExpected) {
    pay("Till 1", "Cash", "99.00", "2026-12-23 17:00:00");  // before the last close
    const std::int64_t closedUpTo = pay("Till 1", "Cash", "1.00", "2026-12-23 17:30:00");
    dir.connect().execute(
        "insert into cash_count "
        "(till,closed_at,uid,number,opening_float,expected,counted,difference,from_id,to_id) "
        "values ('Till 1','2026-12-23 18:00:00','admin',1,'25.00','125.00','125.00','0.00',1,?)",
        {closedUpTo});
    pay("Till 1", "Cash", "12.60", "2026-12-24 09:00:01");
    pay("Till 2", "Cash", "100.00");  // another till's
    pay("Till 1", "Visa Card", "30.00");
    pay("Till 1", "No Sale", "0.00");
    pay("Till 1", "Cash", "0.10");
    pay("Till 1", "Gift Card", "3.00");
    pay("Till 1", "Master Card", "5.55");
    pay("Till 1", "No Sale", "0.00", "2026-12-24 17:59:59");
    open();
    EXPECT_EQ(window->windowTitle(), "Kestrova Cash Up");
    EXPECT_EQ(window->size(), QSize(1040, 500));
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
    EXPECT_EQ(summary(), (Rows{{"Cash", "2", "12.70"},
                               {"Visa Card", "1", "30.00"},
                               {"Master Card", "1", "5.55"},
                               {"Gift Card", "1", "3.00"},
                               {"No Sale", "2", ""},
                               {"Bills", "5", "51.25"}}));
    EXPECT_EQ(named<QLabel>("lbl_period")->text(), "From 2026-12-24 09:00:01 to 2026-12-24 17:59:59");
    EXPECT_EQ(named<QLineEdit>("txt_float")->text(), "25.00") << "the last count's float";
    EXPECT_EQ(expected(), "37.70");
    EXPECT_EQ(difference(), "");
    EXPECT_EQ(counts(), (Rows{{"1", "2026-12-23 18:00:00", "admin", "125.00", "125.00", "0.00"}}));

    // Updated as the fields are typed.
    support::type(named<QLineEdit>("txt_counted"), "40");
    EXPECT_EQ(difference(), "2.30");
    support::retype(named<QLineEdit>("txt_counted"), "30.5");
    EXPECT_EQ(difference(), "-7.20");
    support::retype(named<QLineEdit>("txt_float"), "0");
    EXPECT_EQ(expected(), "12.70");
    EXPECT_EQ(difference(), "17.80");
    support::retype(named<QLineEdit>("txt_float"), "x");
    EXPECT_EQ(expected(), "");
    EXPECT_EQ(difference(), "");
    for (const char* name : {"txt_float", "txt_counted", "cmb_till"})
        EXPECT_FALSE(named<QWidget>(name)->accessibleName().isEmpty()) << name;
}

struct BadField {
    const char* name;
    const char* openingFloat;
    const char* counted;
    const char* button;
    friend void PrintTo(const BadField& c, std::ostream* os) { *os << c.name; }
};

class NotAnAmount : public CashUp, public testing::WithParamInterface<BadField> {};

TEST_P(NotAnAmount, IsRefusedByTheButtonsAndNothingIsStoredOrPrinted) {
    pay("Till 1", "Cash", "12.60");
    open();
    count(GetParam().openingFloat, GetParam().counted);
    seams.dialogs.answer(true);
    support::click(named<QPushButton>(GetParam().button));
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    support::expectBox(seams.dialogs.boxes()[0], ui::ScriptedDialogs::Kind::Error, "Error",
                       "Please enter an amount", window.get());
    EXPECT_TRUE(stored().empty());
    QTest::qWait(100);
    EXPECT_FALSE(fs::exists(dir.path() / "printed.log"));
}

INSTANTIATE_TEST_SUITE_P(Table, NotAnAmount,
                         testing::Values(BadField{"FloatLetters", "ten", "10", "btn_close_till"},
                                         BadField{"CountedEmpty", "0.00", "", "btn_close_till"},
                                         BadField{"CountedThreeDecimals", "0.00", "1.005", "btn_close_till"},
                                         BadField{"CountedNegative", "0.00", "-5", "btn_x_report"},
                                         BadField{"FloatEmpty", "", "10", "btn_x_report"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashUp, CloseTillStoresTheCountAndEachCloseCoversTheTillsPaymentsSinceThePrevious) {
    const std::int64_t first = pay("Till 1", "Cash", "12.60");
    pay("Till 2", "Cash", "100.00");
    const std::int64_t last = pay("Till 1", "Visa Card", "30.00");
    seams.user = "boss";
    open();
    count("50", "62");

    support::click(named<QPushButton>("btn_close_till"));
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Close the till and print the Z report?");
    EXPECT_TRUE(stored().empty()) << "No closes nothing";

    seams.dialogs.clear();
    closeTill();
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    support::expectBox(seams.dialogs.boxes()[1], ui::ScriptedDialogs::Kind::Info, "Success", "Till closed",
                       window.get());
    EXPECT_EQ(stored(), (Rows{{"Till 1", "1", "50.00", "62.60", "62.00", "-0.60", QString::number(1),
                               QString::number(last), "boss", "2026-12-24 18:00:00"}}));
    EXPECT_EQ(first, 1);
    // The next period, now empty.
    EXPECT_EQ(summary().back(), (QStringList{"Bills", "0", "0.00"}));
    EXPECT_EQ(named<QLabel>("lbl_period")->text(), "No payments since the last close");
    EXPECT_EQ(named<QLineEdit>("txt_float")->text(), "50.00");
    EXPECT_EQ(named<QLineEdit>("txt_counted")->text(), "");
    EXPECT_EQ(counts(), (Rows{{"1", "2026-12-24 18:00:00", "boss", "62.60", "62.00", "-0.60"}}));

    const std::int64_t later = pay("Till 1", "Cash", "5.00");
    pay("Till 2", "Cash", "7.00");
    seams.clock.set({2026, 12, 25, 18, 0, 0});
    open();
    EXPECT_EQ(summary().front(), (QStringList{"Cash", "1", "5.00"}));
    count("50.00", "55.00");
    closeTill();
    const Rows all = stored();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1],
              (QStringList{"Till 1", "2", "50.00", "55.00", "55.00", "0.00", QString::number(last + 1),
                           QString::number(later), "boss", "2026-12-25 18:00:00"}));
    EXPECT_EQ(counts().size(), 2u);
    EXPECT_EQ(counts()[0][0], "2") << "newest first";

    // A close with nothing since covers no id and keeps the period's end.
    count("50.00", "50.00");
    closeTill();
    ASSERT_EQ(stored().size(), 3u);
    EXPECT_EQ(stored()[2].mid(1, 7), (QStringList{"3", "50.00", "50.00", "50.00", "0.00",
                                                  QString::number(later + 1), QString::number(later)}));
}

TEST_F(CashUp, TwoTillsOnOneDatabaseEachCloseOnlyTheirOwn) {
    pay("Till 2", "Cash", "7.00");
    pay("Till 1", "Cash", "1.00");
    pay("Aisle 3", "Cash", "3.00");
    pay("Till 2", "Master Card", "2.00");
    open();
    EXPECT_EQ(named<QComboBox>("cmb_till")->currentText(), "Till 1");
    QStringList tills;
    for (int i = 0; i < named<QComboBox>("cmb_till")->count(); ++i)
        tills << named<QComboBox>("cmb_till")->itemText(i);
    EXPECT_EQ(tills, (QStringList{"Till 1", "Aisle 3", "Till 2"})) << "this till first, then the others";

    support::setIndexToText(named<QComboBox>("cmb_till"), "Till 2");
    EXPECT_EQ(summary().back(), (QStringList{"Bills", "2", "9.00"}));
    count("10", "17");
    closeTill();
    EXPECT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].mid(0, 6), (QStringList{"Till 2", "1", "10.00", "17.00", "17.00", "0.00"}));

    support::setIndexToText(named<QComboBox>("cmb_till"), "Till 1");
    EXPECT_EQ(summary().back(), (QStringList{"Bills", "1", "1.00"})) << "untouched by the other till's close";
    EXPECT_TRUE(counts().empty());
    count("0", "1");
    closeTill();
    ASSERT_EQ(stored().size(), 2u);
    EXPECT_EQ(stored()[1].mid(0, 2), (QStringList{"Till 1", "1"})) << "numbered per till";
}

TEST_F(CashUp, APaymentSavedWhileClosesRunFallsIntoExactlyOnePeriod) {
    // Other tills' cashiers save bills, each in one transaction that takes a moment between its
    // payment row and its commit, while the till is closed again and again.
    // As the set-up program makes it: readers and one writer at a time. The connection stays open, as a
    // running till's would, so the tills' first statements do not race to open the write-ahead log.
    db::Connection running = dir.connect();
    if (!support::onServer()) running.run("PRAGMA journal_mode=WAL");
    // On a server the tills' transactions overlap: with saves of different lengths, an id taken
    // first is often committed last.
    std::atomic<bool> stop = false;
    std::atomic<int> saved = 0;
    std::atomic<int> failed = 0;
    std::vector<std::thread> tills;
    for (int t = 0; t < 3; ++t)
        tills.emplace_back([&, t] {
            const int inTransaction = support::onServer() ? 5 + 15 * t : 2;
            db::Connection connection(dir.settings());
            while (!stop) try {
                    db::Transaction transaction(connection);
                    connection.execute(
                        kInsertPayment,
                        {std::int64_t{1}, std::string("20261224"), std::string("2026-12-24 10:00:00"),
                         std::string("Till 1"), std::string("emp"), std::string("Cash"), std::string("1.00"),
                         std::string(), std::string()});
                    std::this_thread::sleep_for(std::chrono::milliseconds(inTransaction));
                    transaction.commit();
                    ++saved;
                    // The cashier rings up the next bill. SQLite's locks are not queued: a till that
                    // took the lock again at once would keep the others waiting.
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                } catch (const std::exception& failure) {
                    ++failed;
                    ADD_FAILURE() << failure.what();
                }
        });
    open();
    for (int close = 0; close < 15; ++close) {
        while (saved < 3 * (close + 1)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        count("0", "0");
        seams.dialogs.clear();
        closeTill();
        ASSERT_EQ(seams.dialogs.lastText(), "Till closed") << close;
    }
    stop = true;
    for (std::thread& till : tills) till.join();
    EXPECT_EQ(failed, 0);

    // Each count's expected cash is the payments its id range covers, and the ranges follow each other.
    db::Connection connection = dir.connect();
    std::int64_t previous = 0;
    long long covered = 0;
    for (const db::Row& row :
         connection.fetchAll("select from_id, to_id, expected from cash_count order by id")) {
        const std::int64_t from = row[0].integer;
        const std::int64_t to = row[1].integer;
        EXPECT_EQ(from, previous + 1);
        const auto inRange = (*connection.fetchFirst(
            "select count(*) from bill_payment where till = 'Till 1' and id >= ? and id <= ?",
            {from, to}))[0];
        EXPECT_EQ(row[2].display(), std::to_string(inRange.integer) + ".00")
            << "a payment in the range of ids " << from << "-" << to << " is missing from its sum";
        covered += inRange.integer;
        previous = to;
    }
    const auto after =
        (*connection.fetchFirst("select count(*) from bill_payment where id > ?", {previous}))[0].integer;
    EXPECT_EQ(covered + after, saved.load()) << "every payment is in one period or in the open one";
    EXPECT_GT(covered, 0);
}

TEST_F(CashUp, XReportPrintsThePeriodAndStoresNothingAZReportPrintsAgainAsACopy) {
    pay("Till 1", "Cash", "12.60", "2026-12-24 09:00:00");
    pay("Till 1", "Master Card", "8.00", "2026-12-24 12:00:00");
    open();
    count("50", "60");
    support::click(named<QPushButton>("btn_x_report"));
    const auto x = printed(1);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(
        x[0],
        "X report\nTill: Till 1\nUser: admin\nFrom: 2026-12-24 09:00:00\nTo: 2026-12-24 12:00:00\nBills: 2\n"
        "Cash: 1 12.60\nVisa Card: 0 0.00\nMaster Card: 1 8.00\nNo Sale: 0\nTotal: 20.60\n"
        "Opening Float: 50.00\nExpected Cash: 62.60\nCounted Cash: 60.00\nDifference: -2.60\n"
        "Tax: 0.00\nJournal: 1 to 1\nGrand Total Sales: 0.00\nGrand Total Refunds: 0.00\n")
        << "payments saved without their sale records: no tax by rate, nothing in the grand totals";
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(named<QLineEdit>("txt_counted")->text(), "60") << "the count typed stays";

    closeTill();
    const auto z = printed(2);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_TRUE(z[1].starts_with("Z report 1\nTill: Till 1\nClosed: 2026-12-24 18:00:00\nUser: admin\n"))
        << z[1];
    EXPECT_NE(z[1].find("Expected Cash: 62.60\nCounted Cash: 60.00\nDifference: -2.60\n"), std::string::npos);

    // A later payment does not change the copy of the stored count.
    pay("Till 1", "Cash", "1.00");
    auto* grid = named<ui::RecordGrid>("countsTable");
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    support::doubleClick(grid->viewport(), cell.center());
    const auto copy = printed(3);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[2], "Z report 1 Copy" + z[1].substr(std::string("Z report 1").size()));
}

TEST_F(CashUp, ADatabaseWithoutThePaymentTablesShowsOnlyTheNotice) {
    // With bill_payment alone, then with cash_count alone, then with neither.
    for (const char* change :
         {"DROP TABLE cash_count", "CREATE TABLE cash_count (id INTEGER); DROP TABLE bill_payment",
          "DROP TABLE cash_count"}) {
        SCOPED_TRACE(change);
        dir.connect().run(change);
        open();
        EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
        EXPECT_EQ(named<QLabel>("lbl_notice")->text(),
                  "This database keeps no payments yet: run pos_setup --upgrade");
        EXPECT_FALSE(support::find<QWidget>(window.get(), "btn_close_till"));
        EXPECT_FALSE(support::find<QWidget>(window.get(), "summaryTable"));
    }
}

// The reports on the receipt printer (an ESC/POS printer on the network), read back from its paper.
TEST_F(CashUp, TheReportsReadBackFromTheReceiptPrinter) {
    printer::NetworkPrinter network;
    seams.printer = platform::Printer("");
    seams.printing = print::Setting::parse(network.setting());
    dir.connect().execute("update storeinfo set store_name = ?", {std::string("Harbour Stores")});
    pay("Till 1", "Cash", "12.60", "2026-12-24 09:00:00");
    pay("Till 1", "Visa Card", "30.00");
    pay("Till 1", "Master Card", "8.00", "2026-12-24 12:00:00");
    open();
    count("50", "60");
    support::click(named<QPushButton>("btn_x_report"));
    closeTill();
    auto* grid = named<ui::RecordGrid>("countsTable");
    support::doubleClick(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
    const auto jobs = network.waitForJobs(3, std::chrono::seconds(60));
    ASSERT_EQ(jobs.size(), 3u);
    const char* headings[] = {"X report", "Z report 1", "Z report 1 Copy"};
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const printer::Paper paper = printer::read(jobs[i]);
        EXPECT_EQ(paper.error, "");
        const QString text = printer::ocr(paper.image, QStringLiteral("eng"));
        for (const char* expected :
             {"Harbour Stores", headings[i], "Till: Till 1", "Cash: 1 12.60", "Visa Card: 1 30.00",
              "Master Card: 1 8.00", "Total: 50.60", "Expected Cash: 62.60", "Difference: -2.60"})
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " is not in\n"
                                                                << text.toStdString();
    }
    EXPECT_EQ(seams.dialogs.boxes().size(), 2u) << "the question and \"Till closed\" only";
}

// Bills rung up and saved on the cashier screen, one with each method, and a No Sale, then counted.
TEST_F(CashUp, BillsSavedOnTheCashierScreenWithEachMethod) {
    printer::NetworkPrinter network;
    seams.printing = print::Setting::parse(network.setting("drawer=2"));
    QWidget root;
    auto* till = new QWidget(&root, Qt::Window);
    auto* pos = new posClass(till, dir.context(seams));
    const auto var = [&](const char* name) -> ui::StringVar& {
        return *till->findChild<ui::StringVar*>(name);
    };
    const struct {
        const char* method;
        const char* price;
    } bills[] = {{"Cash", "10"}, {"Visa Card", "20.5"}, {"Master Card", "3.2"}, {"Cash", "0.1"}};
    for (const auto& bill : bills) {
        var("var_looseitem").set(QStringLiteral("Item"));
        var("var_looseitem_price").set(QString::fromLatin1(bill.price));
        var("var_looseitem_tax").set(QStringLiteral("10"));
        pos->insert();
        var("choice").set(QString::fromLatin1(bill.method));
        seams.dialogs.answer(true);
        pos->save();
        ASSERT_EQ(seams.dialogs.lastText(), "Bill saved Successfully");
    }
    seams.dialogs.clear();
    pos->noSale();
    ASSERT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
    open();
    EXPECT_EQ(summary(), (Rows{{"Cash", "2", "11.11"},
                               {"Visa Card", "1", "22.55"},
                               {"Master Card", "1", "3.52"},
                               {"No Sale", "1", ""},
                               {"Bills", "4", "37.18"}}));
}

}  // namespace
