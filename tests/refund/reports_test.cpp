// Refunds in the reports: the sales report lists their lines as the negative lines they are and totals
// net; the Cash Up screen and the X and Z reports show each method's sales and refunds apart with their
// net, and the expected cash takes the cash refunded off.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "cashup/cashup.h"
#include "cashup/closing.h"
#include "refund/desk.h"
#include "sales/sales.h"
#include "sold.h"
#include "support/workdir.h"
#include "ui/packed_grid.h"

namespace {

using support::WorkDir;

class Reports : public testing::Test {
  protected:
    void SetUp() override {
        auto c = dir.connect();
        const auto cash =
            support::sell(c, "Till 1", "2026-01-01 12:00:00", {{"Tea", "2.50", "10"}, {"Cake", "4.00", "5"}});
        const auto card =
            support::sell(c, "Till 1", "2026-01-01 12:05:00", {{"Soap", "10.00", "5"}}, "Visa Card");
        refund::Desk desk(dir.settings(), "Till 1", "emp");
        desk.refund(cash, {{desk.find(cash.text()).lines[1].id}, "Returned", "Cash", "boss"},
                    {2026, 1, 2, 9, 0, 0});
        desk.refund(card, {{desk.find(card.text()).lines[0].id}, "Damaged", "Visa Card", "boss"},
                    {2026, 1, 2, 9, 5, 0});
    }
    WorkDir dir;
    ui::ScriptedContext seams;
};

TEST_F(Reports, TheCashUpShowsSalesRefundsAndTheNetPerMethod) {
    platform::SetClock clock;
    const cashup::Period period = cashup::Closing(dir.settings(), clock).period("Till 1");
    const cashup::Summary& s = period.summary;
    EXPECT_EQ(s.bills, 2);
    EXPECT_EQ(s.refunds, 2);
    EXPECT_EQ(cashup::amountText(s.total), "2.75");
    EXPECT_EQ(cashup::amountText(s.cash()), "2.75") << "6.95 taken, 4.20 refunded";
    const auto lines = cashup::reportLines({cashup::ReportHeading::Kind::X, 0, {}, "boss"}, "Till 1", s,
                                           {*cashup::typedCents("10"), *cashup::typedCents("12.75")});
    for (const char* expected :
         {"Bills: 2", "Refunds: 2", "Cash: 1 6.95", "Cash refunds: 1 -4.20", "Cash net: 2.75",
          "Visa Card: 1 10.50", "Visa Card refunds: 1 -10.50", "Visa Card net: 0.00", "Total: 2.75",
          "Expected Cash: 12.75", "Difference: 0.00"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;

    // The X report's tax by rate is net of the refunds, each reversed at its line's rate.
    const auto x = cashup::Closing(dir.settings(), clock)
                       .xReport("Till 1", {*cashup::typedCents("10"), *cashup::typedCents("12.75")}, "boss")
                       .lines;
    for (const char* expected : {"Tax 5.0%: 0.00 0.00", "Tax 10.0%: 2.50 0.25", "Tax: 0.25",
                                 "Grand Total Sales: 17.45", "Grand Total Refunds: 14.70"})
        EXPECT_NE(std::find(x.begin(), x.end(), expected), x.end()) << expected;

    QWidget window;
    new cashupClass(&window, dir.context(seams));
    const auto* grid = support::child<ui::RecordGrid>(&window, "summaryTable");
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) rows << grid->rowValues(row).join(QLatin1Char('|'));
    for (const char* expected : {"Cash|1|6.95", "Cash refunds|1|-4.20", "Cash net||2.75",
                                 "Visa Card refunds|1|-10.50", "Refunds|2|", "Bills|2|2.75"})
        EXPECT_TRUE(rows.contains(QString::fromLatin1(expected)))
            << expected << " not in " << rows.join(", ").toStdString();
    support::retype(support::child<QLineEdit>(&window, "txt_float"), "10");
    EXPECT_EQ(support::child<QLineEdit>(&window, "txt_expected")->text(), "12.75");
}

TEST_F(Reports, TheSalesReportListsRefundLinesNegativeAndTotalsNet) {
    QWidget root;
    auto* window = new QWidget(&root, Qt::Window);
    auto* sales = new salesClass(window, dir.context(seams));
    window->show();
    auto* by = support::child<QComboBox>(window, "cmb_search");
    by->setCurrentIndex(by->findText("bill_date"));
    support::type(support::child<QLineEdit>(window, "txt_search"), "2026");
    support::click(support::child<QPushButton>(window, "btn_search"));
    ASSERT_TRUE(support::runUntil([&] { return !sales->searching(); }));
    const auto* grid = support::child<ui::PackedGrid>(window, "salesTable");
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows << grid->cell(row, 3) + QLatin1Char(' ') + grid->cell(row, 4) + QLatin1Char(' ') +
                    grid->cell(row, 5);
    EXPECT_TRUE(rows.contains("Cake -1 -4.00")) << rows.join(", ").toStdString();
    EXPECT_TRUE(rows.contains("Soap -1 -10.00")) << rows.join(", ").toStdString();
    EXPECT_EQ(support::child<QLabel>(window, "lbl_tol_qty")->text(), "Total Qty\n[ 1.0 ]");
    EXPECT_EQ(support::child<QLabel>(window, "lbl_tol_billamount")->text(), "Total Amount\n[ 2.5 ]");
}

}  // namespace
