#include "screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "cashup/cashup.h"
#include "category/category.h"
#include "dashboard/dashboard.h"
#include "main/login.h"
#include "pos/pos.h"
#include "product/product.h"
#include "refund/desk.h"
#include "refund/refund.h"
#include "sales/sales.h"
#include "sold.h"
#include "store/store.h"
#include "user/user.h"

namespace look_test {
namespace {

// A bill of two lines sold, its first given back, and the bill typed in the refund window and found, so
// the window shows its line of the sale and a line refunded.
void findRefundedBill(support::WorkDir& dir, const ui::Context& context, QWidget* window) {
    auto connection = dir.connect();
    const journal::ReceiptNumber sale = support::sell(connection, context.till, "2026-01-01 12:00:00",
                                                      {{"Tea", "2.50", "10"}, {"Cake", "4.00", "5"}});
    refund::Desk desk(context.database, context.till, context.user);
    const refund::Bill bill = desk.find(sale.text());
    desk.refund(sale, {{bill.lines.front().id}, "Returned", "Cash", context.user},
                platform::LocalTime{2026, 1, 2, 10, 0, 0});
    auto* receipt = window->findChild<QLineEdit*>(QStringLiteral("txt_receipt"));
    if (!receipt) throw std::runtime_error("no receipt field");
    QTest::keyClicks(receipt, QString::fromStdString(sale.text()));
    QTest::keyClick(receipt, Qt::Key_Return);
}

}  // namespace

const char* name(Screen screen) {
    switch (screen) {
        case Screen::Login:
            return "Login";
        case Screen::Cashier:
            return "Cashier";
        case Screen::Dashboard:
            return "Dashboard";
        case Screen::Category:
            return "Category";
        case Screen::Product:
            return "Product";
        case Screen::User:
            return "User";
        case Screen::Store:
            return "Store";
        case Screen::Sales:
            return "Sales";
        case Screen::CashUp:
            return "CashUp";
        case Screen::Refund:
            return "Refund";
    }
    return "?";
}

ScreenWindow::ScreenWindow(Screen screen) : m_window(new QWidget(nullptr, Qt::Window)) {
    for (const char* category : {"Drinks", "Snacks"})
        m_dir.connect().execute("insert into category (cat_id,cat_name,status) values (?,?,'Active')",
                                {category, category});
    // The cash-up lists this till and every till with payments.
    if (screen == Screen::CashUp)
        m_dir.connect().execute("insert into bill_payment (till) values ('Till 2')");
    const ui::Context context = m_dir.context(m_seams);
    QWidget* window = m_window.data();
    switch (screen) {
        case Screen::Login:
            new Login_System(window, context);
            break;
        case Screen::Cashier:
            new posClass(window, context);
            break;
        case Screen::Dashboard:
            new Kestrova(window, context);
            break;
        case Screen::Category:
            new categoryClass(window, context);
            break;
        case Screen::Product:
            new productClass(window, context);
            break;
        case Screen::User:
            new userClass(window, context);
            break;
        case Screen::Store:
            new storeClass(window, context);
            break;
        case Screen::Sales:
            new salesClass(window, context);
            break;
        case Screen::CashUp:
            new cashupClass(window, context);
            break;
        case Screen::Refund:
            new refundClass(window, context);
            break;
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("the window was not shown");
    if (screen == Screen::Refund) findRefundedBill(m_dir, context, window);
}

ScreenWindow::~ScreenWindow() { delete m_window.data(); }

}  // namespace look_test
