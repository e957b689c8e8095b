// Print, Save and Clear.

#include <QComboBox>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "cashier.h"
#include "db/schema.h"
#include "print/printer_double.h"
#include "printer/setting.h"
#include "receipt/job.h"
#include "tools/setup_run.h"

namespace {

using cashier::capture;
using cashier::Cashier;
using cashier::contents;
namespace fs = std::filesystem;

TEST_F(Cashier, PrintWithoutTaxAppendsOnlyTheTotalWithoutALineBreak) {
    open();
    looseItem("Tea", "12", "");
    const auto output = capture([&] { support::click(button("btnPrint")); });
    const std::string expected = "Qty Item Amonut\n1 x Tea 12.0\nTotal: 12.00";
    EXPECT_EQ(output.out, "The TreeView is not empty.\n" + expected + "\n");
    const auto paths = printed(1);
    ASSERT_EQ(paths.size(), 1u);
    const fs::path file = paths[0];
    EXPECT_EQ(file.parent_path(), dir.path() / "tmp");
    EXPECT_TRUE(file.filename().string().starts_with("receipt-"));
    EXPECT_EQ(file.extension(), ".txt");
    EXPECT_EQ(contents(file), expected);
    EXPECT_TRUE(seams.dialogs.boxes().empty());

    looseItem("Bun", "1", "");
    EXPECT_EQ(receipt(), QString::fromStdString(expected) + "1 x Bun 1.0\n")
        << "the next line follows the total";
}

TEST_F(Cashier, PrintTwiceAppendsTheTotalsTwiceIntoANewFileEachTime) {
    open();
    looseItem("Tea", "12", "5");
    support::click(button("btnPrint"));
    support::click(button("btnPrint"));
    const std::string once = "Qty Item Amonut\n1 x Tea 12.0\nSub-Total: 12.00\nTax: 0.60\nTotal: 12.60\n";
    const std::string twice = once + "Sub-Total: 12.00\nTax: 0.60\nTotal: 12.60\n";
    const auto paths = printed(2);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_EQ(contents(paths[0]), once);
    EXPECT_EQ(contents(paths[1]), twice);
    EXPECT_EQ(receipt().toStdString(), twice);
}

TEST_F(Cashier, PrintsWhatTheUserTypedIntoTheReceipt) {
    open();
    looseItem("Tea", "12", "");
    receiptBox()->setFocus();
    receiptBox()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(receiptBox(), "Shop");
    QTest::keyClick(receiptBox(), Qt::Key_Return);
    support::click(button("btnPrint"));
    const auto paths = printed(1);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(contents(paths[0]), "Shop\nQty Item Amonut\n1 x Tea 12.0\nTotal: 12.00");
}

TEST_F(Cashier, PrintsTheNamesCharacterForCharacter) {
    open();
    const QString name =
        QString::fromUtf8("Th\u00e9\u00a0vert \u0663");  // a no-break space and an Arabic digit
    var("var_looseitem").set(name);                      // pasted: the test keyboard types ASCII only
    var("var_looseitem_price").set("2");
    support::click(button("btninsert"));
    support::click(button("btnPrint"));
    const auto paths = printed(1);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(contents(paths[0]), "Qty Item Amonut\n1 x " + name.toStdString() + " 2.0\nTotal: 2.00");
}

TEST_F(Cashier, PrintWithAnEmptyCartIsRefused) {
    open();
    const auto output = capture([&] { support::click(button("btnPrint")); });
    EXPECT_EQ(output.out, "The TreeView is empty.\n");
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Please add some items to print"});
    EXPECT_TRUE(receiptFiles().empty());
}

// A print that cannot be handed over: the box says why, on the cashier screen, and the line goes to
// standard error.
struct PrintFault {
    const char* name;
    const char* tmpdir;   // TMPDIR; empty for the test's own
    bool missingCommand;  // a print command that does not exist
    const char* reason;   // the box's text after "Receipt not printed: " starts so
    std::size_t files;    // receipt files left in place
    friend void PrintTo(const PrintFault& c, std::ostream* os) { *os << c.name; }
};

class PrintFailures : public Cashier, public testing::WithParamInterface<PrintFault> {};

TEST_P(PrintFailures, ShowTheErrorBoxOnTheScreenAndALineOnStandardError) {
    // A printer that would take the job: a receipt not handed over never reaches it.
    printer::NetworkPrinter network;
    seams.printing = print::Setting::parse(network.setting());
    open();
    looseItem("Tea", "12", "5");
    // Without a command the receipt goes to the printer once its file is written.
    seams.printer =
        platform::Printer(GetParam().missingCommand ? (dir.path() / "no-such-printer").string() : "");
    if (*GetParam().tmpdir) setenv("TMPDIR", GetParam().tmpdir, 1);
    const auto output = capture([&] {
        support::click(button("btnPrint"));
        QCoreApplication::processEvents();
    });
    EXPECT_NE(output.err.find("Print failed: "), std::string::npos) << output.err;
    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    const ui::ScriptedDialogs::Box& box = seams.dialogs.boxes()[0];
    EXPECT_EQ(box.kind, ui::ScriptedDialogs::Kind::Error);
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.owner, screenWindow());
    EXPECT_TRUE(
        box.text.startsWith(QStringLiteral("Receipt not printed: ") + QString::fromUtf8(GetParam().reason)))
        << box.text.toStdString();
    EXPECT_TRUE(receipt().endsWith("Total: 12.60\n")) << "the totals stay appended";
    // A file written before the failure stays in place.
    EXPECT_EQ(receiptFiles().size(), GetParam().files);
    QTest::qWait(100);
    EXPECT_FALSE(fs::exists(printLog()));
    print::waitForJobs();
    QCoreApplication::processEvents();
    EXPECT_TRUE(network.jobs().empty());
    EXPECT_EQ(seams.dialogs.boxes().size(), 1u) << "nothing more comes of it";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrintFailures,
    testing::Values(PrintFault{"MissingCommand", "", true, "cannot start the print command", 1},
                    PrintFault{"TemporaryFolderMissing", "/nonexistent-dir-for-receipts", false,
                               "cannot create /nonexistent-dir-for-receipts/receipt-XXXXXX.txt", 0},
                    PrintFault{"TemporaryFolderUnwritable", "/proc", false, "cannot create /proc/receipt-",
                               0}),
    testing::PrintToStringParamName());

// A bill of four rows: a product twice, a product without a valid tax rate, a loose item without tax.
class SavedBill : public Cashier {
  protected:
    void SetUp() override {
        Cashier::SetUp();
        addCategory("C1", "Drinks");
        addProduct("Tea", "C1", "'12'", "'5'");
        addProduct("Cake", "C1", "'3'", "'none'");
        seams.user = "emp";
        if (!withPaymentTables()) dir.connect().run("DROP TABLE bill_payment; DROP TABLE cash_count");
        open();
        pressCategory("Drinks");
        pressProduct("Tea\n12");
        pressProduct("Tea\n12");
        pressProduct("Cake\n3");
        looseItem("Bag", "0.5", "");
        keys("50");
        methods()->setCurrentIndex(1);
        seams.clock.set(platform::LocalTime{2026, 12, 25, 14, 30, 5});
    }
    // A database made before the payment tables, for a fixture that asks for one.
    virtual bool withPaymentTables() const { return true; }
    std::vector<QStringList> payments() {
        std::vector<QStringList> rows;
        for (const db::Row& row : dir.connect().fetchAll(
                 "select bill_no, typeof(bill_no), bill_date, saved_at, till, uid, method, total, tendered, "
                 "change from bill_payment order by id")) {
            rows.emplace_back();
            for (const db::Value& value : row) rows.back() << QString::fromStdString(value.display());
        }
        return rows;
    }
    std::vector<db::Row> stored() {
        return dir.connect().fetchAll(
            "select id, bill_no, typeof(bill_no), bill_date, item_name, bill_qty, bill_amount, bill_tax from "
            "bill_items order by id");
    }
    // The screen as a saved bill or a Clear answered Yes leaves it.
    void expectReset() {
        EXPECT_TRUE(cart().empty());
        EXPECT_EQ(field("txtChange")->text(), "0");
        EXPECT_EQ(field("txtCost")->text(), "0");
        EXPECT_EQ(methods()->currentText(), "Cash");
        EXPECT_EQ(totals(), QStringList({"", "", ""}));
        EXPECT_EQ(receipt(), "");
    }
    void expectKept() {
        EXPECT_EQ(cart().size(), 4u);
        EXPECT_EQ(totals(), QStringList({"27.50", "1.20", "28.70"}));
        EXPECT_EQ(receipt(), "Qty Item Amonut\n1 x Tea 12.0\n1 x Tea 12.0\n1 x Cake 3.0\n1 x Bag 0.5\n");
        EXPECT_EQ(field("txtCost")->text(), "50");
    }
    void expectStoredOnce() {
        const std::vector<db::Row> rows = stored();
        ASSERT_EQ(rows.size(), 4u);
        const char* items[][3] = {
            {"Tea", "12.0", "5.0"}, {"Tea", "12.0", "5.0"}, {"Cake", "3.0", "0"}, {"Bag", "0.5", "0.0"}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) {
                EXPECT_GT(rows[i][0].integer, rows[i - 1][0].integer);
            }
            EXPECT_EQ(rows[i][1].display(), "25265031") << "25122026 + 143005";
            EXPECT_EQ(rows[i][2].display(), "integer");
            EXPECT_EQ(rows[i][3].display(), "20261225");
            EXPECT_EQ(rows[i][4].display(), items[i][0]);
            EXPECT_EQ(rows[i][5].display(), "1");
            EXPECT_EQ(rows[i][6].display(), items[i][1]);
            EXPECT_EQ(rows[i][7].display(), items[i][2]) << "the tax rate, not the tax amount";
        }
        // Its payment, as Save found the screen: Visa Card chosen, Pay not used.
        EXPECT_EQ(payments(),
                  (std::vector<QStringList>{{"25265031", "integer", "20261225", "2026-12-25 14:30:05",
                                             "Till 1", "emp", "Visa Card", "28.70", "", ""}}));
    }
};

TEST_F(SavedBill, StoresEveryRowUnderOneBillNumberAndResetsTheScreen) {
    seams.dialogs.answer(true);
    const auto output = capture([&] { support::click(button("btnSaveItem")); });
    EXPECT_EQ(output.out, "The TreeView is not empty\nbillno = 25265031\nbilldate = 20261225\n");
    expectStoredOnce();
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Please print the bill first before you save this bill?");
    EXPECT_EQ(seams.dialogs.boxes()[0].byDefault, ui::Answer::Yes) << "Return saves the bill";
    EXPECT_EQ(seams.dialogs.boxes()[1].kind, ui::ScriptedDialogs::Kind::Info);
    EXPECT_EQ(seams.dialogs.boxes()[1].title, "Success");
    EXPECT_EQ(seams.dialogs.boxes()[1].text, "Bill saved Successfully");

    expectReset();
    EXPECT_EQ(field("txtlooseitem")->text(), "Bag") << "the loose-item fields stay";
    EXPECT_FALSE(panelTexts(frame("billFrame2")).isEmpty()) << "so does the product panel";
    keys("2");
    EXPECT_EQ(field("txtCost")->text(), "2") << "the next key starts a new amount";

    // The next bill starts at the top with no header.
    pressProduct("Tea\n12");
    EXPECT_EQ(receipt(), "1 x Tea 12.0\n");
}

TEST_F(SavedBill, AfterASavedBillLogoutAsksNothing) {
    seams.dialogs.answer(true);
    support::click(button("btnSaveItem"));
    seams.dialogs.clear();
    const QPointer<QWidget> window = screenWindow();
    support::click(button("btn_logout"));
    EXPECT_TRUE(seams.dialogs.boxes().empty());
    EXPECT_TRUE(cashier::gone(window));
}

TEST_F(SavedBill, AnsweredNoStoresNothingAndChangesNothing) {
    const auto output = capture([&] { support::click(button("btnSaveItem")); });
    EXPECT_EQ(output.out, "The TreeView is not empty\n");
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Please print the bill first before you save this bill?"});
    EXPECT_TRUE(stored().empty());
    expectKept();
    EXPECT_EQ(methods()->currentText(), "Visa Card");
}

// Ways a save fails: the engine's message, and how the fault is made and taken away again.
enum class SaveFault {
    LockHeldPastTheBusyTimeout,
    DirectoryInPlaceOfTheFile,
    ZeroByteFile,
    FailurePartWay,
    PaymentFails
};
struct SaveFailureCase {
    const char* name;
    SaveFault fault;
    const char* message;  // of SQLite; a lock's depends on the engine
    bool fileOnly;        // a fault of the pos.db file, which a server has not
    friend void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.name; }
};

class SaveFailures : public SavedBill, public testing::WithParamInterface<SaveFailureCase> {
  protected:
    fs::path file() const { return dir.path() / "pos.db"; }
    fs::path keptFile() const { return dir.path() / "pos.db.kept"; }
    void makeFault() {
        switch (GetParam().fault) {
            case SaveFault::LockHeldPastTheBusyTimeout:
                // Another program's write transaction, held longer than the save waits for it.
                holder.emplace(dir.connect());
                holder->run(support::onServer() ? "BEGIN; LOCK TABLE bill_items IN EXCLUSIVE MODE"
                                                : "BEGIN EXCLUSIVE");
                break;
            case SaveFault::DirectoryInPlaceOfTheFile:
                fs::rename(file(), keptFile());
                fs::create_directory(file());
                break;
            case SaveFault::ZeroByteFile:
                fs::rename(file(), keptFile());
                std::ofstream(file()).close();
                break;
            case SaveFault::FailurePartWay:
                // The third line of the bill fails.
                if (support::onServer()) {
                    dir.connect().run(
                        "CREATE FUNCTION disk_full() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF (SELECT "
                        "count(*) FROM bill_items) >= 2 THEN RAISE EXCEPTION 'disk full'; END IF; RETURN "
                        "NEW; "
                        "END $$; CREATE TRIGGER full_disk BEFORE INSERT ON bill_items FOR EACH ROW EXECUTE "
                        "FUNCTION disk_full()");
                } else {
                    sql("CREATE TRIGGER full_disk BEFORE INSERT ON bill_items WHEN (select count(*) from "
                        "bill_items) >= 2 BEGIN SELECT RAISE(ABORT,'disk full'); END");
                }
                break;
            case SaveFault::PaymentFails:
                // Every line is stored; the payment after them fails.
                if (support::onServer()) {
                    dir.connect().run(
                        "CREATE FUNCTION disk_full() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
                        "EXCEPTION "
                        "'disk full'; END $$; CREATE TRIGGER full_disk BEFORE INSERT ON bill_payment FOR "
                        "EACH ROW "
                        "EXECUTE FUNCTION disk_full()");
                } else {
                    sql("CREATE TRIGGER full_disk BEFORE INSERT ON bill_payment BEGIN SELECT "
                        "RAISE(ABORT,'disk "
                        "full'); END");
                }
                break;
        }
    }
    void removeFault() {
        switch (GetParam().fault) {
            case SaveFault::LockHeldPastTheBusyTimeout:
                holder.reset();  // the open transaction is rolled back
                break;
            case SaveFault::DirectoryInPlaceOfTheFile:
            case SaveFault::ZeroByteFile:
                fs::remove(file());
                fs::rename(keptFile(), file());
                break;
            case SaveFault::FailurePartWay:
                dir.connect().run(support::onServer() ? "DROP TRIGGER full_disk ON bill_items"
                                                      : "DROP TRIGGER full_disk");
                break;
            case SaveFault::PaymentFails:
                dir.connect().run(support::onServer() ? "DROP TRIGGER full_disk ON bill_payment"
                                                      : "DROP TRIGGER full_disk");
                break;
        }
    }
    std::optional<db::Connection> holder;
};

TEST_P(SaveFailures, ShowTheEnginesMessageStoreNothingAndARetryStoresTheBillOnce) {
    const SaveFailureCase& c = GetParam();
    if (support::onServer() && c.fileOnly) GTEST_SKIP() << "the SQLite file of the working directory";
    makeFault();
    seams.dialogs.answer(true);
    const auto output = capture([&] { support::click(button("btnSaveItem")); });
    const std::string message =
        c.fault == SaveFault::LockHeldPastTheBusyTimeout ? support::lockNotGranted() : c.message;
    EXPECT_EQ(output.err, "Save failed: " + message + "\n");
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Please print the bill first before you save this bill?");
    EXPECT_EQ(seams.dialogs.boxes()[1].kind, ui::ScriptedDialogs::Kind::Error);
    EXPECT_EQ(seams.dialogs.boxes()[1].owner, screenWindow()) << "on the cashier window";
    EXPECT_EQ(seams.dialogs.boxes()[1].text.toStdString(), "Error due to : " + message);
    expectKept();
    EXPECT_EQ(methods()->currentText(), "Visa Card");

    removeFault();
    EXPECT_TRUE(stored().empty()) << "the rows before the failure are not kept either";
    EXPECT_TRUE(payments().empty()) << "nor the payment";
    seams.dialogs.clear();
    seams.dialogs.answer(true);
    support::click(button("btnSaveItem"));
    expectStoredOnce();
    EXPECT_EQ(seams.dialogs.lastText(), "Bill saved Successfully");
    EXPECT_TRUE(cart().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFailures,
    testing::Values(SaveFailureCase{"LockHeldPastTheBusyTimeout", SaveFault::LockHeldPastTheBusyTimeout,
                                    "database is locked", false},
                    SaveFailureCase{"DirectoryInPlaceOfTheFile", SaveFault::DirectoryInPlaceOfTheFile,
                                    "unable to open database file", true},
                    SaveFailureCase{"ZeroByteFile", SaveFault::ZeroByteFile, "no such table: bill_items",
                                    true},
                    SaveFailureCase{"FailurePartWay", SaveFault::FailurePartWay, "disk full", false},
                    SaveFailureCase{"PaymentFails", SaveFault::PaymentFails, "disk full", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedBill, TheClockLineKeepsItsSecondWhileASaveWaitsForALock) {
    // Another till holds the lock for a second and a half; the clock runs on from 14:30:05.
    const auto started = std::chrono::steady_clock::now();
    runClockFrom1430();
    std::atomic<bool> locked = false;
    std::thread holder([&] {
        db::Connection other = dir.connect();
        other.run(support::onServer() ? "BEGIN; LOCK TABLE bill_items IN EXCLUSIVE MODE" : "BEGIN EXCLUSIVE");
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        other.run("COMMIT");
    });
    while (!locked) std::this_thread::yield();
    seams.dialogs.answer(true);
    const QStringList shown = clockLinesDuring([&] { support::click(button("btnSaveItem")); });
    holder.join();
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1400))
        << "the save waited";
    EXPECT_GE(shown.size(), 2) << "the clock line changed while the save waited: "
                               << shown.join(" | ").toStdString();
    EXPECT_EQ(seams.dialogs.lastText(), "Bill saved Successfully");
    EXPECT_EQ(stored().size(), 4u);
}

TEST_F(SavedBill, AConnectionDroppedMidSaveStoresNothingAndARetryStoresTheBillOnce) {
    if (!support::onServer()) GTEST_SKIP() << "a server connection";
    // The second line of the bill takes its time on the server, which drops the till's connection
    // meanwhile, as a restart or a network failure would.
    dir.connect().run(
        "CREATE FUNCTION slow_line() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF (SELECT count(*) FROM "
        "bill_items) = 1 THEN PERFORM pg_sleep(5); END IF; RETURN NEW; END $$; CREATE TRIGGER slow_line "
        "BEFORE "
        "INSERT ON bill_items FOR EACH ROW EXECUTE FUNCTION slow_line()");
    std::size_t dropped = 0;
    QTimer dropper;
    QObject::connect(&dropper, &QTimer::timeout, [&] {
        dropped += dir.connect()
                       .fetchAll(
                           "select pg_terminate_backend(pid) from pg_stat_activity where wait_event = "
                           "'PgSleep' and datname = current_database()")
                       .size();
        if (dropped) dropper.stop();
    });
    dropper.start(50);
    seams.dialogs.answer(true);
    const auto output = capture([&] { support::click(button("btnSaveItem")); });
    dropper.stop();
    EXPECT_EQ(dropped, 1u) << "the save was dropped while it waited on the server";
    EXPECT_NE(output.err.find("terminating connection due to administrator command"), std::string::npos)
        << output.err;
    EXPECT_TRUE(seams.dialogs.lastText().startsWith("Error due to : terminating connection"))
        << seams.dialogs.lastText().toStdString();
    EXPECT_TRUE(stored().empty()) << "nothing partial is stored";
    expectKept();

    dir.connect().run("DROP TRIGGER slow_line ON bill_items");
    seams.dialogs.answer(true);
    support::click(button("btnSaveItem"));
    expectStoredOnce();
    EXPECT_TRUE(cart().empty());
}

// What the payment keeps of the method, the cash and the change as the bill stood at Save.
struct PaymentCase {
    const char* name;
    const char* method;
    std::vector<const char*> costs;  // each keyed in, then Pay; none: Pay not used
    const char* tendered;
    const char* change;
    friend void PrintTo(const PaymentCase& c, std::ostream* os) { *os << c.name; }
};

class PaymentKept : public SavedBill, public testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentKept, WithTheBillInItsTransaction) {
    const PaymentCase& c = GetParam();
    support::setIndexToText(methods(), c.method);
    for (const char* cost : c.costs) {
        support::click(button("btnc"));
        keys(cost);
        support::click(button("btnPay"));
    }
    seams.dialogs.answer(true);
    support::click(button("btnSaveItem"));
    ASSERT_EQ(seams.dialogs.lastText(), "Bill saved Successfully");
    const auto rows = payments();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].mid(6), QStringList({c.method, "28.70", c.tendered, c.change}));

    // The next bill starts with no cash read.
    pressProduct("Tea\n12");
    seams.dialogs.answer(true);
    support::click(button("btnSaveItem"));
    ASSERT_EQ(payments().size(), 2u);
    EXPECT_EQ(payments()[1].mid(6), QStringList({"Cash", "12.60", "", "0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PaymentKept,
    testing::Values(PaymentCase{"CashPaid", "Cash", {"50"}, "50.00", "21.30"},
                    PaymentCase{"CashShortThenPaidAgain", "Cash", {"20", "30"}, "30.00", "1.30"},
                    PaymentCase{"VisaWithoutPay", "Visa Card", {}, "", ""},
                    PaymentCase{"MasterCardPaidWithCostZero", "Master Card", {"0"}, "0.00", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A database made before the payment tables: bills are saved as before, with no payment kept, until
// pos_setup --upgrade adds the tables, also while the screen is open.
class WithoutPaymentTables : public SavedBill {
  protected:
    bool withPaymentTables() const override { return false; }
};

TEST_F(WithoutPaymentTables, SavesTheBillWithoutAPaymentUntilAnUpgradeWhileTheScreenIsOpen) {
    seams.dialogs.answer(true);
    support::click(button("btnSaveItem"));
    EXPECT_EQ(seams.dialogs.lastText(), "Bill saved Successfully");
    EXPECT_EQ(stored().size(), 4u);
    expectReset();

    const support::SetupRun upgrade = support::setup(
        {"--upgrade", "--db",
         QString::fromStdString(support::onServer() ? dir.settings().server : dir.settings().file)},
        QString());
    ASSERT_EQ(upgrade.exitCode, 0) << upgrade.err.toStdString();
    pressProduct("Tea\n12");
    seams.dialogs.answer(true);
    support::click(button("btnSaveItem"));
    EXPECT_EQ(seams.dialogs.lastText(), "Bill saved Successfully");
    EXPECT_EQ(stored().size(), 5u);
    const auto rows = payments();
    ASSERT_EQ(rows.size(), 1u) << "the save found the new table";
    EXPECT_EQ(rows[0], QStringList({"25265031", "integer", "20261225", "2026-12-25 14:30:05", "Till 1", "emp",
                                    "Cash", "12.60", "", "0"}));
}

TEST_F(Cashier, SaveWithAnEmptyCartIsRefused) {
    open();
    const auto output = capture([&] { support::click(button("btnSaveItem")); });
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Nothing to save"});
}

TEST_F(SavedBill, ClearAsksAndResetsOnYes) {
    support::click(button("btnReset"));
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Are you sure you want to clear without saving the bill?"});
    EXPECT_EQ(seams.dialogs.boxes()[0].byDefault, ui::Answer::No) << "Return keeps the bill";
    expectKept();

    seams.dialogs.answer(true);
    support::click(button("btnReset"));
    expectReset();
    EXPECT_TRUE(posClass::operator_.isEmpty());
    EXPECT_TRUE(stored().empty());

    seams.dialogs.clear();
    support::click(button("btnReset"));
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << "an empty cart is reset without a question";
}

struct BillNumberCase {
    platform::LocalTime time;
    std::int64_t number;
    const char* date;
};

TEST(BillNumber, IsTheSumOfTimeAndDateNumbers) {
    for (const auto& c : {BillNumberCase{{2026, 12, 25, 14, 30, 5}, 25122026 + 143005, "20261225"},
                          BillNumberCase{{2026, 3, 5, 0, 0, 7}, 5032026 + 7, "20260305"},
                          BillNumberCase{{2026, 3, 5, 0, 1, 0}, 5032026 + 100, "20260305"},
                          BillNumberCase{{2027, 1, 1, 1, 0, 0}, 1012027 + 10000, "20270101"},
                          BillNumberCase{{2027, 2, 1, 0, 0, 0}, 1022027, "20270201"}}) {
        EXPECT_EQ(pos::billNumber(c.time), c.number) << c.date;
        EXPECT_EQ(pos::billDate(c.time), c.date);
    }
    // Bills of different days can share a number.
    EXPECT_EQ(pos::billNumber({2027, 1, 1, 1, 0, 0}), pos::billNumber({2027, 2, 1, 0, 0, 0}));
}

}  // namespace
