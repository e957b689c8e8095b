// The receipt printed by the program: laid out under the store's header and sent to an ESC/POS
// printer on the network (a socket of the test that keeps every byte), the cash drawer's pulse after a
// saved cash bill, and the box of a print that failed, while the window keeps running.

#include <atomic>
#include <chrono>
#include <thread>

#include "cashier.h"
#include "print/printer_double.h"
#include "printer/setting.h"
#include "receipt/job.h"

namespace {

using cashier::capture;
using cashier::Cashier;
using cashier::contents;
using cashier::Output;
using Kind = ui::ScriptedDialogs::Kind;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ReceiptPrinter : public Cashier {
  protected:
    void SetUp() override {
        Cashier::SetUp();
        seams.printer = platform::Printer("");  // no print command: the program prints itself
        sql("update storeinfo set store_name = ?, address = ?, license = ?",
            {std::string("Harbour Stores"), std::string("12 Quay Road\nPort Ellen"),
             std::string("Licence 4471")});
        addCategory("C1", "Drinks");
        addProduct("Green Tea", "C1", "'2.50'", "'10'");
    }
    void TearDown() override {
        print::waitForJobs();
        Cashier::TearDown();
    }
    void printTo(const std::string& setting) {
        seams.printing = print::Setting::parse(setting);
        open();
        pressCategory("Drinks");
        pressProduct("Green Tea\n2.50");
    }
    void saveWith(const QString& method) {
        support::setIndexToText(methods(), method);
        seams.dialogs.answer(true);
        support::click(button("btnSaveItem"));
    }

    printer::NetworkPrinter network;
};

struct WidthCase {
    const char* name;
    const char* options;
    int dots;
    int cuts;
    friend void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }
};
class ReceiptWidths : public ReceiptPrinter, public testing::WithParamInterface<WidthCase> {};

TEST_P(ReceiptWidths, PrintSendsTheStoreTheLinesAndTheTotalAsRasterImages) {
    printTo(network.setting(GetParam().options));
    const auto output = capture([&] { support::click(button("btnPrint")); });
    EXPECT_EQ(output.out,
              "The TreeView is not empty.\nQty Item Amonut\n1 x Green Tea 2.5\nSub-Total: 2.50\nTax: 0.25\n"
              "Total: 2.75\n\n");
    ASSERT_EQ(receiptFiles().size(), 1u);
    EXPECT_EQ(contents(receiptFiles()[0]),
              "Qty Item Amonut\n1 x Green Tea 2.5\nSub-Total: 2.50\nTax: 0.25\nTotal: 2.75\n");

    const auto jobs = network.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const printer::Paper paper = printer::read(jobs[0]);
    EXPECT_EQ(paper.error, "");
    EXPECT_TRUE(paper.initializedFirst);
    EXPECT_GE(paper.bands, 1);
    EXPECT_LE(paper.tallestBand, 128) << "a band a small buffer takes";
    EXPECT_EQ(paper.image.width(), GetParam().dots);
    EXPECT_EQ(paper.feeds, 1);
    EXPECT_EQ(paper.cuts, GetParam().cuts);
    EXPECT_TRUE(paper.pulses.empty()) << "Print never opens the drawer";
    const QString text = printer::ocr(paper.image, QStringLiteral("eng"));
    for (const char* expected :
         {"Harbour Stores", "12 Quay Road\nPort Ellen", "Licence 4471", "Green Tea", "2.5", "Total: 2.75"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " is not in\n"
                                                            << text.toStdString();
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ReceiptWidths,
                         testing::Values(WidthCase{"Width80", "", 576, 1},
                                         WidthCase{"Width58NoCut", "width=58&cut=no", 384, 0}),
                         testing::PrintToStringParamName());

struct DrawerCase {
    const char* name;
    const char* method;
    const char* options;
    std::vector<std::pair<int, int>> pulses;  // (m, on time) of each ESC p
    friend void PrintTo(const DrawerCase& c, std::ostream* os) { *os << c.name; }
};
class Drawer : public ReceiptPrinter, public testing::WithParamInterface<DrawerCase> {};

TEST_P(Drawer, OpensForASavedCashBillOnly) {
    printTo(network.setting(GetParam().options));
    saveWith(QString::fromLatin1(GetParam().method));
    EXPECT_EQ(seams.dialogs.lastText(), "Bill saved Successfully");
    // Jobs run one after another: a print now arrives after any pulse the save sent.
    pressCategory("Drinks");
    pressProduct("Green Tea\n2.50");
    support::click(button("btnPrint"));
    // The saved sale's numbered receipt comes after the pulse and before the Print.
    const auto jobs = network.waitForJobs(GetParam().pulses.empty() ? 2 : 3);
    ASSERT_EQ(jobs.size(), GetParam().pulses.empty() ? 2u : 3u);
    EXPECT_GT(printer::read(jobs[jobs.size() - 2]).bands, 0);
    EXPECT_TRUE(printer::read(jobs[jobs.size() - 2]).pulses.empty());
    if (!GetParam().pulses.empty()) {
        const printer::Paper pulse = printer::read(jobs[0]);
        EXPECT_EQ(pulse.error, "");
        EXPECT_EQ(pulse.pulses, GetParam().pulses);
        EXPECT_EQ(pulse.bands + pulse.cuts + pulse.feeds, 0) << "the pulse alone";
    }
    const printer::Paper printed = printer::read(jobs.back());
    EXPECT_TRUE(printed.pulses.empty());
    EXPECT_GT(printed.bands, 0);
    EXPECT_EQ(seams.dialogs.boxes().size(), 2u) << seams.dialogs.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, Drawer,
                         testing::Values(DrawerCase{"CashPin2", "Cash", "drawer=2", {{0, 25}}},
                                         DrawerCase{"CashPin5", "Cash", "drawer=5&width=58", {{1, 25}}},
                                         DrawerCase{"VisaCard", "Visa Card", "drawer=2", {}},
                                         DrawerCase{"MasterCard", "Master Card", "drawer=2", {}},
                                         DrawerCase{"CashWithoutDrawer", "Cash", "", {}}),
                         testing::PrintToStringParamName());

TEST_F(ReceiptPrinter, ADrawerThatCannotBeOpenedShowsItsBoxAfterTheSavedBox) {
    const std::string port = std::to_string(printer::refusedPort());
    printTo("escpos://127.0.0.1:" + port + "?drawer=2");
    saveWith(QStringLiteral("Cash"));
    QTRY_COMPARE_WITH_TIMEOUT(seams.dialogs.boxes().size(), 3u, 10000);
    ASSERT_EQ(seams.dialogs.boxes().size(), 3u);
    EXPECT_EQ(seams.dialogs.boxes()[1].text, "Bill saved Successfully");
    support::expectBox(seams.dialogs.boxes()[2], Kind::Error, "Error",
                       QString::fromStdString("Cash drawer not opened: cannot connect to printer 127.0.0.1:" +
                                              port + ": Connection refused"),
                       screenWindow());
    EXPECT_EQ(dir.connect().fetchAll("select item_name from bill_items").size(), 1u)
        << "the bill stays saved";
}

// A printer that fails: the setting names it, `reason` is what the box says after "Receipt not
// printed: ".
struct Failure {
    std::string setting;
    std::string reason;
    bool waits;  // the job waits for the printer's time limit
};
enum class Fault {
    RefusedPort,
    NeverAnswers,
    MissingDevice,
    UnreadableSetting,
    UnknownQueue,
    NeverReads,
    ResetsAfterAFewBytes,
    PaperOut,
    CoverOpen
};
void PrintTo(Fault fault, std::ostream* os) {
    const char* names[] = {"RefusedPort",          "NeverAnswers", "MissingDevice",
                           "UnreadableSetting",    "UnknownQueue", "NeverReads",
                           "ResetsAfterAFewBytes", "PaperOut",     "CoverOpen"};
    *os << names[static_cast<int>(fault)];
}

class PrinterFailure : public ReceiptPrinter, public testing::WithParamInterface<Fault> {
  protected:
    Failure failure() {
        switch (GetParam()) {
            case Fault::RefusedPort: {
                const std::string port = std::to_string(printer::refusedPort());
                return {"escpos://127.0.0.1:" + port,
                        "cannot connect to printer 127.0.0.1:" + port + ": Connection refused", false};
            }
            case Fault::NeverAnswers: {
                const std::string port = std::to_string(silent.port());
                return {"escpos://127.0.0.1:" + port,
                        "cannot connect to printer 127.0.0.1:" + port + ": no answer within 3 s", true};
            }
            case Fault::MissingDevice: {
                const std::string path = (dir.path() / "lp0").string();
                return {"escpos:" + path, "cannot open " + path + ": No such file or directory", false};
            }
            case Fault::UnreadableSetting:
                return {"escpos://till-printer:95x",
                        "POS_PRINTER \"escpos://till-printer:95x\" cannot be read: the port \"95x\" is not a "
                        "number "
                        "from 1 to 65535",
                        false};
            case Fault::UnknownQueue:
                return {"cups:no-such-queue", "CUPS has no queue \"no-such-queue\"", false};
            // The receipt fits in the kernel's buffers: only the printer's own end of the job tells.
            case Fault::NeverReads:
                return {stuck.setting(),
                        "printer 127.0.0.1:" + std::to_string(stuck.port()) +
                            " did not take the whole job within 10 s",
                        true};
            case Fault::ResetsAfterAFewBytes:
                return {resets.setting(),
                        "cannot write to printer 127.0.0.1:" + std::to_string(resets.port()) +
                            ": Connection reset by peer",
                        false};
            case Fault::PaperOut:  // DLE EOT 2: paper end stop; DLE EOT 4: paper end
                network.answerStatus('\x32', '\x72');
                return {network.setting(),
                        "printer 127.0.0.1:" + std::to_string(network.port()) + " reports it is out of paper",
                        false};
            case Fault::CoverOpen:
                network.answerStatus('\x16', '\x12');
                return {network.setting(),
                        "printer 127.0.0.1:" + std::to_string(network.port()) + " reports its cover is open",
                        false};
        }
        return {};
    }
    printer::FullBacklog silent;
    printer::NeverReads stuck;
    printer::ResetsAfter resets{1000};
};

TEST_P(PrinterFailure, ShowsItsBoxWhileTheWindowRunsAndLosesNothing) {
    const Failure expected = failure();
    printTo(expected.setting);
    const auto started = std::chrono::steady_clock::now();
    runClockFrom1430();
    support::click(button("btnPrint"));
    const QString receiptText = receipt();
    const auto shownCart = cart();

    Output output;
    const QStringList clockLines = clockLinesDuring([&] {
        output = capture([&] { QTRY_COMPARE_WITH_TIMEOUT(seams.dialogs.boxes().size(), 1u, 20000); });
    });

    ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
    const QString box = seams.dialogs.boxes()[0].text;
    // An unknown queue may carry CUPS' own words after the reason.
    EXPECT_TRUE(box.startsWith(QString::fromStdString("Receipt not printed: " + expected.reason)))
        << box.toStdString();
    EXPECT_EQ(seams.dialogs.boxes()[0].kind, Kind::Error);
    EXPECT_EQ(seams.dialogs.boxes()[0].title, "Error");
    EXPECT_EQ(seams.dialogs.boxes()[0].owner, screenWindow());
    EXPECT_NE(output.err.find("Print failed: " + expected.reason), std::string::npos) << output.err;
    if (expected.waits) {
        EXPECT_GE(std::chrono::steady_clock::now() - started, 2900ms);
        EXPECT_GE(clockLines.size(), 3) << "the clock line ran on: " << clockLines.join(" | ").toStdString();
    }
    EXPECT_EQ(receiptFiles().size(), 1u) << "the receipt file stays";
    EXPECT_EQ(receipt(), receiptText);
    EXPECT_EQ(cart(), shownCart);

    if (expected.waits) return;
    // Print can be pressed again: a new file, and the same failure's box once more.
    support::click(button("btnPrint"));
    QTRY_COMPARE_WITH_TIMEOUT(seams.dialogs.boxes().size(), 2u, 20000);
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.boxes()[1].text, box);
    EXPECT_EQ(receiptFiles().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Table, PrinterFailure,
                         testing::Values(Fault::RefusedPort, Fault::NeverAnswers, Fault::MissingDevice,
                                         Fault::UnreadableSetting, Fault::UnknownQueue, Fault::NeverReads,
                                         Fault::ResetsAfterAFewBytes, Fault::PaperOut, Fault::CoverOpen),
                         testing::PrintToStringParamName());

// A print that fails while a save waits for another till's lock: its box waits until the save has
// ended, so no box opens while the bill's transaction is open.
TEST_F(ReceiptPrinter, APrintFailureDuringASaveIsShownOnceTheSaveHasEnded) {
    printTo("escpos://127.0.0.1:" + std::to_string(printer::refusedPort()));
    std::atomic<bool> locked = false;
    std::thread holder([&] {
        db::Connection other = dir.connect();
        // Writers wait, readers do not: the print job reads the store's header meanwhile.
        other.run(support::onServer() ? "BEGIN; LOCK TABLE bill_items IN EXCLUSIVE MODE" : "BEGIN IMMEDIATE");
        locked = true;
        std::this_thread::sleep_for(1500ms);
        other.run("COMMIT");
    });
    while (!locked) std::this_thread::yield();
    support::click(button("btnPrint"));
    saveWith(QStringLiteral("Visa Card"));
    holder.join();
    QTRY_COMPARE_WITH_TIMEOUT(seams.dialogs.boxes().size(), 3u, 10000);
    ASSERT_EQ(seams.dialogs.boxes().size(), 3u);
    EXPECT_EQ(seams.dialogs.boxes()[0].kind, Kind::Question);
    EXPECT_EQ(seams.dialogs.boxes()[1].text, "Bill saved Successfully");
    EXPECT_TRUE(seams.dialogs.boxes()[2].text.startsWith("Receipt not printed: cannot connect"))
        << seams.dialogs.boxes()[2].text.toStdString();
    EXPECT_EQ(seams.dialogs.boxes()[2].owner, screenWindow());
    EXPECT_EQ(dir.connect().fetchAll("select item_name from bill_items").size(), 1u);
}

// Quitting with twenty receipts queued for a printer that never reads: the nineteen not started are
// dropped and counted, the one running ends by its own time limit, and the end comes within 11 s.
TEST_F(ReceiptPrinter, QuittingDropsTheJobsNotStartedAndEndsWithinElevenSeconds) {
    printer::NeverReads stuck;
    printTo(stuck.setting());
    for (int i = 0; i < 20; ++i) support::click(button("btnPrint"));
    QTest::qWait(300);  // the first job is under way
    const auto started = std::chrono::steady_clock::now();
    const Output output = capture([] { print::endJobsAtQuit(); });
    EXPECT_LT(std::chrono::steady_clock::now() - started, 11s);
    EXPECT_NE(output.err.find("19 print jobs not started at the end, not printed"), std::string::npos)
        << output.err;
    EXPECT_EQ(receiptFiles().size(), 20u) << "every press wrote its file";
}

}  // namespace
