// The window "Kestrova Refund" from the cashier screen: its button and F10, the administrator's
// approval (refused, given, asked again for the next refund, not asked of a logged-in administrator),
// the refund receipt and the drawer at the test printer, a line refunded meanwhile, No Sale's approval
// and a database without the refunds' tables.

#include <QLabel>

#include "cashier.h"
#include "print/printer_double.h"
#include "printer/setting.h"
#include "receipt/job.h"
#include "refund/desk.h"
#include "sold.h"
#include "support/keys.h"

namespace {

using cashier::Cashier;
using Kind = ui::ScriptedDialogs::Kind;

class RefundWindow : public Cashier {
  protected:
    void SetUp() override {
        Cashier::SetUp();
        seams.printer = platform::Printer("");  // the program prints itself, to the test's printer
        seams.printing = print::Setting::parse(network.setting("drawer=2"));
        seams.user = "emp";
        seams.administrator = false;
        dir.addUser("boss", "secret", "Admin");
        dir.addUser("emp", "pw");
        dir.addUser("gone", "old", "Admin", "Inactive");
        auto c = dir.connect();
        sale = support::sell(c, "Till 1", "2026-01-01 12:00:00",
                             {{"Tea", "2.50", "10"}, {"Cake", "4.00", "5"}, {"Water", "1.00", "0"}});
    }
    void TearDown() override {
        print::waitForJobs();
        Cashier::TearDown();
    }

    QWidget* refundWindow() const { return support::find<QWidget>(screenWindow(), "refund_window"); }
    ui::RecordGrid* lines() const { return support::child<ui::RecordGrid>(refundWindow(), "linesTable"); }
    // The receipt number typed (or scanned) and Return.
    void findBill(const std::string& receipt) {
        support::retype(support::child<QLineEdit>(refundWindow(), "txt_receipt"),
                        QString::fromStdString(receipt));
        support::press(refundWindow(), Qt::Key_Return);
    }
    void pressRefund() { support::click(support::child<QPushButton>(refundWindow(), "btn_refund")); }
    std::int64_t refunds() {
        auto c = dir.connect();
        return support::rowsOf(c, "bill_refund");
    }
    QString refundedColumn() const {
        QString column;
        for (int row = 0; row < lines()->rowCount(); ++row)
            column += lines()->cell(row, 4) + QLatin1Char('|');
        return column;
    }

    printer::NetworkPrinter network;
    journal::ReceiptNumber sale;
};

struct Way {
    const char* name;
    bool key;  // F10, else the button
    friend void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }
};
class RefundWays : public RefundWindow, public testing::WithParamInterface<Way> {};

TEST_P(RefundWays, OneApprovalCoversOneRefund) {
    open();
    if (GetParam().key)
        support::press(screenWindow(), Qt::Key_F10);
    else
        support::click(button("btnRefund"));
    ASSERT_NE(refundWindow(), nullptr);
    EXPECT_EQ(refundWindow()->windowTitle(), "Kestrova Refund");
    EXPECT_TRUE(refundWindow()->isVisible());
    findBill(sale.text());
    ASSERT_EQ(lines()->rowCount(), 3);
    EXPECT_EQ(lines()->rowValues(1), (QStringList{"Cake", "1", "4.00", "5", ""}));
    EXPECT_EQ(support::child<QLabel>(refundWindow(), "lbl_bill")->text(),
              "Sold 2026-01-01 12:00:00 at Till 1, Cash");
    support::pick(lines(), 1);

    // Refused: a wrong password, an employee, an inactive administrator, a cancelled box.
    const std::optional<ui::Credentials> refused[] = {ui::Credentials{"boss", "wrong"},
                                                      ui::Credentials{"emp", "pw"},
                                                      ui::Credentials{"gone", "old"}, std::nullopt};
    for (const auto& typed : refused) {
        seams.dialogs.clear();
        seams.dialogs.approveWith(typed);
        pressRefund();
        ASSERT_FALSE(seams.dialogs.boxes().empty());
        support::expectBox(seams.dialogs.boxes()[0], Kind::Approval, "Approval", QString(), refundWindow());
        if (typed)
            support::expectBox(seams.dialogs.boxes().back(), Kind::Error, "Error",
                               "Invalid USERNAME / PASSWORD", refundWindow());
        else
            EXPECT_EQ(seams.dialogs.boxes().size(), 1u) << "a cancelled box says nothing";
        EXPECT_EQ(refunds(), 0);
    }

    seams.dialogs.clear();
    seams.dialogs.approveWith(ui::Credentials{"boss", "secret"});
    pressRefund();
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u) << seams.dialogs.lastText().toStdString();
    support::expectBox(seams.dialogs.boxes()[1], Kind::Info, "Success", "Refund saved", refundWindow());
    EXPECT_EQ(refunds(), 1);
    EXPECT_EQ((*dir.connect().fetchFirst("select approver, uid from bill_refund"))[0].display(), "boss");
    EXPECT_EQ(refundedColumn(), "|Yes||") << "the bill as it now stands";

    // The next refund asks again; unanswered, it stores nothing.
    seams.dialogs.clear();
    support::pick(lines(), 0);
    pressRefund();
    EXPECT_EQ(seams.dialogs.approvalsAsked(), 1);
    EXPECT_EQ(refunds(), 1);
}

INSTANTIATE_TEST_SUITE_P(Refund, RefundWays, testing::Values(Way{"Button", false}, Way{"F10", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefundWindow, TheButtonNamesItsKeyAndStandsInTheActionFrame) {
    open();
    QPushButton* refund = button("btnRefund");
    EXPECT_EQ(refund->text(), "Refund");
    EXPECT_EQ(refund->toolTip(), "Refund (F10)");
    EXPECT_EQ(refund->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(refund->parentWidget()->objectName(), "billMenuFrame");
    EXPECT_EQ(refund->geometry().topLeft(), button("btnPrint")->geometry().topLeft() + QPoint(140, 0));
    EXPECT_EQ(refund->font(), button("btnPrint")->font());
    EXPECT_EQ(refund->size(), button("btnPrint")->size());
}

struct ReceiptCase {
    const char* name;
    const char* method;
    bool pulse;
    friend void PrintTo(const ReceiptCase& c, std::ostream* os) { *os << c.name; }
};
class RefundReceipts : public RefundWindow, public testing::WithParamInterface<ReceiptCase> {};

TEST_P(RefundReceipts, PrintTheRefundAndOpenTheDrawerForCashOnly) {
    seams.administrator = true;  // an administrator at the till approves it by being logged in
    seams.user = "boss";
    open();
    support::click(button("btnRefund"));
    findBill(sale.text());
    support::pick(lines(), 0);
    support::pick(lines(), 1);
    support::setIndexToText(support::child<QComboBox>(refundWindow(), "cmb_method"), GetParam().method);
    pressRefund();
    EXPECT_EQ(seams.dialogs.approvalsAsked(), 0);
    EXPECT_EQ(seams.dialogs.lastText(), "Refund saved");
    const auto payment =
        dir.connect().fetchFirst("select method, total from bill_payment order by id desc limit 1");
    ASSERT_TRUE(payment);
    EXPECT_EQ((*payment)[0].display(), GetParam().method);
    EXPECT_EQ((*payment)[1].display(), "-6.95");

    const auto jobs = network.waitForJobs(GetParam().pulse ? 2 : 1);
    ASSERT_EQ(jobs.size(), GetParam().pulse ? 2u : 1u);
    const printer::Paper paper = printer::read(jobs[0]);
    EXPECT_EQ(paper.error, "");
    const QString text = printer::ocr(paper.image, QStringLiteral("eng"));
    for (const QString& expected :
         {QStringLiteral("Refund of Receipt ") + QString::fromStdString(sale.text()), QStringLiteral("Tea"),
          QStringLiteral("-2.50"), QStringLiteral("Cake"), QStringLiteral("-4.00"),
          QStringLiteral("Total: -6.95")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " is not in\n"
                                             << text.toStdString();
    if (GetParam().pulse) {
        const printer::Paper pulse = printer::read(jobs[1]);
        EXPECT_EQ(pulse.pulses, (std::vector<std::pair<int, int>>{{0, 25}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Refund, RefundReceipts,
                         testing::Values(ReceiptCase{"Cash", "Cash", true},
                                         ReceiptCase{"VisaCard", "Visa Card", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefundWindow, ALineRefundedMeanwhileIsRefusedAndTheBillShownAsItNowStands) {
    seams.administrator = true;
    open();
    support::click(button("btnRefund"));
    findBill(sale.text());
    support::pick(lines(), 2);
    // Another till gives the same line back first.
    refund::Desk other(dir.settings(), "Till 2", "emp");
    other.refund(sale, {{other.find(sale.text()).lines[2].id}, "Other", "Cash", "boss"},
                 {2026, 1, 2, 9, 0, 0});
    seams.dialogs.clear();
    pressRefund();
    ASSERT_FALSE(seams.dialogs.boxes().empty());
    support::expectBox(seams.dialogs.boxes()[0], Kind::Error, "Error", "This item was already refunded",
                       refundWindow());
    EXPECT_EQ(refunds(), 1);
    EXPECT_EQ(refundedColumn(), "||Yes|");

    // Every line given back: the bill says so when found.
    other.refund(
        sale,
        {{other.find(sale.text()).lines[0].id, other.find(sale.text()).lines[1].id}, "Other", "Cash", "boss"},
        {2026, 1, 2, 9, 5, 0});
    seams.dialogs.clear();
    findBill(sale.text());
    EXPECT_EQ(seams.dialogs.lastText(), "Nothing left to refund");
    EXPECT_EQ(refundedColumn(), "Yes|Yes|Yes|");
}

TEST_F(RefundWindow, BadReceiptNumbersAndNoLineMarkedAreBoxesStoringNothing) {
    seams.administrator = true;
    open();
    support::click(button("btnRefund"));
    const std::pair<std::string, const char*> cases[] = {{"Till 1-000999", "No such receipt"},
                                                         {"garbage", "No such receipt"}};
    for (const auto& [receipt, box] : cases) {
        seams.dialogs.clear();
        support::retype(support::child<QLineEdit>(refundWindow(), "txt_receipt"),
                        QString::fromStdString(receipt));
        support::press(refundWindow(), Qt::Key_Return);
        EXPECT_EQ(seams.dialogs.lastText(), box) << receipt;
        EXPECT_EQ(lines()->rowCount(), 0);
    }
    support::retype(support::child<QLineEdit>(refundWindow(), "txt_receipt"),
                    QString::fromStdString(sale.text()));
    support::press(refundWindow(), Qt::Key_Return);
    seams.dialogs.clear();
    pressRefund();
    EXPECT_EQ(seams.dialogs.lastText(), "Please select an item to refund");
    EXPECT_EQ(refunds(), 0);
}

TEST_F(RefundWindow, ADatabaseWithoutTheTablesKeepsTheCashierAsItWas) {
    dir.connect().run("DROP TABLE bill_refund; DROP TABLE refund_line");
    open();
    support::press(screenWindow(), Qt::Key_F10);
    EXPECT_EQ(seams.dialogs.lastText(), "This database keeps no refunds yet: run pos_setup --upgrade");
    EXPECT_EQ(refundWindow(), nullptr);
}

TEST_F(RefundWindow, NoSaleAsksAnEmployeeForTheApproval) {
    open();
    seams.dialogs.approveWith(ui::Credentials{"boss", "nope"});
    support::press(screenWindow(), Qt::Key_F12);
    EXPECT_EQ(seams.dialogs.lastText(), "Invalid USERNAME / PASSWORD");
    auto c = dir.connect();
    EXPECT_FALSE(c.fetchFirst("select id from bill_payment where method = 'No Sale'"));

    seams.dialogs.approveWith(ui::Credentials{"boss", "secret"});
    support::press(screenWindow(), Qt::Key_F12);
    EXPECT_TRUE(c.fetchFirst("select id from bill_payment where method = 'No Sale'"));
    const auto jobs = network.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(printer::read(jobs[0]).pulses, (std::vector<std::pair<int, int>>{{0, 25}}));
    EXPECT_EQ(seams.dialogs.approvalsAsked(), 2);
}

}  // namespace
