// The Cash Up window over large and unreadable totals, a period closed in another window, and its
// amounts as a screen reader meets them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "cashup/cashup.h"
#include "db/connection.h"
#include "receipt/job.h"
#include "support/workdir.h"
#include "ui/record_grid.h"

namespace {

using Rows = std::vector<QStringList>;

class CashUpWindow : public testing::Test {
  protected:
    void SetUp() override {
        seams.clock.set({2026, 12, 24, 18, 0, 0});
        // Reports go to a command that takes them and prints nothing.
        seams.printer = platform::Printer("true");
    }
    void TearDown() override { print::waitForJobs(); }

    void pay(const std::string& method, const std::string& total) {
        dir.connect().execute(
            "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
            "values (1,'20261224','2026-12-24 10:00:00','Till 1','emp',?,?,'','')",
            {method, total});
    }
    QWidget* open() {
        windows.push_back(std::make_unique<QWidget>(nullptr, Qt::Window));
        new cashupClass(windows.back().get(), dir.context(seams));
        windows.back()->show();
        return windows.back().get();
    }
    static Rows summary(QWidget* window) {
        const auto* grid = support::child<ui::RecordGrid>(window, "summaryTable");
        Rows all;
        for (int r = 0; r < grid->rowCount(); ++r) all.push_back(grid->rowValues(r));
        return all;
    }
    static QString field(QWidget* window, const char* name) {
        return support::child<QLineEdit>(window, name)->text();
    }
    void closeTill(QWidget* window, const QString& openingFloat, const QString& counted) {
        support::retype(support::child<QLineEdit>(window, "txt_float"), openingFloat);
        support::retype(support::child<QLineEdit>(window, "txt_counted"), counted);
        seams.dialogs.answer(true);
        support::click(support::child<QPushButton>(window, "btn_close_till"));
    }
    // Stored counts, oldest first: number, opening float, expected, counted, difference.
    Rows stored() const {
        Rows all;
        for (const db::Row& row : dir.connect().fetchAll(
                 "select number, opening_float, expected, counted, difference from cash_count order by id")) {
            all.emplace_back();
            for (const db::Value& value : row) all.back() << QString::fromStdString(value.display());
        }
        return all;
    }

    support::WorkDir dir;
    ui::ScriptedContext seams;
    std::vector<std::unique_ptr<QWidget>> windows;
};

// Totals the cashier stored, some far beyond 64-bit cents, some that cannot be read: the window opens,
// shows each sum exactly, and the till closes with them.
struct TotalsCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> payments;  // method, total
    const char* openingFloat;
    const char* counted;
    Rows summary;
    QStringList count;  // as stored
    friend void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }
};

class LargeTotals : public CashUpWindow, public testing::WithParamInterface<TotalsCase> {};

TEST_P(LargeTotals, AreSummedExactlyAndTheTillCloses) {
    const TotalsCase& c = GetParam();
    for (const auto& [method, total] : c.payments) pay(method, total);
    QWidget* window = open();
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
    EXPECT_EQ(summary(window), c.summary);
    closeTill(window, QString::fromLatin1(c.openingFloat), QString::fromLatin1(c.counted));
    EXPECT_EQ(seams.dialogs.lastText(), "Till closed");
    EXPECT_EQ(stored(), (Rows{c.count}));
}

const std::vector<std::pair<const char*, const char*>> k93Large(93, {"Cash", "999999999999999.99"});

INSTANTIATE_TEST_SUITE_P(
    Table, LargeTotals,
    testing::Values(TotalsCase{"ALooseItemOf1e16",
                               {{"Cash", "10000000000000000.00"}, {"Visa Card", "12.60"}},
                               "50",
                               "10000000000000050",
                               {{"Cash", "1", "10000000000000000.00"},
                                {"Visa Card", "1", "12.60"},
                                {"Master Card", "0", "0.00"},
                                {"No Sale", "0", ""},
                                {"Bills", "2", "10000000000000012.60"}},
                               {"1", "50.00", "10000000000000050.00", "10000000000000050.00", "0.00"}},
                    TotalsCase{"NinetyThreeOfTheLargestTypical",
                               k93Large,
                               "0000000000000000050",
                               "1000000000000000",
                               {{"Cash", "93", "92999999999999999.07"},
                                {"Visa Card", "0", "0.00"},
                                {"Master Card", "0", "0.00"},
                                {"No Sale", "0", ""},
                                {"Bills", "93", "92999999999999999.07"}},
                               {"1", "50.00", "93000000000000049.07", "1000000000000000.00",
                                "-92000000000000049.07"}},
                    TotalsCase{"OneTotalThatCannotBeRead",
                               {{"Cash", "12.60"}, {"Cash", "inf"}, {"No Sale", "0.00"}},
                               "10",
                               "22.60",
                               {{"Cash", "1", "12.60"},
                                {"Visa Card", "0", "0.00"},
                                {"Master Card", "0", "0.00"},
                                {"1 payment could not be read", "", ""},
                                {"No Sale", "1", ""},
                                {"Bills", "1", "12.60"}},
                               {"1", "10.00", "22.60", "22.60", "0.00"}},
                    TotalsCase{"TwoThatCannotBeReadAmongLargeOnes",
                               {{"Cash", "nan"}, {"Cash", "1000000000000000.00"}, {"Master Card", "12.6"}},
                               "0",
                               "0",
                               {{"Cash", "1", "1000000000000000.00"},
                                {"Visa Card", "0", "0.00"},
                                {"Master Card", "0", "0.00"},
                                {"2 payments could not be read", "", ""},
                                {"No Sale", "0", ""},
                                {"Bills", "1", "1000000000000000.00"}},
                               {"1", "0.00", "1000000000000000.00", "0.00", "-1000000000000000.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Another window closes the till while this one shows the period: this one's Close Till stores nothing,
// says so and shows the new period; pressed again over the new figures, it closes that period.
struct ClosedElsewhere {
    const char* name;
    const char* paidSince;  // a cash bill after the other close, or nothing
    QString newCash;
    QString newExpected;  // with the other close's float 1.00
    friend void PrintTo(const ClosedElsewhere& c, std::ostream* os) { *os << c.name; }
};

class PeriodChanged : public CashUpWindow, public testing::WithParamInterface<ClosedElsewhere> {};

TEST_P(PeriodChanged, CloseTillStoresNothingUntilTheNewPeriodIsCounted) {
    const ClosedElsewhere& c = GetParam();
    pay("Cash", "21.00");
    QWidget* mine = open();
    QWidget* other = open();
    closeTill(other, "1", "22");
    ASSERT_EQ(seams.dialogs.lastText(), "Till closed");
    if (c.paidSince) pay("Cash", c.paidSince);
    seams.dialogs.clear();

    closeTill(mine, "1", "22");
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u) << "the question, then the notice";
    support::expectBox(seams.dialogs.boxes()[1], ui::ScriptedDialogs::Kind::Error, "Error",
                       "This till was closed in another window since its figures were shown. The new period "
                       "is shown now: count it and press Close Till again.",
                       mine);
    EXPECT_EQ(stored().size(), 1u) << "nothing stored for the period nobody saw";
    EXPECT_EQ(summary(mine).front(), (QStringList{"Cash", c.paidSince ? "1" : "0", c.newCash}));
    EXPECT_EQ(field(mine, "txt_float"), "1.00") << "the other close's float";
    EXPECT_EQ(field(mine, "txt_counted"), "");
    EXPECT_EQ(field(mine, "txt_expected"), c.newExpected);
    EXPECT_EQ(support::child<ui::RecordGrid>(mine, "countsTable")->rowCount(), 1);

    seams.dialogs.clear();
    closeTill(mine, "1.00", c.newExpected);
    EXPECT_EQ(seams.dialogs.lastText(), "Till closed");
    const Rows all = stored();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], (QStringList{"2", "1.00", c.newExpected, c.newExpected, "0.00"}));
}

INSTANTIATE_TEST_SUITE_P(Table, PeriodChanged,
                         testing::Values(ClosedElsewhere{"NothingSince", nullptr, "0.00", "1.00"},
                                         ClosedElsewhere{"ABillSince", "3.50", "3.50", "4.50"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a screen reader finds by each caption: an editable text's value, read-only, holding the amount.
struct Spoken {
    const char* caption;
    QString amount;
    friend void PrintTo(const Spoken& c, std::ostream* os) { *os << c.caption; }
};

class ScreenReader : public CashUpWindow, public testing::WithParamInterface<Spoken> {};

TEST_P(ScreenReader, ReadsTheAmountUnderItsCaption) {
    pay("Cash", "12.70");
    QWidget* window = open();
    support::retype(support::child<QLineEdit>(window, "txt_float"), "25");
    support::retype(support::child<QLineEdit>(window, "txt_counted"), "40");
    std::vector<QAccessibleInterface*> named;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        if (node && node->text(QAccessible::Name) == QLatin1String(GetParam().caption) &&
            node->role() == QAccessible::EditableText)
            named.push_back(node);
    }
    ASSERT_EQ(named.size(), 1u) << "one field named " << GetParam().caption;
    EXPECT_EQ(named[0]->text(QAccessible::Value), GetParam().amount);
    EXPECT_TRUE(named[0]->state().readOnly);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenReader,
                         testing::Values(Spoken{"Expected Cash", "37.70"}, Spoken{"Difference", "2.30"}),
                         [](const auto& info) {
                             std::string name = info.param.caption;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
