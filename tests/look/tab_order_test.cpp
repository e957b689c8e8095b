// Tab goes through each window in reading order: on the login window its fields and buttons, on the
// cashier screen the keypad, the loose item, the cart, the method of payment, Cost and the action
// buttons, on the record screens the form's fields, its buttons, the search and the grid.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "screens.h"

namespace {

using look_test::Screen;
using look_test::ScreenWindow;

struct TabCase {
    Screen screen;
    std::vector<const char*> stops;  // objectNames, or a button's text where it has no name
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.screen; }

QString stopName(const QWidget* widget) {
    if (!widget) return QStringLiteral("(none)");
    if (!widget->objectName().isEmpty()) return widget->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return QStringLiteral("(unnamed ") + QString::fromLatin1(widget->metaObject()->className()) + ')';
}

const TabCase kWindows[] = {
    {Screen::Login, {"txt_employee_id", "txt_pass", "btn_login", "btn_login_admin"}},
    {Screen::Cashier,
     {"btn7",
      "btn8",
      "btn9",
      "btn4",
      "btn5",
      "btn6",
      "btn1",
      "btn2",
      "btn3",
      "btn0",
      "btnDot",
      "btnc",
      "txtlooseitem",
      "txtlooseitemprice",
      "txtlooseitemitemtax",
      "btninsert",
      "POS_record",
      "cboMoP",
      "txtCost",
      "btnPay",
      "btnRemoveItem",
      "btnSaveItem",
      "btnReset",
      "btnPrint",
      "btnRefund",
      "Drinks",
      "Snacks",
      "btn_logout"}},
    {Screen::Dashboard,
     {"btn_logout", "btn_store", "btn_category", "btn_product", "btn_sales", "btn_user", "btn_exit",
      "btn_cashup"}},
    // Update and Delete are disabled until a row is picked.
    {Screen::Category, {"txt_cat_code", "txt_name", "cmb_status", "btn_add", "btn_clear", "category_table"}},
    {Screen::Product,
     {"cmb_cat", "txt_code", "txt_name", "txt_price", "txt_qty", "txt_tax", "cmb_status", "btn_add",
      "btn_update", "btn_delete", "btn_clear", "cmb_search", "txt_search", "btn_search", "product_table"}},
    {Screen::User,
     {"txt_userid", "txt_name", "txt_pass", "cmb_utype", "cmb_status", "txt_email", "txt_contact", "btn_add",
      "btn_clear", "cmb_search", "txt_search", "btn_search", "UserTable"}},
    {Screen::Store,
     {"txt_store_id", "txt_name", "txt_license", "txt_store_address", "btn_update", "btn_clear", "txt_search",
      "btn_search", "StoreTable"}},
    {Screen::CashUp,
     {"cmb_till", "txt_float", "txt_counted", "btn_x_report", "btn_close_till", "summaryTable",
      "countsTable"}},
    {Screen::Sales,
     {"cmb_search", "txt_search", "txt_search_itemname", "btn_search", "btn_export", "salesTable"}},
};

class TabOrder : public testing::TestWithParam<TabCase> {};

TEST_P(TabOrder, FollowsTheReadingOrderAndComesRound) {
    ScreenWindow screen(GetParam().screen);
    QWidget* window = screen.window();
    QStringList expected;
    for (const char* stop : GetParam().stops) expected << QString::fromUtf8(stop);
    // The window opens with the first stop focused, or none (the window itself holds the focus).
    QStringList walked;
    if (QApplication::focusWidget() != window) walked << stopName(QApplication::focusWidget());
    while (walked.size() <= expected.size()) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        walked << stopName(QApplication::focusWidget());
    }
    EXPECT_EQ(walked.mid(0, expected.size()).join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(walked.back().toStdString(), expected.front().toStdString())
        << "after the last stop Tab comes back to the first";
}

INSTANTIATE_TEST_SUITE_P(Windows, TabOrder, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<TabCase>& info) {
                             return std::string(look_test::name(info.param.screen));
                         });

}  // namespace
