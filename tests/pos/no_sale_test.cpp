// F12, No Sale: the cash drawer opened without a sale, on the receipt printer's drawer pin, and the
// opening kept as a payment of its own.

#include <QWindow>

#include "cashier.h"
#include "print/printer_double.h"
#include "printer/setting.h"
#include "receipt/job.h"

namespace {

using cashier::Cashier;

struct NoSaleCase {
    const char* name;
    const char* options;  // of POS_PRINTER
    bool paymentTables;   // the database keeps payments
    bool opens;           // the drawer's pulse is sent
    const char* box;      // the error box, or none
    friend void PrintTo(const NoSaleCase& c, std::ostream* os) { *os << c.name; }
};

class NoSale : public Cashier, public testing::WithParamInterface<NoSaleCase> {
  protected:
    void TearDown() override {
        print::waitForJobs();
        Cashier::TearDown();
    }
    printer::NetworkPrinter network;
};

TEST_P(NoSale, OpensTheDrawerAndKeepsTheOpening) {
    const NoSaleCase& c = GetParam();
    if (!c.paymentTables) dir.connect().run("DROP TABLE bill_payment; DROP TABLE cash_count");
    seams.printer = platform::Printer("");
    seams.printing = print::Setting::parse(network.setting(c.options));
    seams.user = "emp";
    open();
    looseItem("Tea", "12", "5");  // a bill in progress stays as it is
    seams.clock.set({2026, 12, 25, 14, 30, 5});
    QTest::keyClick(screenWindow()->windowHandle(), Qt::Key_F12);

    if (c.box) {
        EXPECT_EQ(boxTexts(), std::vector<QString>{c.box});
    } else {
        EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
    }
    print::waitForJobs();
    const auto jobs = network.waitForJobs(c.opens ? 1 : 0, std::chrono::milliseconds(c.opens ? 20000 : 300));
    ASSERT_EQ(jobs.size(), c.opens ? 1u : 0u);
    if (c.opens) {
        const printer::Paper paper = printer::read(jobs[0]);
        EXPECT_EQ(paper.error, "");
        EXPECT_EQ(paper.pulses.size(), 1u);
        EXPECT_EQ(paper.bands, 0) << "nothing printed";
    }

    EXPECT_EQ(cart().size(), 1u);
    EXPECT_EQ(field("txtCost")->text(), "0");
    db::Connection connection = dir.connect();
    EXPECT_EQ((*connection.fetchFirst("select count(*) from bill_items"))[0].integer, 0) << "no lines";
    if (!c.paymentTables) return;
    const auto rows = connection.fetchAll(
        "select bill_no, bill_date, saved_at, till, uid, method, total, tendered, change from bill_payment");
    if (c.box) {
        EXPECT_TRUE(rows.empty());
        return;
    }
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::literal(rows[0]),
              "(25265031, '20261225', '2026-12-25 14:30:05', 'Till 1', 'emp', 'No Sale', '0.00', '', '')");
}

INSTANTIATE_TEST_SUITE_P(Table, NoSale,
                         testing::Values(NoSaleCase{"Drawer", "drawer=2", true, true, nullptr},
                                         NoSaleCase{"NoDrawer", "", true, false, "No cash drawer is set"},
                                         NoSaleCase{"NoPaymentTables", "drawer=5", false, true, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
