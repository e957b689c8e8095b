#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/clock.h"
#include "pos/cart.h"
#include "pos/panel.h"
#include "pos/till.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

// The cashier screen, built in the top-level window it is given: category and product buttons, loose
// items, the cart with its totals, the keypad and change, the printed receipt and the saved bill.
// Its handlers run without a guard: a failure ends the handler with a line on standard error. Save
// is the exception: its failure also shows the guard's box. A barcode scanner sells a product by its
// code (pd_id) from anywhere in the window (pos/scanner.h); that read runs inside the guard. The
// database work is the till's (pos/till.h): the screen reads its widgets, hands the till plain values
// and shows what comes back.
//
// Its member functions live with their part of the screen: pos_layout.cpp builds the window and
// holds its clock and closing, pos_cart.cpp the product buttons, loose items and the cart's totals,
// pos_payment.cpp the keypad and Pay, pos_bill.cpp the receipt text, Print, Save and Clear. Widgets and
// variables are found by their objectName, the system's own names ("txtCost", "Cash_input").
class posClass : public QObject {
    Q_OBJECT
  public:
    // Builds the screen. Throws when the title image cannot be read (nothing is built) or when the
    // active categories cannot be read (building stops after the product panel).
    posClass(QWidget* window, const ui::Context& context);

    // The keypad buffer, one text for the whole program: every cashier window appends to and empties
    // the same buffer. (Called `operator` by the shop's staff; the keyword takes the underscore.)
    static QString operator_;

    // Clock and closing.
    void update_date_time();
    static bool is_treeview_empty(const ui::RecordGrid* grid);
    void logout();

    // Product selection and cart.
    void on_button_click(const db::Row& category);
    void on_button_click2(const db::Row& product);
    void insert();
    void delete_();  // Remove Item (`delete` is a keyword)
    static bool check_selected_items(const ui::RecordGrid* grid);

    // Keypad and payment.
    void btnClick(const QString& key);
    void change();
    void giveChange();
    void Method_of_Pay();

    // Receipt, bill and clearing.
    void iPrint();
    void save();
    // Clear: with the cart not empty and the bill not saved (`datasaved` false), only after the
    // question.
    void btnClearDisplay(bool datasaved = false);
    // F12: opens the cash drawer without a sale and keeps the opening as a "No Sale" payment; the
    // error box "No cash drawer is set" when the receipt printer names no drawer.
    void noSale();
    // F10: the window "Kestrova Refund" (refund/refund.h); on a database without the refunds' tables the
    // box "This database keeps no refunds yet: run pos_setup --upgrade" instead.
    void openRefund();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building, in the order the window is filled (pos_layout.cpp).
    void buildWindowTop(const QPixmap& icon);
    void buildKeypad();
    void buildReceipt();
    void buildPanels();
    void buildCategoryButtons();
    void buildTotals();
    void buildFooter();
    bool mayClose(const QString& question);
    // The keys of the screen's actions and the order of Tab (pos_keys.cpp); the order is chained again
    // whenever the product panel is filled.
    void bindKeys();
    void chainTabs();
    void leave();

    // The cart (pos_cart.cpp): one line added to the cart and its grid with its receipt line and the
    // totals recomputed.
    void addLine(const pos::CartLine& line);
    void recomputeTotals();
    // A scanned code: adds the product whose pd_id is exactly the code, as its product button would
    // (the row with the lowest id when codes repeat), or shows "No product with code <code>".
    void scanned(const QString& code);

    // The receipt text (pos_bill.cpp).
    void appendReceipt(const std::string& line);
    void rewriteReceipt();
    // An administrator's approval of what an employee may not do alone (refund/approval.h); asks
    // nothing when an administrator is logged in.
    bool approved();
    // This till and user on the screen's database, for the reads of the panels, which wait for a lock
    // without repainting.
    pos::Till catalogue() const;

    QWidget* window;
    ui::Context m_context;
    // The saves, the No Sale and the scans, which keep the windows painted while they wait.
    pos::Till m_till;
    bool m_leaving = false;
    // The bill's rows, which the grid POS_record shows.
    pos::Cart m_cart;
    // The cash read at the last Pay of this bill, "%.2f"; empty until Pay reads one.
    std::string m_tendered;

    ui::StringVar SubTotal_input;
    ui::StringVar Tax_input;
    ui::StringVar Total_input;
    ui::StringVar choice;
    ui::StringVar Cash_input;
    ui::StringVar Change_input;
    ui::StringVar var_looseitem;
    ui::StringVar var_looseitem_price;
    ui::StringVar var_looseitem_tax;

    // The widgets the handlers use.
    QLabel* lbl_clock = nullptr;
    QFrame* billFrame = nullptr;
    QFrame* billFrame2 = nullptr;
    QLineEdit* txtlooseitemprice = nullptr;
    QLineEdit* txtCost = nullptr;
    ui::RecordGrid* POS_record = nullptr;
    QPlainTextEdit* txtReceipt = nullptr;
    // Measures panel buttons without putting them on screen.
    pos::MeasuringButton* m_measure = nullptr;
};
