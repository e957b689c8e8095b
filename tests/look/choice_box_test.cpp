// The read-only choice boxes of real screens open their list from a press anywhere on them and from
// the keyboard, and the value picked in the list becomes their text and their variable's.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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
    {Screen::Cashier, "cboMoP", "choice"},           {Screen::Product, "cmb_cat", "var_cat"},
    {Screen::Category, "cmb_status", "var_status"},  {Screen::User, "cmb_utype", "var_utype"},
    {Screen::Product, "cmb_search", "var_searchby"}, {Screen::Sales, "cmb_search", "var_searchby"},
};

std::string caseName(const testing::TestParamInfo<BoxCase>& info) {
    return std::string(look_test::name(info.param.screen)) + "_" + info.param.box;
}

class ChoiceBox : public testing::TestWithParam<BoxCase> {
  protected:
    ChoiceBox()
        : box(support::child<QComboBox>(screen.window(), GetParam().box)),
          var(support::child<ui::StringVar>(screen.window(), GetParam().variable)) {}
    void SetUp() override {
        ASSERT_TRUE(box->isEditable() && box->lineEdit()->isReadOnly()) << "not a read-only choice box";
        ASSERT_GE(box->count(), 2);
    }
    // No list stays open for a later test.
    void TearDown() override {
        box->hidePopup();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    bool listShown() const { return box->view()->isVisible(); }
    void closeList() {
        QTest::keyClick(box->view(), Qt::Key_Escape);
        ASSERT_FALSE(listShown());
    }

    ScreenWindow screen{GetParam().screen};
    QComboBox* box;
    ui::StringVar* var;
};

TEST_P(ChoiceBox, OpensFromAPressAnywhereOnIt) {
    const QString before = box->currentText();
    const QRect text = box->lineEdit()->geometry();
    const std::pair<const char*, QPoint> places[] = {
        {"its text", text.center()},
        {"the start of its text", text.topLeft() + QPoint(2, 2)},
        {"its frame", {1, box->height() / 2}},
        {"its arrow", {box->width() - 4, box->height() / 2}},
    };
    for (const auto& [where, point] : places) {
        SCOPED_TRACE(where);
        ASSERT_FALSE(listShown());
        QTest::mouseClick(box, Qt::LeftButton, {}, point);
        EXPECT_TRUE(listShown());
        closeList();
        EXPECT_EQ(box->currentText(), before) << "a click only opens the list";
    }
}

TEST_P(ChoiceBox, OpensFromTheKeyboardWhenFocused) {
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    const std::pair<const char*, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys[] = {
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Alt+Down", {Qt::Key_Down, Qt::AltModifier}},
        {"F4", {Qt::Key_F4, Qt::NoModifier}},
    };
    for (const auto& [name, key] : keys) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(listShown());
        QTest::keyClick(box, key.first, key.second);
        EXPECT_TRUE(listShown());
        closeList();
    }
}

TEST_P(ChoiceBox, AValuePickedByKeyboardBecomesItsText) {
    box->setCurrentIndex(0);
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(listShown());
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(box->currentText(), box->itemText(1));
    EXPECT_EQ(box->lineEdit()->text(), box->itemText(1));
    EXPECT_EQ(var->get(), box->itemText(1));
}

// A text that is not among the values (a code put in by a picked row) gives way to the value picked,
// also to the value that is the current entry already.
TEST_P(ChoiceBox, AValueClickedInTheListBecomesItsText) {
    box->setCurrentIndex(0);
    var->set(QStringLiteral("Not listed"));
    ASSERT_EQ(box->lineEdit()->text(), QStringLiteral("Not listed"));
    for (int row : {1, 0}) {
        SCOPED_TRACE(row);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        ASSERT_TRUE(listShown());
        const QRect item = box->view()->visualRect(box->model()->index(row, 0));
        ASSERT_TRUE(item.isValid());
        QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_FALSE(listShown());
        EXPECT_EQ(box->lineEdit()->text(), box->itemText(row));
        EXPECT_EQ(var->get(), box->itemText(row));
        var->set(QStringLiteral("Not listed"));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChoiceBox, testing::ValuesIn(kBoxes), caseName);

}  // namespace
