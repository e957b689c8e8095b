#include "screens.h"

#include <QApplication>
#include <QTest>

#include "cashup/cashup.h"
#include "category/category.h"
#include "dashboard/dashboard.h"
#include "main/login.h"
#include "pos/pos.h"
#include "product/product.h"
#include "sales/sales.h"
#include "store/store.h"
#include "user/user.h"

namespace look_test {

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
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("the window was not shown");
}

ScreenWindow::~ScreenWindow() { delete m_window.data(); }

}  // namespace look_test
