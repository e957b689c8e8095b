// The cashier window: its widgets, the clock line, how it is built and how it closes.

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>

#include "cashier.h"
#include "main/login.h"
#include "pos_config.h"

namespace {

using cashier::Cashier;

TEST_F(Cashier, WindowAndWidgetsAsTheShopSeesThem) {
    addCategory("C1", "Drinks");
    open();
    QWidget* window = screenWindow();
    EXPECT_EQ(window->windowTitle(), "Kestrova Point of Sale System");
    EXPECT_EQ(window->size(), QSize(1350, 700));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor("cadetblue"));

    for (const char* name : {"banner",
                             "btn_logout",
                             "lbl_clock",
                             "footer",
                             "ChangeButtonFrame",
                             "ReceiptFrame",
                             "billFrame",
                             "billFrame2",
                             "billMenuFrame",
                             "btn7",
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
                             "lbllooseitem",
                             "btninsert",
                             "txtlooseitem",
                             "lbllooseitemprice",
                             "txtlooseitemprice",
                             "lbllooseitemitemtax",
                             "txtlooseitemitemtax",
                             "POS_record",
                             "txtReceipt",
                             "lblSubTotal",
                             "txtSubTotal",
                             "lblTax",
                             "txtTax",
                             "lblTotal",
                             "txtTotal",
                             "lblMoP",
                             "cboMoP",
                             "lblCost",
                             "txtCost",
                             "lblChange",
                             "txtChange",
                             "btnPay",
                             "btnReset",
                             "btnRemoveItem",
                             "btnPrint",
                             "btnSaveItem"}) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(widget) << name;
        EXPECT_TRUE(widget->isVisible()) << name;
        // Nothing lies outside the window, apart from what the panels cut off.
        EXPECT_TRUE(window->rect().contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())))
            << name;
    }

    struct Field {
        QWidget* widget;
        const char* accessible;
        bool readOnly;
    };
    for (const Field& f :
         {Field{field("txtlooseitem"), "Loose Item", false},
          Field{field("txtlooseitemprice"), "Price", false},
          Field{field("txtlooseitemitemtax"), "Tax%", false}, Field{field("txtSubTotal"), "Sub Total", true},
          Field{field("txtTax"), "Tax", true}, Field{field("txtTotal"), "Total", true},
          Field{methods(), "Method of Payment", true}, Field{field("txtCost"), "Cost", false},
          Field{field("txtChange"), "Change", true}, Field{receiptBox(), "Receipt", false}}) {
        EXPECT_EQ(f.widget->accessibleName(), f.accessible);
        if (auto* line = qobject_cast<QLineEdit*>(f.widget)) {
            EXPECT_EQ(line->isReadOnly(), f.readOnly) << f.accessible;
        }
    }
    EXPECT_TRUE(methods()->lineEdit()->isReadOnly());
    EXPECT_EQ(methods()->count(), 3);
    EXPECT_EQ(methods()->itemText(1), "Visa Card");
    EXPECT_EQ(methods()->itemText(2), "Master Card");
    EXPECT_EQ(field("txtCost")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Frames, and keys placed inside the keypad frame's border.
    EXPECT_EQ(frame("ChangeButtonFrame")->geometry(), QRect(6, 110, 220, 400));
    EXPECT_EQ(frame("ReceiptFrame")->geometry(), QRect(226, 110, 400, 400));
    EXPECT_EQ(frame("billFrame")->geometry(), QRect(630, 110, 620, 80));
    EXPECT_EQ(frame("billFrame2")->geometry(), QRect(630, 200, 620, 320));
    EXPECT_EQ(frame("billMenuFrame")->geometry(), QRect(10, 520, 1235, 140));
    EXPECT_EQ(button("btn7")->pos(), QPoint(4, 4));
    EXPECT_EQ(button("btnc")->pos(), QPoint(144, 214));
    EXPECT_EQ(button("btnSaveItem")->pos(), QPoint(1082, 7));
    EXPECT_EQ(button("btn_logout")->geometry(), QRect(1100, 10, 150, 50));
    EXPECT_EQ(button("btn_logout")->palette().color(QPalette::Button), QColor("yellow"));
    EXPECT_EQ(find<QLabel>("banner")->geometry(), QRect(0, 0, 1350, 70));
    EXPECT_EQ(find<QLabel>("banner")->palette().color(QPalette::Window), QColor("#010C48"));
    EXPECT_EQ(find<QLabel>("banner")->text(), "Kestrova Point of Sale System");
    EXPECT_EQ(find<QLabel>("icon_title")->pixmap().size(), QSize(60, 60));
    EXPECT_EQ(find<QLabel>("lbl_clock")->geometry(), QRect(0, 70, 1350, 30));
    EXPECT_EQ(find<QLabel>("footer")->geometry().bottom(), 699);
    EXPECT_EQ(find<QLabel>("footer")->text(),
              QString::fromUtf8(config::vendorUrl) +
                  " | Kestrova Point of Sale System\nFor any Technical Issue contact: " +
                  QString::fromUtf8(config::supportEmail));

    // The cart.
    ui::RecordGrid* records = grid();
    EXPECT_EQ(records->columnIds(), QStringList({"Item", "Qty", "Amount", "Tax %", "Tax"}));
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(records->model()->headerData(c, Qt::Horizontal).toString(), records->columnIds()[c]);
        EXPECT_EQ(records->columnWidth(c), c == 0 ? 120 : 100);
    }
    EXPECT_EQ(records->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(records->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(records->rootIsDecorated());
    EXPECT_EQ(records->rowCount(), 0);
    EXPECT_EQ(receiptBox()->geometry().topLeft(), QPoint(12, 372));
    EXPECT_GT(receiptBox()->geometry().bottom(), 372 + 10) << "one line high";

    // Texts when the screen opens.
    EXPECT_EQ(receipt(), "Qty Item Amonut\n");
    EXPECT_EQ(field("txtCost")->text(), "0");
    EXPECT_EQ(methods()->currentText(), "Cash");
    EXPECT_EQ(totals(), QStringList({"", "", ""}));
    EXPECT_EQ(field("txtChange")->text(), "");
    EXPECT_EQ(field("txtlooseitem")->text(), "");
    EXPECT_EQ(button("btninsert")->text(), "Insert");
    EXPECT_EQ(button("btnRemoveItem")->text(), "Remove Item");
    EXPECT_EQ(button("btnReset")->text(), "Clear");
    EXPECT_EQ(panelTexts(frame("billFrame")), QStringList({"Drinks"}));
    EXPECT_TRUE(panelTexts(frame("billFrame2")).isEmpty());
    EXPECT_TRUE(seams.dialogs.boxes().empty());
}

TEST_F(Cashier, ClockLineFollowsTheClockEvery200Milliseconds) {
    seams.clock.set(platform::LocalTime{2026, 3, 5, 9, 7, 2});
    open();
    EXPECT_EQ(find<QLabel>("lbl_clock")->text(),
              "Welcome to Kestrova Point of Sale System\t\t Date: 05-03-2026\t\t Time: 09:07:02");
    seams.clock.set(platform::LocalTime{2026, 12, 31, 23, 59, 59});
    QTest::qWait(450);
    EXPECT_EQ(find<QLabel>("lbl_clock")->text(),
              "Welcome to Kestrova Point of Sale System\t\t Date: 31-12-2026\t\t Time: 23:59:59");
}

TEST_F(Cashier, MissingTitleImageBuildsNothing) {
    dir.removeImage("kestrova.png");
    root = std::make_unique<QWidget>();
    auto* window = new QWidget(root.get(), Qt::Window);
    posClass::operator_ = "12";
    try {
        new posClass(window, dir.context(seams));
        FAIL() << "built without its image";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("images/kestrova.png"), std::string::npos)
            << failure.what();
    }
    EXPECT_TRUE(window->findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(posClass::operator_.isEmpty()) << "the buffer is emptied before the image is read";
    EXPECT_TRUE(window->close()) << "nothing holds the window open";
}

TEST_F(Cashier, UnreadableCategoriesStopBuildingAfterTheProductPanel) {
    sql("drop table category");
    root = std::make_unique<QWidget>();
    auto* window = new QWidget(root.get(), Qt::Window);
    EXPECT_THROW(new posClass(window, dir.context(seams)), std::exception);
    EXPECT_TRUE(window->findChild<QWidget*>("billFrame2"));
    EXPECT_TRUE(window->findChild<QWidget*>("POS_record"));
    for (const char* missing : {"billMenuFrame", "btnPay", "footer"})
        EXPECT_FALSE(window->findChild<QWidget*>(missing)) << missing;
    const QString placeholder = window->findChild<QLabel*>("lbl_clock")->text();
    EXPECT_TRUE(placeholder.endsWith("Date: dd-mm-yyyy\t\t Time: hh:mm:ss")) << placeholder.toStdString();
    EXPECT_TRUE(window->close());
}

TEST_F(Cashier, TwoWindowsHaveTheirOwnCarts) {
    open();
    looseItem("Tea", "3", "");
    posClass* second = open();
    EXPECT_EQ(find<ui::RecordGrid>("POS_record", second)->rowCount(), 0);
    EXPECT_EQ(field("txtCost", second)->text(), "0");
    EXPECT_EQ(var("Total_input", second).get(), "");
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(var("Total_input").get(), "3.00");
}

enum class Closing { CloseButton, Logout };
struct CloseCase {
    const char* name;
    Closing how;
    bool withRow;
    bool answer;
    const char* question;  // nullptr: none asked
    bool closes;
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class Closes : public Cashier, public testing::WithParamInterface<CloseCase> {};

TEST_P(Closes, AskOnlyWhenTheCartHasRows) {
    const CloseCase& c = GetParam();
    open();
    if (c.withRow) looseItem("Tea", "3", "5");
    seams.dialogs.answer(c.answer);
    const QPointer<QWidget> window = screenWindow();
    if (c.how == Closing::CloseButton) {
        window->close();
    } else {
        support::click(button("btn_logout"));
    }
    if (c.question) {
        ASSERT_EQ(seams.dialogs.boxes().size(), 1u);
        EXPECT_EQ(seams.dialogs.boxes()[0].kind, ui::ScriptedDialogs::Kind::Question);
        EXPECT_EQ(seams.dialogs.boxes()[0].text, c.question);
        EXPECT_EQ(seams.dialogs.boxes()[0].owner, window.data());
        EXPECT_EQ(seams.dialogs.boxes()[0].byDefault, ui::Answer::No) << "Return keeps the bill";
    } else {
        EXPECT_TRUE(seams.dialogs.boxes().empty());
    }
    EXPECT_EQ(cashier::gone(window), c.closes);
    if (!c.closes) {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(cart().size(), 1u);
        EXPECT_EQ(totals(), QStringList({"3.00", "0.15", "3.15"}));
        EXPECT_EQ(receipt(), "Qty Item Amonut\n1 x Tea 3.0\n");
    }
}

constexpr const char* kExit = "Are you sure you want to exit without saving the bill?";
constexpr const char* kLogout = "Are you sure you want to logout without saving the bill?";

INSTANTIATE_TEST_SUITE_P(
    Table, Closes,
    testing::Values(CloseCase{"EmptyCloseButton", Closing::CloseButton, false, false, nullptr, true},
                    CloseCase{"EmptyLogout", Closing::Logout, false, false, nullptr, true},
                    CloseCase{"CloseButtonYes", Closing::CloseButton, true, true, kExit, true},
                    CloseCase{"CloseButtonNo", Closing::CloseButton, true, false, kExit, false},
                    CloseCase{"LogoutYes", Closing::Logout, true, true, kLogout, true},
                    CloseCase{"LogoutNo", Closing::Logout, true, false, kLogout, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cashier, ClosedWindowStopsItsClock) {
    open();
    const QPointer<QWidget> window = screenWindow();
    QPointer<posClass> screen = pos;
    window->close();
    ASSERT_TRUE(cashier::gone(window));
    EXPECT_FALSE(screen);
    QTest::qWait(450);  // a timer left behind would now reach a destroyed screen
}

TEST_F(Cashier, ClosingTheLoginWindowEndsTheProgramAlsoWithAnUnsavedBill) {
    dir.addUser("emp", "pw1");
    root = std::make_unique<QWidget>();
    auto* login = new Login_System(root.get(), dir.context(seams));
    root->show();
    support::find<ui::StringVar>(root.get(), "employee_id")->set("emp");
    support::find<ui::StringVar>(root.get(), "password")->set("pw1");
    login->login();
    pos = qobject_cast<posClass*>(login->new_obj.data());
    ASSERT_TRUE(pos);
    looseItem("Tea", "3", "");
    const QPointer<QWidget> window = screenWindow();
    QTimer::singleShot(0, root.get(), [&] { root->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(seams.dialogs.boxes().empty()) << seams.dialogs.lastText().toStdString();
    root.reset();
    EXPECT_FALSE(window);
}

}  // namespace
