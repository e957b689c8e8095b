#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "db/connection.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

// The cashier screen, built in the top-level window it is given: category and product buttons, loose
// items, the cart with its totals, the keypad and change, the printed receipt and the saved bill.
// Its handlers run without a guard: a failure ends the handler with a line on standard error.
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
    void exitt();

    // Product selection and cart.
    void on_button_click(const db::Row& category);
    void on_button_click2(const db::Row& product);
    void insert();
    void delete_();  // Remove Item (`delete` is a keyword)
    static bool check_selected_items(const ui::RecordGrid* grid);
    static bool is_valid_float(const QString& candidate);

    // Keypad and payment.
    void btnClick(const QString& key);
    void change();
    void giveChange();
    void Method_of_Pay();

    // Receipt, bill and clearing.
    void iPrint();
    void save();
    void btnClearDisplay(const QString& datasaved = QString());

    QWidget* window;

    ui::StringVar SubTotal_input;
    ui::StringVar Tax_input;
    ui::StringVar Total_input;
    ui::StringVar choice;
    ui::StringVar Cash_input;
    ui::StringVar Change_input;
    ui::StringVar var_looseitem;
    ui::StringVar var_looseitem_price;
    ui::StringVar var_looseitem_tax;

    QPixmap icon_title;

    QLabel* banner = nullptr;
    QPushButton* btn_logout = nullptr;
    QLabel* lbl_clock = nullptr;
    QLabel* footer = nullptr;

    QFrame* ChangeButtonFrame = nullptr;
    QFrame* ReceiptFrame = nullptr;
    QFrame* billFrame = nullptr;
    QFrame* billFrame2 = nullptr;
    QFrame* billMenuFrame = nullptr;

    QPushButton* btn7 = nullptr;
    QPushButton* btn8 = nullptr;
    QPushButton* btn9 = nullptr;
    QPushButton* btn4 = nullptr;
    QPushButton* btn5 = nullptr;
    QPushButton* btn6 = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;
    QPushButton* btn3 = nullptr;
    QPushButton* btn0 = nullptr;
    QPushButton* btnDot = nullptr;
    QPushButton* btnc = nullptr;

    QLabel* lbllooseitem = nullptr;
    QPushButton* btninsert = nullptr;
    QLineEdit* txtlooseitem = nullptr;
    QLabel* lbllooseitemprice = nullptr;
    QLineEdit* txtlooseitemprice = nullptr;
    QLabel* lbllooseitemitemtax = nullptr;
    QLineEdit* txtlooseitemitemtax = nullptr;

    ui::RecordGrid* POS_record = nullptr;
    QPlainTextEdit* txtReceipt = nullptr;

    QLabel* lblSubTotal = nullptr;
    QLineEdit* txtSubTotal = nullptr;
    QLabel* lblTax = nullptr;
    QLineEdit* txtTax = nullptr;
    QLabel* lblTotal = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLabel* lblMoP = nullptr;
    QComboBox* cboMoP = nullptr;
    QLabel* lblCost = nullptr;
    QLineEdit* txtCost = nullptr;
    QLabel* lblChange = nullptr;
    QLineEdit* txtChange = nullptr;
    QPushButton* btnPay = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnRemoveItem = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnSaveItem = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildWindowTop();
    void buildKeypad();
    void buildReceipt();
    void buildPanels();
    void buildCategoryButtons();
    void buildTotals();
    void buildFooter();
    void placeFullWidth();

    // Fills a category or product panel with one button per row.
    void fillPanel(QFrame* panel, const std::vector<db::Row>& rows, int pointSize,
                   const std::function<QString(const db::Row&)>& caption,
                   void (posClass::*handler)(const db::Row&));
    void addToCart(const std::vector<std::string>& cells);
    void appendReceipt(const std::string& line);
    void recomputeTotals();
    bool mayClose(const QString& question);
    void leave();

    ui::Context m_context;
    bool m_leaving = false;
    // Measures panel buttons without putting them on screen.
    QPushButton* m_measure = nullptr;
};
