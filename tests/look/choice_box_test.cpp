// Every read-only choice box of every screen opens its list from a whole click on its text, its frame
// or its arrow, and from Space, Alt+Down and F4, and the list stays open after the release; a click on
// an entry chooses it. Closed, Up and Down step through the values. Clicks and keys go to the window,
// as the platform delivers them, so that the release of the opening click reaches the open list.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>
#include <ostream>
#include <string>

#include "screens.h"
#include "ui/string_var.h"

namespace {

using look_test::Screen;
using look_test::ScreenWindow;

struct BoxCase {
    Screen screen;
    const char* box;
    const char* variable;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.screen << " " << c.box << " (" << c.variable << ")";
}

const BoxCase kBoxes[] = {
    {Screen::Cashier, "cboMoP", "choice"},           {Screen::Category, "cmb_status", "var_status"},
    {Screen::Product, "cmb_cat", "var_cat"},         {Screen::Product, "cmb_status", "var_status"},
    {Screen::Product, "cmb_search", "var_searchby"}, {Screen::User, "cmb_utype", "var_utype"},
    {Screen::User, "cmb_status", "var_status"},      {Screen::User, "cmb_search", "var_searchby"},
    {Screen::Sales, "cmb_search", "var_searchby"},   {Screen::CashUp, "cmb_till", "var_till"},
};

enum class Gesture { ClickOnText, ClickOnFrame, ClickOnArrow, Space, AltDown, F4 };

const char* name(Gesture gesture) {
    switch (gesture) {
        case Gesture::ClickOnText:
            return "ClickOnText";
        case Gesture::ClickOnFrame:
            return "ClickOnFrame";
        case Gesture::ClickOnArrow:
            return "ClickOnArrow";
        case Gesture::Space:
            return "Space";
        case Gesture::AltDown:
            return "AltDown";
        case Gesture::F4:
            return "F4";
    }
    return "?";
}

std::string boxName(const BoxCase& c) { return std::string(look_test::name(c.screen)) + "_" + c.box; }

// One screen's box in its shown window, with the gestures of a person on it.
class OnABox {
  protected:
    explicit OnABox(const BoxCase& c)
        : screen(c.screen),
          window(screen.window()),
          box(support::child<QComboBox>(window, c.box)),
          var(support::child<ui::StringVar>(window, c.variable)) {}

    bool listShown() const { return box->view()->isVisible(); }
    // A whole click of the left button at a point of the box, sent to its window.
    void click(QPoint inBox) const {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, box->mapTo(window, inBox));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    QPoint arrow() const {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        return box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box)
            .center();
    }
    void open(Gesture gesture) const {
        switch (gesture) {
            case Gesture::ClickOnText:
                click(box->lineEdit()->geometry().center());
                break;
            case Gesture::ClickOnFrame:
                click({1, box->height() / 2});
                break;
            case Gesture::ClickOnArrow:
                click(arrow());
                break;
            case Gesture::Space:
            case Gesture::AltDown:
            case Gesture::F4:
                box->setFocus();
                key(gesture == Gesture::Space ? Qt::Key_Space
                    : gesture == Gesture::F4  ? Qt::Key_F4
                                              : Qt::Key_Down,
                    gesture == Gesture::AltDown ? Qt::AltModifier : Qt::NoModifier);
                break;
        }
    }
    // A whole click on an entry of the open list, a moment after the list opened (a click as soon as
    // a double-click's time would be taken for the second half of the opening one).
    void clickEntry(int row) const {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QWidget* list = box->view()->window();
        const QRect item = box->view()->visualRect(box->model()->index(row, 0));
        ASSERT_TRUE(item.isValid());
        QTest::mouseClick(list->windowHandle(), Qt::LeftButton, {},
                          box->view()->viewport()->mapTo(list, item.center()));
    }

    ScreenWindow screen;
    QWidget* window;
    QComboBox* box;
    ui::StringVar* var;
};

class ChoiceBoxGesture : public OnABox, public testing::TestWithParam<std::tuple<BoxCase, Gesture>> {
  protected:
    ChoiceBoxGesture() : OnABox(std::get<0>(GetParam())) {}
    void SetUp() override {
        ASSERT_TRUE(box->isEditable() && box->lineEdit()->isReadOnly()) << "not a read-only choice box";
        ASSERT_GE(box->count(), 2);
    }
    // No list stays open for a later test.
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
};

TEST_P(ChoiceBoxGesture, OpensTheListThatStaysOpenAndAClickedEntryIsChosen) {
    const Qt::Alignment alignment = box->lineEdit()->alignment();
    const QString before = box->currentText();
    open(std::get<1>(GetParam()));
    EXPECT_TRUE(listShown()) << "after the release";
    QTest::qWait(50);
    ASSERT_TRUE(listShown()) << "a moment later";
    EXPECT_EQ(box->currentText(), before) << "opening chooses nothing";

    const int row = (box->currentIndex() + 1) % box->count();
    clickEntry(row);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(box->lineEdit()->text(), box->itemText(row));
    EXPECT_EQ(var->get(), box->itemText(row));
    EXPECT_EQ(box->lineEdit()->alignment(), alignment) << "the text stays where it stood";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChoiceBoxGesture,
    testing::Combine(testing::ValuesIn(kBoxes),
                     testing::Values(Gesture::ClickOnText, Gesture::ClickOnFrame, Gesture::ClickOnArrow,
                                     Gesture::Space, Gesture::AltDown, Gesture::F4)),
    [](const auto& info) { return boxName(std::get<0>(info.param)) + "_" + name(std::get<1>(info.param)); });

class ChoiceBox : public OnABox, public testing::TestWithParam<BoxCase> {
  protected:
    ChoiceBox() : OnABox(GetParam()) {}
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
};

TEST_P(ChoiceBox, UpAndDownStepThroughTheValuesWhileClosed) {
    box->setCurrentIndex(0);
    box->setFocus();
    key(Qt::Key_Down);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(var->get(), box->itemText(1));
    key(Qt::Key_Up);
    EXPECT_EQ(var->get(), box->itemText(0));
}

TEST_P(ChoiceBox, AClickOnTheBoxWhileItsListIsOpenClosesIt) {
    const QString before = box->currentText();
    for (const QPoint at : {box->lineEdit()->geometry().center(), arrow()}) {
        open(Gesture::ClickOnText);
        ASSERT_TRUE(listShown());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        click(at);
        QTest::qWait(50);
        EXPECT_FALSE(listShown());
        EXPECT_EQ(box->currentText(), before);
    }
}

TEST_P(ChoiceBox, AValuePickedByKeyboardBecomesItsText) {
    box->setCurrentIndex(0);
    open(Gesture::Space);
    ASSERT_TRUE(listShown());
    QWidget* list = box->view()->window();
    QTest::keyClick(list->windowHandle(), Qt::Key_Down);
    QTest::keyClick(list->windowHandle(), Qt::Key_Return);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(box->lineEdit()->text(), box->itemText(1));
    EXPECT_EQ(var->get(), box->itemText(1));
}

// A text that is not among the values (a code put in by a picked row) gives way to the value picked,
// also to the value that is the current entry already.
TEST_P(ChoiceBox, AValueClickedInTheListReplacesATextNotAmongThem) {
    box->setCurrentIndex(0);
    for (int row : {1, 0}) {
        SCOPED_TRACE(row);
        var->set(QStringLiteral("Not listed"));
        ASSERT_EQ(box->lineEdit()->text(), QStringLiteral("Not listed"));
        open(Gesture::ClickOnText);
        ASSERT_TRUE(listShown());
        clickEntry(row);
        EXPECT_FALSE(listShown());
        EXPECT_EQ(box->lineEdit()->text(), box->itemText(row));
        EXPECT_EQ(var->get(), box->itemText(row));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChoiceBox, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<BoxCase>& info) { return boxName(info.param); });

}  // namespace
