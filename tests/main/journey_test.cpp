// A whole day in the shop through the real windows: an administrator adds a category and a
// product, an employee sells it, and the sales report lists and totals the saved bill.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <string>

#include "category/category.h"
#include "dashboard/dashboard.h"
#include "main/login.h"
#include "pos/pos.h"
#include "product/product.h"
#include "sales/sales.h"
#include "support/workdir.h"

namespace {

// A widget of a screen's window, by its objectName.
template <class W>
W* named(QObject* window, const char* name) {
    W* found = support::find<W>(window, name);
    if (!found) throw std::runtime_error(std::string("no widget named ") + name);
    return found;
}

QPushButton* buttonWithText(QWidget* panel, const QString& text) {
    for (auto* button : panel->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

TEST(Journey, FromTheBackOfficeToASavedBillAndTheSalesReport) {
    support::WorkDir dir;
    dir.addUser("boss", "boss pw", "Admin");
    dir.addUser("ann", "ann pw", "Employee");
    ui::ScriptedContext seams;
    auto root = std::make_unique<QWidget>();
    auto* login = new Login_System(root.get(), dir.context(seams));
    root->show();

    const auto signIn = [&](const char* id, const char* pass, const char* button) {
        support::type(named<QLineEdit>(root.get(), "txt_employee_id"), id);
        support::type(named<QLineEdit>(root.get(), "txt_pass"), pass);
        support::click(named<QPushButton>(root.get(), button));
    };

    // The administrator keeps the catalogue.
    signIn("boss", "boss pw", "btn_login_admin");
    auto* dashboard = qobject_cast<Kestrova*>(login->new_obj.data());
    ASSERT_TRUE(dashboard);
    QWidget* dashboardWindow = login->new_win;
    support::click(named<QPushButton>(dashboardWindow, "btn_category"));
    ASSERT_TRUE(qobject_cast<categoryClass*>(dashboard->new_obj.data()));
    QWidget* categories = dashboard->new_win.data();
    support::type(support::child<QLineEdit>(categories, "txt_cat_code"), "C01");
    support::child<ui::StringVar>(categories, "var_name")->set("Drinks");
    support::click(support::child<QPushButton>(categories, "btn_add"));
    support::click(named<QPushButton>(dashboardWindow, "btn_product"));
    ASSERT_TRUE(qobject_cast<productClass*>(dashboard->new_obj.data()));
    QWidget* products = dashboard->new_win.data();
    auto* category = support::child<QComboBox>(products, "cmb_cat");
    category->setCurrentIndex(category->findText("Drinks"));
    support::type(support::child<QLineEdit>(products, "txt_code"), "P01");
    support::type(support::child<QLineEdit>(products, "txt_name"), "Cola");
    support::type(support::child<QLineEdit>(products, "txt_price"), "2.50");
    support::type(support::child<QLineEdit>(products, "txt_tax"), "5");
    support::click(support::child<QPushButton>(products, "btn_add"));
    ASSERT_EQ(seams.dialogs.boxes().size(), 2u);
    EXPECT_EQ(seams.dialogs.boxes()[0].text, "Category Added Successfully");
    EXPECT_EQ(seams.dialogs.boxes()[1].text, "Product Added Successfully");

    // The employee sells two colas and a loose item, pays and saves the bill.
    signIn("ann", "ann pw", "btn_login");
    auto* cashier = qobject_cast<posClass*>(login->new_obj.data());
    ASSERT_TRUE(cashier);
    QWidget* till = login->new_win;
    QPushButton* drinks = buttonWithText(named<QFrame>(till, "billFrame"), "Drinks");
    ASSERT_TRUE(drinks);
    support::click(drinks);
    QPushButton* cola = buttonWithText(named<QFrame>(till, "billFrame2"), "Cola\n2.50");
    ASSERT_TRUE(cola);
    support::click(cola);
    support::click(cola);
    support::type(named<QLineEdit>(till, "txtlooseitem"), "Bag");
    support::type(named<QLineEdit>(till, "txtlooseitemprice"), "0.10");
    support::click(named<QPushButton>(till, "btninsert"));
    EXPECT_EQ(named<QLineEdit>(till, "txtTotal")->text(), "5.35");
    for (const char* key : {"btn1", "btn0"}) support::click(named<QPushButton>(till, key));
    support::click(named<QPushButton>(till, "btnPay"));
    EXPECT_EQ(named<QLineEdit>(till, "txtChange")->text(), "4.65");
    seams.dialogs.answer(true);
    support::click(named<QPushButton>(till, "btnSaveItem"));
    EXPECT_EQ(seams.dialogs.lastText(), "Bill saved Successfully");
    EXPECT_EQ(named<ui::RecordGrid>(till, "POS_record")->rowCount(), 0);

    // The sales report finds the three lines and totals them.
    support::click(named<QPushButton>(dashboardWindow, "btn_sales"));
    auto* sales = qobject_cast<salesClass*>(dashboard->new_obj.data());
    ASSERT_TRUE(sales);
    QWidget* report = dashboard->new_win.data();
    auto* lines = support::child<ui::PackedGrid>(report, "salesTable");
    EXPECT_EQ(lines->rowCount(), 3);
    auto* searchBy = support::child<QComboBox>(report, "cmb_search");
    searchBy->setCurrentIndex(searchBy->findText("bill_date"));
    support::click(support::child<QPushButton>(report, "btn_search"));
    ASSERT_TRUE(support::runUntil([&] { return !sales->searching(); }));
    EXPECT_EQ(lines->rowCount(), 3);
    EXPECT_EQ(support::child<QLabel>(report, "lbl_tol_qty")->text(), "Total Qty\n[ 3.0 ]");
    EXPECT_EQ(support::child<QLabel>(report, "lbl_tol_billamount")->text(), "Total Amount\n[ 5.1 ]");
    // The search lists the lines as stored, oldest first: the bill's rows in cart order.
    EXPECT_EQ(lines->cell(0, 3), "Cola");
    EXPECT_EQ(lines->cell(0, 4), "1");
    EXPECT_EQ(lines->cell(0, 5), "2.5");
    EXPECT_EQ(lines->cell(0, 6), "5.0");
    EXPECT_EQ(lines->cell(2, 3), "Bag");
    EXPECT_EQ(lines->cell(2, 5), "0.1");
    EXPECT_EQ(lines->cell(2, 6), "0.0");
    EXPECT_EQ(lines->cell(0, 1), lines->cell(2, 1)) << "one bill number";
}

}  // namespace
