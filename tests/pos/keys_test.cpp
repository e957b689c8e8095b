// The cashier's keys: F2 to the cart, F3 through the methods of payment, F5 to F9 the action buttons,
// each from whichever widget has the focus, and none while a box is open.

#include "support/keys.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string_view>

#include "cashier.h"

namespace {

using cashier::Cashier;
using support::press;

// What a key did to a screen holding one row (Tea, 12 at 5 %), Cost 20 and that row selected.
struct Seen {
    bool cartFocused;
    QString method;
    QString change;
    QString receipt;
    std::vector<ui::ScriptedDialogs::Box> boxes;
    std::size_t rows;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    std::function<void(const Seen&)> check;
};

void asked(const Seen& seen, const char* question, ui::Answer byDefault) {
    ASSERT_EQ(seen.boxes.size(), 1u);
    EXPECT_EQ(seen.boxes[0].text, question);
    EXPECT_EQ(seen.boxes[0].byDefault, byDefault);
}

const KeyCase kKeys[] = {
    {"F2", Qt::Key_F2, [](const Seen& seen) { EXPECT_TRUE(seen.cartFocused); }},
    {"F3", Qt::Key_F3, [](const Seen& seen) { EXPECT_EQ(seen.method, "Visa Card"); }},
    {"F5", Qt::Key_F5, [](const Seen& seen) { EXPECT_EQ(seen.change, "7.40"); }},
    {"F6", Qt::Key_F6,
     [](const Seen& seen) {
         EXPECT_TRUE(seen.receipt.endsWith("Total: 12.60\n")) << seen.receipt.toStdString();
     }},
    {"F7", Qt::Key_F7,
     [](const Seen& seen) {
         asked(seen, "Please print the bill first before you save this bill?", ui::Answer::Yes);
     }},
    {"F8", Qt::Key_F8,
     [](const Seen& seen) {
         asked(seen, "Are you sure you want to clear without saving the bill?", ui::Answer::No);
     }},
    {"F9", Qt::Key_F9, [](const Seen& seen) { EXPECT_EQ(seen.rows, 0u); }},
};

class Keys : public Cashier, public testing::WithParamInterface<std::tuple<KeyCase, const char*>> {
  protected:
    void SetUp() override {
        Cashier::SetUp();
        open();
        looseItem("Tea", "12", "5");
        keys("20");
        grid()->selectionModel()->select(grid()->model()->index(0, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        seams.dialogs.clear();
    }
};

TEST_P(Keys, ActFromWhicheverWidgetHasTheFocus) {
    const auto& [key, focused] = GetParam();
    QWidget* widget = find<QWidget>(focused);
    widget->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), widget);
    press(screenWindow(), key.key);
    key.check({QApplication::focusWidget() == grid(), var("choice").get(), var("Change_input").get(),
               receipt(), seams.dialogs.boxes(), cart().size()});
    EXPECT_EQ(field("txtCost")->text(), "20") << "the key typed nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, Keys,
                         testing::Combine(testing::ValuesIn(kKeys),
                                          testing::Values("txtCost", "txtReceipt", "POS_record", "btn7")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_from_" +
                                    std::get<1>(info.param);
                         });

// As a screen reader reads a button: its press action and the keys bound to it; the tooltip names
// the key too.
TEST_F(Cashier, EachActionButtonAnnouncesItsKey) {
    open();
    const std::pair<const char*, const char*> buttons[] = {{"btnPay", "F5"},
                                                           {"btnPrint", "F6"},
                                                           {"btnSaveItem", "F7"},
                                                           {"btnReset", "F8"},
                                                           {"btnRemoveItem", "F9"}};
    for (const auto& [name, key] : buttons) {
        SCOPED_TRACE(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button(name));
        ASSERT_TRUE(accessible);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_TRUE(actions);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{key});
        EXPECT_TRUE(button(name)->toolTip().contains(QLatin1String(key)))
            << button(name)->toolTip().toStdString();
    }
}

TEST_F(Cashier, F3StepsThroughTheMethodsAndBackToCash) {
    open();
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        press(screenWindow(), Qt::Key_F3);
        seen << var("choice").get();
        EXPECT_EQ(methods()->currentText(), seen.back());
    }
    EXPECT_EQ(seen, QStringList({"Visa Card", "Master Card", "Cash", "Visa Card"}));
}

// F2, then the cart's own keys choose the row that F9 removes; on its own, F2 chooses the row under
// the cursor (the first of a cart never visited).
TEST_F(Cashier, F2ThenHomeOrEndChoosesTheRowF9Removes) {
    open();
    for (const char* item : {"Tea", "Bun", "Jam", "Egg"}) looseItem(item, "1", "");
    support::type(field("txtCost"), "5");
    const auto removeWith = [&](std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) press(screenWindow(), key);
        QStringList items;
        for (const QStringList& row : cart()) items << row[0];
        return items;
    };
    EXPECT_EQ(removeWith({Qt::Key_F2, Qt::Key_Home, Qt::Key_F9}), QStringList({"Bun", "Jam", "Egg"}));
    EXPECT_EQ(removeWith({Qt::Key_F2, Qt::Key_End, Qt::Key_F9}), QStringList({"Bun", "Jam"}));
    EXPECT_EQ(removeWith({Qt::Key_F2, Qt::Key_Home, Qt::Key_Down, Qt::Key_F9}), QStringList({"Bun"}));
    EXPECT_EQ(removeWith({Qt::Key_F2, Qt::Key_F9}), QStringList());
    EXPECT_EQ(boxTexts(), std::vector<QString>{"Please add some items to pay"}) << "only the empty cart's";
}

// The product buttons of the category pressed last stand after the category buttons, before Logout.
TEST_F(Cashier, TabReachesTheProductButtonsOfTheCategoryPressedLast) {
    addCategory("C1", "Drinks");
    addCategory("C2", "Snacks");
    addProduct("Tea", "C1", "'2'", "'0'");
    addProduct("Crisps", "C2", "'1'", "'0'");
    open();
    for (const char* category : {"Drinks", "Snacks"}) {
        SCOPED_TRACE(category);
        pressCategory(category);
        button("btn7")->setFocus();
        QStringList backwards;
        for (int i = 0; i < 4; ++i) {
            press(screenWindow(), Qt::Key_Tab, Qt::ShiftModifier);
            const auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            backwards << (focused ? focused->text() : QStringLiteral("?"));
        }
        const QString product = category == std::string_view("Drinks") ? "Tea\n2" : "Crisps\n1";
        EXPECT_EQ(backwards, QStringList({"Logout", product, "Snacks", "Drinks"}));
    }
}

// After the bill is saved or cleared, digits typed land in Cost, and a scan sells, wherever the focus
// was when the bill ended.
TEST_F(Cashier, TheNextBillStartsFromTheKeyboard) {
    addCategory("C1", "Drinks");
    addProductWithCode("4006381333931", "Cola", "C1", "2.50", "0");
    open();
    support::Keyboard keyboard(screenWindow());
    for (const Qt::Key end : {Qt::Key_F7, Qt::Key_F8}) {
        SCOPED_TRACE(end == Qt::Key_F7 ? "saved" : "cleared");
        looseItem("Tea", "3", "");
        button("btnReset")->setFocus();
        seams.dialogs.answer(true);
        press(screenWindow(), end);
        ASSERT_TRUE(cart().empty());
        keyboard.wait(500);
        keyboard.type("20", 150);
        EXPECT_EQ(field("txtCost")->text(), "020") << "typed after the 0 of the reset";
        keyboard.wait(500);
        keyboard.type("4006381333931", 5);
        keyboard.enter(5);
        ASSERT_EQ(cart().size(), 1u);
        EXPECT_EQ(cart()[0][0], "Cola");
        EXPECT_EQ(field("txtCost")->text(), "020") << "the scan took back its characters";
        seams.dialogs.answer(true);
        press(screenWindow(), Qt::Key_F8);
    }
}

// The program's own boxes, with the questions they asked.
class AskedDialogs : public ui::QtDialogs {
  public:
    bool question(QWidget* owner, const QString& text, ui::Answer byDefault) override {
        asked.push_back(text);
        return QtDialogs::question(owner, text, byDefault);
    }
    std::vector<QString> asked;
};

// A box or an open list has the keyboard: the screen's keys wait until it is gone.
TEST_F(Cashier, KeysWaitWhileABoxOrAListIsOpen) {
    AskedDialogs dialogs;
    open(&dialogs);
    looseItem("Tea", "3", "");
    support::BoxKeys boxKeys;
    boxKeys.meanwhile(Qt::Key_F7).meanwhile(Qt::Key_F5).meanwhile(Qt::Key_F9).then(Qt::Key_Escape);
    press(screenWindow(), Qt::Key_F8);
    EXPECT_EQ(boxKeys.left(), 0u);
    EXPECT_EQ(boxKeys.unanswered(), 0);
    EXPECT_EQ(dialogs.asked, std::vector<QString>{"Are you sure you want to clear without saving the bill?"});
    EXPECT_EQ(cart().size(), 1u) << "Escape answered No";
    EXPECT_EQ(var("Change_input").get(), "") << "no Pay";

    methods()->setFocus();
    press(screenWindow(), Qt::Key_Space);
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_TRUE(list);
    for (const Qt::Key key : {Qt::Key_F7, Qt::Key_F3, Qt::Key_F9}) QTest::keyClick(list->windowHandle(), key);
    QTest::qWait(150);
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(cart().size(), 1u);
    QTest::keyClick(list->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_EQ(var("choice").get(), "Cash");
}

}  // namespace
