// A whole day in the shop through the real windows: an administrator adds a category and a
// product, an employee sells it, and the sales report lists and totals the saved bill.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "category/category.h"
#include "dashboard/dashboard.h"
#include "main/login.h"
#include "pos/pos.h"
#include "product/product.h"
#include "sales/sales.h"
#include "support/keys.h"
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

using support::press;

// Counts the mouse events the program receives.
class MouseWatch : public QObject {
  public:
    MouseWatch() { qApp->installEventFilter(this); }
    int events = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                ++events;
                break;
            default:
                break;
        }
        return false;
    }
};

// A sale with no mouse at all, through the program's own boxes: Tab to the login fields, a scan, the
// cash typed, F5 Pay, F6 Print, F7 Save answered Y, the saved box closed by Return; then Clear (F8)
// kept by Return and by Escape and done by Y, the methods of payment by F3, and F2, Home, F9 to
// remove the first row.
TEST(Journey, AWholeSaleFromTheKeyboard) {
    support::WorkDir dir;
    dir.addUser("ann", "ann pw", "Employee");
    auto db = dir.connect();
    db.execute("insert into category (cat_id,cat_name,status) values ('C1','Drinks','Active')");
    for (const char* product : {"4006381333931,Cola,2.50", "5012345678900,Tea,1.20"}) {
        const QStringList fields = QString::fromLatin1(product).split(',');
        db.execute(
            "insert into product (pd_id,pd_name,pd_category,price,status,qty,tax) values "
            "(?,?,'C1',?,'Active','10','0')",
            {fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString()});
    }
    setenv("TMPDIR", dir.path().c_str(), 1);
    ui::ScriptedContext seams;
    seams.printer = platform::Printer("true");
    ui::QtDialogs boxes;
    auto root = std::make_unique<QWidget>();
    auto* login = new Login_System(root.get(), support::withDialogs(dir.context(seams), boxes));
    root->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == root->windowHandle(); }));
    MouseWatch mouse;

    support::Keyboard atLogin(root.get());
    press(root.get(), Qt::Key_Tab);
    atLogin.type("ann", 150);
    press(root.get(), Qt::Key_Tab);
    atLogin.type("ann pw", 150);
    atLogin.enter(150);
    ASSERT_TRUE(qobject_cast<posClass*>(login->new_obj.data()));
    QWidget* till = login->new_win;
    // The keys go to the new window once the platform gives it the keyboard.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == till->windowHandle(); }));

    support::Keyboard keyboard(till);
    const auto scan = [&](const char* code) {
        keyboard.wait(500);
        keyboard.type(QString::fromLatin1(code), 5);
        keyboard.enter(5);
    };
    auto* cart = named<ui::RecordGrid>(till, "POS_record");
    scan("4006381333931");
    ASSERT_EQ(cart->rowCount(), 1);
    keyboard.wait(500);
    keyboard.type("10", 150);
    press(till, Qt::Key_F5);
    EXPECT_EQ(named<QLineEdit>(till, "txtChange")->text(), "7.50");
    press(till, Qt::Key_F6);
    EXPECT_TRUE(named<QPlainTextEdit>(till, "txtReceipt")->toPlainText().endsWith("Total: 2.50"));
    press(till, Qt::Key_F7, Qt::NoModifier, {Qt::Key_Y, Qt::Key_Return});
    const std::vector<db::Row> saved =
        db.fetchAll("select item_name, bill_amount from bill_items order by id");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0][0].display(), "Cola");
    EXPECT_EQ(saved[0][1].display(), "2.5");
    EXPECT_EQ(cart->rowCount(), 0);

    scan("4006381333931");
    for (const Qt::Key keep : {Qt::Key_Return, Qt::Key_Escape}) {
        press(till, Qt::Key_F8, Qt::NoModifier, {keep});
        EXPECT_EQ(cart->rowCount(), 1) << "the bill is kept";
    }
    press(till, Qt::Key_F8, Qt::NoModifier, {Qt::Key_Y});
    EXPECT_EQ(cart->rowCount(), 0);

    auto* method = named<ui::StringVar>(till, "choice");
    QStringList methods;
    for (int i = 0; i < 3; ++i) {
        press(till, Qt::Key_F3);
        methods << method->get();
    }
    EXPECT_EQ(methods, QStringList({"Visa Card", "Master Card", "Cash"}));

    scan("4006381333931");
    scan("5012345678900");
    ASSERT_EQ(cart->rowCount(), 2);
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Home, Qt::Key_F9}) press(till, key);
    ASSERT_EQ(cart->rowCount(), 1);
    EXPECT_EQ(cart->cell(0, 0), "Tea");

    EXPECT_EQ(mouse.events, 0);
    EXPECT_EQ(db.fetchAll("select id from bill_items").size(), 1u) << "only the saved bill is stored";
    unsetenv("TMPDIR");
}

}  // namespace
