// The keypad buffer, the Cost field and Pay.

#include <QComboBox>

#include "cashier.h"

namespace {

using cashier::capture;
using cashier::Cashier;

TEST_F(Cashier, KeypadBuildsTheCostFromItsBuffer) {
    open();
    keys("5");
    EXPECT_EQ(field("txtCost")->text(), "5") << "the first key replaces the initial 0";
    support::click(button("btnc"));
    EXPECT_EQ(field("txtCost")->text(), "0");
    EXPECT_EQ(field("txtChange")->text(), "");
    keys("10.5");
    EXPECT_EQ(field("txtCost")->text(), "10.5");
    support::click(button("btnc"));
    keys("007..");
    EXPECT_EQ(field("txtCost")->text(), "007..") << "keys are appended without any test";

    // Typing changes the text only; the next key shows the buffer again.
    support::click(button("btnc"));
    keys("5");
    support::type(field("txtCost"), "99");
    EXPECT_EQ(field("txtCost")->text(), "599");
    EXPECT_EQ(posClass::operator_, "5");
    keys("3");
    EXPECT_EQ(field("txtCost")->text(), "53");
}

TEST_F(Cashier, AllCashierWindowsShareOneBuffer) {
    posClass* first = open();
    keys("5", first);
    posClass* second = open();
    EXPECT_EQ(field("txtCost", second)->text(), "0");
    EXPECT_TRUE(posClass::operator_.isEmpty()) << "a new screen empties the buffer";
    keys("5", first);
    keys("3", second);
    EXPECT_EQ(field("txtCost", second)->text(), "53");
    EXPECT_EQ(field("txtCost", first)->text(), "5");
    support::click(button("btnc", second));
    keys("7", first);
    EXPECT_EQ(field("txtCost", first)->text(), "7");
}

TEST_F(Cashier, PayWithAnEmptyCartIsRefused) {
    open();
    const auto output = capture([&] { support::click(button("btnPay")); });
    EXPECT_EQ(output.out, "The TreeView is empty.\n");
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Please add some items to pay"});
    EXPECT_EQ(field("txtCost")->text(), "0");
    EXPECT_EQ(field("txtChange")->text(), "");
}

struct PayCase {
    const char* name;
    const char* cost;  // typed, or keyed when it starts with "#"
    const char* method;
    const char* change;  // the Change field afterwards
    const char* costAfter;
    bool failure;  // a description on standard error
    friend void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }
};

class Pay : public Cashier, public testing::WithParamInterface<PayCase> {};

TEST_P(Pay, ShowsTheChangeForTheCart) {
    const PayCase& c = GetParam();
    addCategory("C1", "Drinks");
    addProduct("Tea", "C1", "'12'", "'5'");
    open();
    pressCategory("Drinks");
    pressProduct("Tea\n12");
    ASSERT_EQ(var("Total_input").get(), "12.60");
    // An earlier change, which a failing Pay leaves alone.
    typeCost("20");
    support::click(button("btnPay"));
    ASSERT_EQ(field("txtChange")->text(), "7.40");

    methods()->setCurrentIndex(methods()->findText(c.method));
    ASSERT_EQ(var("choice").get(), c.method);
    const QString cost = QString::fromUtf8(c.cost);
    if (cost.startsWith('#')) {
        support::click(button("btnc"));
        var("Change_input").set(QStringLiteral("7.40"));
        keys(cost.mid(1));
    } else {
        typeCost(cost);
    }
    const auto output = capture([&] { support::click(button("btnPay")); });
    EXPECT_EQ(output.out, "The TreeView is not empty.\n");
    EXPECT_EQ(!output.err.empty(), c.failure) << output.err;
    EXPECT_EQ(field("txtChange")->text(), c.change);
    EXPECT_EQ(field("txtCost")->text(), c.costAfter);
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, Pay,
                         testing::Values(PayCase{"Twenty", "20", "Cash", "7.40", "20", false},
                                         PayCase{"TwentyBetweenBlanks", " 20 ", "Cash", "7.40", " 20 ",
                                                 false},
                                         PayCase{"ShortOfTheTotal", "10.1", "Cash", "-2.50", "10.1", false},
                                         PayCase{"KeyedTenAndAHalf", "#10.5", "Cash", "-2.10", "10.5", false},
                                         PayCase{"ExactlyZeroCash", "0", "Cash", "", "", false},
                                         PayCase{"ExactlyZeroCard", "0", "Visa Card", "", "0", false},
                                         PayCase{"ExactlyZeroMasterCard", "0", "Master Card", "", "0", false},
                                         PayCase{"ZeroPointZero", "0.0", "Cash", "-12.60", "0.0", false},
                                         PayCase{"DoubleZero", "00", "Cash", "-12.60", "00", false},
                                         PayCase{"EmptyCost", "", "Cash", "-12.60", "", false},
                                         PayCase{"TwoPointsKeyed", "#1..2", "Cash", "7.40", "1..2", true},
                                         PayCase{"Letters", "abc", "Visa Card", "7.40", "abc", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cashier, PayWithCostZeroReadiesTheCostFieldThenCountsNoCash) {
    open();
    looseItem("Tea", "12", "5");
    support::click(button("btnPay"));
    EXPECT_EQ(field("txtChange")->text(), "");
    EXPECT_EQ(field("txtCost")->text(), "");
    EXPECT_TRUE(field("txtCost")->hasFocus());
    support::click(button("btnPay"));
    EXPECT_EQ(field("txtChange")->text(), "-12.60");
}

TEST_F(Cashier, ChangeIsComputedFromTheRowsNotTheRoundedTotal) {
    open();
    // Three rows of tax 0.125 each: the Tax field rounds every sum, the change does not.
    for (int i = 0; i < 3; ++i) looseItem("Juice", "2.5", "5");
    EXPECT_EQ(totals(), QStringList({"7.50", "0.38", "7.88"}));
    typeCost("10");
    support::click(button("btnPay"));
    EXPECT_EQ(field("txtChange")->text(), "2.12") << "10 - 7.875";
}

}  // namespace
