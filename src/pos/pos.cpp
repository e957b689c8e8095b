#include "pos/pos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "db/unguarded.h"
#include "num/number.h"
#include "platform/clock.h"
#include "platform/receipt_file.h"
#include "pos/bill.h"
#include "pos/cart.h"
#include "pos/pos_sql.h"
#include "pos_config.h"
#include "ui/images.h"
#include "ui/look.h"

namespace look = ui::look;

QString posClass::operator_;

namespace {

const QString kTitle = QStringLiteral("Kestrova Point of Sale System");
const QString kBackground = QStringLiteral("cadetblue");
const QString kReceiptHeader = QStringLiteral("Qty Item Amonut\n");
const QString kReceiptRewritten = QStringLiteral("Qty Item Amount\n");
constexpr int kWindowWidth = 1350;
constexpr int kWindowHeight = 700;
constexpr int kPanelColumns = 8;
constexpr int kPanelPad = 5;

enum CartColumn { kItem, kQty, kAmount, kRate, kTax };

void trace(const std::string& line) { std::cout << line << std::endl; }

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Only the window colour: children keep the toolkit's colours for fields and buttons.
void fill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The toolkit's own label colours, not the frame's.
void defaultColours(QWidget* widget) { fill(widget, QApplication::palette().color(QPalette::Window)); }

QFrame* frame(QWidget* parent, const char* name, int border, int x, int y, int w, int h) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    look::ridge(f, border);
    fill(f, QColor::fromString(kBackground));
    f->setGeometry(x, y, w, h);
    return f;
}

// Positions inside a frame count from the inner edge of its border.
QPoint inside(const QFrame* f, int x, int y) { return {f->frameWidth() + x, f->frameWidth() + y}; }

QLabel* frameLabel(QFrame* parent, const char* name, const QString& caption, const QFont& font, int border,
                   int x, int y) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->setMargin(border);
    l->move(inside(parent, x, y));
    l->adjustSize();
    return l;
}

QLineEdit* frameEntry(QFrame* parent, const char* name, const QString& accessibleName, const QFont& font,
                      int chars, int x, int y) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(accessibleName);
    e->setFont(font);
    e->setGeometry(QRect(inside(parent, x, y), QSize(look::charsWide(e, chars), e->sizeHint().height())));
    return e;
}

// A button `chars` characters wide and one line high, with `padX` pixels inside left and right.
QPushButton* textButton(QFrame* parent, const char* name, const QString& caption, const QFont& font,
                        int chars, int padX, int border, int x, int y) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(font);
    const QFontMetrics metrics(font);
    // Never narrower than its caption ("Remove Item" is longer than ten characters).
    const int width =
        std::max(look::charsWide(b, chars), metrics.horizontalAdvance(caption) + 4) + 2 * padX + 2 * border;
    const int height = metrics.height() + 2 * border + 6;
    b->setGeometry(QRect(inside(parent, x, y), QSize(width, height)));
    return b;
}

// Notes that the program is ending: its Quit closes every window, and a cashier window then goes with
// the rest, unsaved bill and all.
class QuitWatch : public QObject {
  public:
    // Starts watching, once for the whole program.
    static void install() { watch(); }
    static bool quitting() { return watch().m_quitting; }

  private:
    using QObject::QObject;
    static QuitWatch& watch() {
        static QPointer<QuitWatch> instance;
        if (!instance) {
            instance = new QuitWatch(qApp);
            qApp->installEventFilter(instance);
        }
        return *instance;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            m_quitting = true;
            // A quit that some window refused leaves the program running as before.
            QTimer::singleShot(0, this, [this] { m_quitting = false; });
        }
        return false;
    }
    bool m_quitting = false;
};

QString clockLine(const platform::LocalTime& now) {
    return QStringLiteral("Welcome to Kestrova Point of Sale System\t\t Date: ") +
           text(platform::format(now, "%d-%m-%Y")) + QStringLiteral("\t\t Time: ") +
           text(platform::format(now, "%H:%M:%S"));
}

}  // namespace

posClass::posClass(QWidget* screenWindow, const ui::Context& context)
    : QObject(screenWindow),
      window(screenWindow),
      SubTotal_input(this),
      Tax_input(this),
      Total_input(this),
      choice(this, QStringLiteral("Cash")),
      Cash_input(this, QStringLiteral("0")),
      Change_input(this),
      var_looseitem(this),
      var_looseitem_price(this),
      var_looseitem_tax(this),
      m_context(context) {
    window->setWindowTitle(kTitle);
    look::place(window, 0, 0, kWindowWidth, kWindowHeight);
    fill(window, QColor::fromString(kBackground));
    // A closed cashier window is gone with its cart.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    QuitWatch::install();

    operator_.clear();
    icon_title = ui::loadUnscaled(QStringLiteral("images/kestrova.png"));

    buildWindowTop();
    buildKeypad();
    buildReceipt();
    buildPanels();
    buildCategoryButtons();
    buildTotals();
    buildFooter();
    update_date_time();
}

// ---- Building -------------------------------------------------------------------------------------------

void posClass::buildWindowTop() {
    banner = look::banner(window, "banner", icon_title, kTitle);
    btn_logout = look::logoutButton(window);
    connect(btn_logout, &QPushButton::clicked, this, &posClass::logout);
    lbl_clock = look::clockLine(
        window,
        QStringLiteral("Welcome to Kestrova Point of Sale System\t\t Date: dd-mm-yyyy\t\t Time: hh:mm:ss"));
    placeFullWidth();
}

void posClass::buildKeypad() {
    ChangeButtonFrame = frame(window, "ChangeButtonFrame", 4, 6, 110, 220, 400);

    struct Key {
        const char* caption;
        QPushButton* posClass::*member;
        const char* name;
        int x;
        int y;
    };
    static const Key keys[] = {
        {"7", &posClass::btn7, "btn7", 0, 0},        {"8", &posClass::btn8, "btn8", 70, 0},
        {"9", &posClass::btn9, "btn9", 140, 0},      {"4", &posClass::btn4, "btn4", 0, 70},
        {"5", &posClass::btn5, "btn5", 70, 70},      {"6", &posClass::btn6, "btn6", 140, 70},
        {"1", &posClass::btn1, "btn1", 0, 140},      {"2", &posClass::btn2, "btn2", 70, 140},
        {"3", &posClass::btn3, "btn3", 140, 140},    {"0", &posClass::btn0, "btn0", 0, 210},
        {".", &posClass::btnDot, "btnDot", 70, 210}, {"c", &posClass::btnc, "btnc", 140, 210},
    };
    const QFont keyFont = look::font(QStringLiteral("arial"), 15, true);
    const QFontMetrics metrics(keyFont);
    constexpr int kPadX = 13, kPadY = 10, kBorder = 8;
    for (const Key& key : keys) {
        const QString caption = QString::fromLatin1(key.caption);
        auto* button = new QPushButton(caption, ChangeButtonFrame);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setFont(keyFont);
        look::colour(button, kBackground);
        const QSize size(metrics.horizontalAdvance(caption) + 2 * (kPadX + kBorder),
                         metrics.height() + 2 * (kPadY + kBorder));
        button->setGeometry(QRect(inside(ChangeButtonFrame, key.x, key.y), size));
        this->*key.member = button;
        if (caption == QLatin1String("c")) {
            connect(button, &QPushButton::clicked, this, &posClass::change);
        } else {
            connect(button, &QPushButton::clicked, this, [this, caption] { btnClick(caption); });
        }
    }

    const QFont arial10 = look::font(QStringLiteral("arial"), 10);
    const QFont arial12 = look::font(QStringLiteral("arial"), 12);
    const QColor white(Qt::white);
    lbllooseitem =
        frameLabel(ChangeButtonFrame, "lbllooseitem", QStringLiteral("Loose Item"), arial12, 5, 0, 295);
    fill(lbllooseitem, white);
    btninsert = textButton(ChangeButtonFrame, "btninsert", QStringLiteral("Insert"),
                           look::font(QStringLiteral("arial"), 13, true), 6, 1, 2, 120, 295);
    connect(btninsert, &QPushButton::clicked, this, &posClass::insert);
    txtlooseitem =
        frameEntry(ChangeButtonFrame, "txtlooseitem", QStringLiteral("Loose Item"), arial12, 22, 0, 330);
    var_looseitem.bind(txtlooseitem);
    lbllooseitemprice =
        frameLabel(ChangeButtonFrame, "lbllooseitemprice", QStringLiteral("Price"), arial10, 5, 0, 355);
    fill(lbllooseitemprice, white);
    txtlooseitemprice =
        frameEntry(ChangeButtonFrame, "txtlooseitemprice", QStringLiteral("Price"), arial12, 6, 50, 355);
    var_looseitem_price.bind(txtlooseitemprice);
    lbllooseitemitemtax =
        frameLabel(ChangeButtonFrame, "lbllooseitemitemtax", QStringLiteral("Tax%"), arial10, 5, 120, 355);
    fill(lbllooseitemitemtax, white);
    txtlooseitemitemtax =
        frameEntry(ChangeButtonFrame, "txtlooseitemitemtax", QStringLiteral("Tax%"), arial12, 3, 175, 355);
    var_looseitem_tax.bind(txtlooseitemitemtax);
}

void posClass::buildReceipt() {
    ReceiptFrame = frame(window, "ReceiptFrame", 2, 226, 110, 400, 400);
    const std::vector<ui::Column> columns = {{QStringLiteral("Item"), QStringLiteral("Item"), 120},
                                             {QStringLiteral("Qty"), QStringLiteral("Qty"), 100},
                                             {QStringLiteral("Amount"), QStringLiteral("Amount"), 100},
                                             {QStringLiteral("Tax %"), QStringLiteral("Tax %"), 100},
                                             {QStringLiteral("Tax"), QStringLiteral("Tax"), 100}};
    POS_record = new ui::RecordGrid(ReceiptFrame, columns, ui::RecordGrid::ScrollBars::VerticalOnly);
    POS_record->setObjectName(QStringLiteral("POS_record"));
    POS_record->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The grid fills the frame; its height holds about 20 rows, and the scroll bar runs down the right edge.
    const int border = ReceiptFrame->frameWidth();
    POS_record->setGeometry(border, border, 400 - 2 * border, 400 - 2 * border);

    txtReceipt = new QPlainTextEdit(ReceiptFrame);
    txtReceipt->setObjectName(QStringLiteral("txtReceipt"));
    txtReceipt->setAccessibleName(QStringLiteral("Receipt"));
    txtReceipt->setFont(look::font(QStringLiteral("arial"), 10, true));
    txtReceipt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtReceipt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtReceipt->document()->setDocumentMargin(2);
    const QFontMetrics metrics(txtReceipt->font());
    const int height = metrics.lineSpacing() + 2 * txtReceipt->frameWidth() + 4 + 2;
    txtReceipt->setGeometry(
        QRect(inside(ReceiptFrame, 10, 370), QSize(look::charsWide(txtReceipt, 45), height)));
    txtReceipt->setPlainText(kReceiptHeader);
}

void posClass::buildPanels() {
    billFrame = frame(window, "billFrame", 2, 630, 110, 620, 80);
    billFrame2 = frame(window, "billFrame2", 2, 630, 200, 620, 320);
    m_measure = new QPushButton(window);
    m_measure->setObjectName(QStringLiteral("panel_measure"));
    m_measure->hide();
}

void posClass::buildCategoryButtons() {
    db::Connection connection(m_context.database);
    const std::vector<db::Row> categories = connection.fetchAll(pos_sql::kActiveCategories);
    fillPanel(
        billFrame, categories, 12,
        [](const db::Row& row) { return row.size() > 2 ? text(row[2].display()) : QString(); },
        &posClass::on_button_click);
}

void posClass::buildTotals() {
    billMenuFrame = frame(window, "billMenuFrame", 2, 10, 520, 1235, 140);
    const QFont font = look::font(QStringLiteral("arial"), 14, true);
    const auto label = [&](const char* name, const char* caption, int border, int x, int y) {
        QLabel* l = frameLabel(billMenuFrame, name, QString::fromLatin1(caption), font, border, x, y);
        defaultColours(l);
        return l;
    };
    const auto field = [&](const char* name, const char* accessibleName, int chars, int x, int y,
                           ui::StringVar& var, bool readOnly, Qt::Alignment alignment) {
        QLineEdit* e =
            frameEntry(billMenuFrame, name, QString::fromLatin1(accessibleName), font, chars, x, y);
        e->setReadOnly(readOnly);
        e->setAlignment(alignment | Qt::AlignVCenter);
        var.bind(e);
        return e;
    };

    lblSubTotal = label("lblSubTotal", "Sub Total", 5, 0, 5);
    fill(lblSubTotal, QColor(Qt::white));
    txtSubTotal = field("txtSubTotal", "Sub Total", 20, 120, 5, SubTotal_input, true, Qt::AlignLeft);
    lblTax = label("lblTax", "Tax", 5, 0, 40);
    txtTax = field("txtTax", "Tax", 20, 120, 40, Tax_input, true, Qt::AlignLeft);
    lblTotal = label("lblTotal", "Total", 5, 0, 80);
    txtTotal = field("txtTotal", "Total", 20, 120, 80, Total_input, true, Qt::AlignLeft);

    lblMoP = label("lblMoP", "Method of Payment", 2, 370, 5);
    cboMoP = new QComboBox(billMenuFrame);
    cboMoP->setObjectName(QStringLiteral("cboMoP"));
    cboMoP->setAccessibleName(QStringLiteral("Method of Payment"));
    cboMoP->setFont(font);
    cboMoP->addItems({QStringLiteral("Cash"), QStringLiteral("Visa Card"), QStringLiteral("Master Card")});
    choice.bind(cboMoP);
    cboMoP->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboMoP->setGeometry(QRect(inside(billMenuFrame, 570, 5),
                              QSize(look::charsWide(cboMoP, 15) + 24, cboMoP->sizeHint().height())));

    lblCost = label("lblCost", "Cost", 5, 370, 40);
    txtCost = field("txtCost", "Cost", 18, 570, 40, Cash_input, false, Qt::AlignRight);
    lblChange = label("lblChange", "Change", 5, 370, 80);
    txtChange = field("txtChange", "Change", 18, 570, 80, Change_input, true, Qt::AlignRight);

    const QFont buttonFont = look::font(QStringLiteral("arial"), 15, true);
    const auto action = [&](const char* name, const char* caption, int x, int y,
                            void (posClass::*handler)()) {
        QPushButton* b =
            textButton(billMenuFrame, name, QString::fromLatin1(caption), buttonFont, 10, 2, 2, x, y);
        defaultColours(b);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    btnPay = action("btnPay", "Pay", 800, 5, &posClass::giveChange);
    btnReset = textButton(billMenuFrame, "btnReset", QStringLiteral("Clear"), buttonFont, 10, 2, 2, 800, 50);
    defaultColours(btnReset);
    connect(btnReset, &QPushButton::clicked, this, [this] { btnClearDisplay(); });
    btnRemoveItem = action("btnRemoveItem", "Remove Item", 940, 5, &posClass::delete_);
    btnPrint = action("btnPrint", "Print", 940, 50, &posClass::iPrint);
    btnSaveItem = action("btnSaveItem", "Save", 1080, 5, &posClass::save);
}

void posClass::buildFooter() {
    footer = new QLabel(text(config::vendorUrl) + QStringLiteral(" | Kestrova Point of Sale System\n") +
                            QStringLiteral("For any Technical Issue contact: ") + text(config::supportEmail),
                        window);
    footer->setObjectName(QStringLiteral("footer"));
    footer->setFont(look::font(QStringLiteral("times new roman"), 11));
    look::colour(footer, QStringLiteral("#4d636d"), QStringLiteral("white"));
    footer->setAlignment(Qt::AlignCenter);
    placeFullWidth();
}

// The banner and the clock line span the window's width, and the footer keeps to its bottom edge.
void posClass::placeFullWidth() {
    const int width = window->width();
    if (banner) banner->setGeometry(0, 0, width, 70);
    if (lbl_clock) lbl_clock->setGeometry(0, 70, width, 30);
    if (footer) {
        const int height = footer->sizeHint().height();
        footer->setGeometry(0, window->height() - height, width, height);
    }
}

// Buttons in a grid of cells, kPanelColumns to a row, each with kPanelPad pixels on every side and
// centred in its cell; a column is as wide as its widest button and a row as high as its highest. The
// panel keeps its size, so cells past its edges are cut off: only buttons that reach into the panel
// are made, the others could never be seen or pressed.
void posClass::fillPanel(QFrame* panel, const std::vector<db::Row>& rows, int pointSize,
                         const std::function<QString(const db::Row&)>& caption,
                         void (posClass::*handler)(const db::Row&)) {
    const QFont font = look::font(QStringLiteral("arial"), pointSize, true);
    // A hidden button measures every caption: the column widths depend on all of them.
    m_measure->setFont(font);
    const int count = static_cast<int>(rows.size());
    std::vector<QString> captions;
    std::vector<QSize> sizes;
    captions.reserve(rows.size());
    sizes.reserve(rows.size());
    const int rowCount = (count + kPanelColumns - 1) / kPanelColumns;
    std::vector<int> columnWidth(kPanelColumns, 0);
    std::vector<int> rowHeight(static_cast<std::size_t>(rowCount), 0);
    for (int i = 0; i < count; ++i) {
        captions.push_back(caption(rows[static_cast<std::size_t>(i)]));
        m_measure->setText(captions.back());
        sizes.push_back(m_measure->sizeHint());
        int& w = columnWidth[static_cast<std::size_t>(i % kPanelColumns)];
        int& h = rowHeight[static_cast<std::size_t>(i / kPanelColumns)];
        w = std::max(w, sizes.back().width() + 2 * kPanelPad);
        h = std::max(h, sizes.back().height() + 2 * kPanelPad);
    }

    const int border = panel->frameWidth();
    int top = border;
    for (int r = 0; r < rowCount && top < panel->height(); ++r) {
        int left = border;
        for (int c = 0; c < kPanelColumns && left < panel->width(); ++c) {
            const int i = r * kPanelColumns + c;
            if (i >= count) break;
            const QSize size = sizes[static_cast<std::size_t>(i)];
            const int x = left + (columnWidth[static_cast<std::size_t>(c)] - size.width()) / 2;
            const int y = top + (rowHeight[static_cast<std::size_t>(r)] - size.height()) / 2;
            left += columnWidth[static_cast<std::size_t>(c)];
            if (x >= panel->width() || y >= panel->height()) continue;
            auto* button = new QPushButton(captions[static_cast<std::size_t>(i)], panel);
            button->setFont(font);
            button->setGeometry(x, y, size.width(), size.height());
            connect(button, &QPushButton::clicked, this,
                    [this, handler, row = rows[static_cast<std::size_t>(i)]] { (this->*handler)(row); });
            button->show();
        }
        top += rowHeight[static_cast<std::size_t>(r)];
    }
}

// ---- Clock and closing ----------------------------------------------------------------------------------

void posClass::update_date_time() {
    lbl_clock->setText(clockLine(m_context.clock.now()));
    // The timer's context is the screen, so it stops when the window (and with it the screen) is gone.
    QTimer::singleShot(200, this, &posClass::update_date_time);
}

bool posClass::is_treeview_empty(const ui::RecordGrid* grid) { return grid->rowCount() == 0; }

bool posClass::mayClose(const QString& question) {
    return is_treeview_empty(POS_record) || m_context.dialogs.question(window, question);
}

void posClass::leave() {
    m_leaving = true;
    window->close();
}

void posClass::exitt() {
    if (mayClose(QStringLiteral("Are you sure you want to exit without saving the bill?"))) leave();
}

void posClass::logout() {
    if (mayClose(QStringLiteral("Are you sure you want to logout without saving the bill?"))) leave();
}

bool posClass::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window) {
        // The end of the program (the login window closed) closes every window without a question.
        if (event->type() == QEvent::Close && !m_leaving && !QuitWatch::quitting()) {
            if (!mayClose(QStringLiteral("Are you sure you want to exit without saving the bill?"))) {
                event->ignore();
                return true;
            }
            m_leaving = true;
        } else if (event->type() == QEvent::Resize) {
            placeFullWidth();
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Product selection and cart -------------------------------------------------------------------------

void posClass::on_button_click(const db::Row& category) {
    trace("Button clicked for item: " + db::literal(category));
    for (QWidget* child : billFrame2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
    db::unguarded("Category button", [&] {
        // A category without a code matches no product.
        if (category.size() < 2 || category[1].isNull()) return;
        db::Connection connection(m_context.database);
        const std::vector<db::Row> products =
            connection.fetchAll(pos_sql::kProductsOfCategory, {category[1].display()});
        fillPanel(
            billFrame2, products, 10,
            [](const db::Row& row) {
                const auto value = [&](std::size_t i) {
                    return i < row.size() ? text(row[i].display()) : QString();
                };
                return value(pos::kProductName) + QLatin1Char('\n') + value(pos::kProductPrice);
            },
            &posClass::on_button_click2);
    });
}

void posClass::on_button_click2(const db::Row& product) {
    trace("Button clicked for item: " + db::literal(product));
    txtCost->setFocus();
    const pos::CartLine line = pos::productLine(product);
    addToCart(line.cells());
    appendReceipt(pos::receiptLine(line.item, line.amount));
    recomputeTotals();
}

void posClass::insert() {
    trace("insert click");
    if (var_looseitem_price.empty()) {
        m_context.dialogs.error(window, QStringLiteral("Loose Item Price must be required"));
        txtlooseitemprice->setFocus();
        return;
    }
    const std::optional<double> price = num::read(var_looseitem_price.str());
    if (!price) {
        m_context.dialogs.error(window, QStringLiteral("Price must be a number"));
        return;
    }
    double rate = 0.0;
    if (!var_looseitem_tax.empty()) {
        const std::optional<double> typed = num::read(var_looseitem_tax.str());
        if (!typed) {
            m_context.dialogs.error(window, QStringLiteral("Tax must be a number"));
            return;
        }
        rate = *typed;
    }
    const pos::CartLine line = pos::looseLine(var_looseitem.str(), *price, rate);
    addToCart(line.cells());
    appendReceipt(pos::receiptLine(line.item, line.amount));
    recomputeTotals();
}

void posClass::delete_() {
    if (is_treeview_empty(POS_record)) {
        m_context.dialogs.error(window, QStringLiteral("Nothing to delete"));
        return;
    }
    trace("The TreeView is not empty");
    if (!check_selected_items(POS_record)) {
        m_context.dialogs.error(window, QStringLiteral("Please select an item to delete"));
        return;
    }
    POS_record->removeRow(POS_record->selectedRows().front());

    std::string receipt = kReceiptRewritten.toStdString();
    const ui::TextTable& rows = POS_record->records().table();
    for (int r = 0; r < rows.rows(); ++r)
        receipt += pos::receiptLine(rows.cell(r, kItem), rows.cell(r, kAmount));
    txtReceipt->setPlainText(text(receipt));
    recomputeTotals();
    giveChange();
}

bool posClass::check_selected_items(const ui::RecordGrid* grid) {
    const std::vector<int> selected = grid->selectedRows();
    if (selected.empty()) {
        trace("No items are selected.");
        return false;
    }
    // Rows are identified by their zero-based position in the grid.
    db::Row ids;
    for (int row : selected) ids.push_back(db::Value{db::Value::Kind::Integer, row, 0.0, {}});
    trace("Selected items: " + db::literal(ids));
    return true;
}

bool posClass::is_valid_float(const QString& candidate) { return num::isValidFloat(candidate.toStdString()); }

void posClass::addToCart(const std::vector<std::string>& cells) { POS_record->appendRow(cells); }

void posClass::appendReceipt(const std::string& line) {
    QTextCursor cursor(txtReceipt->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text(line));
}

void posClass::recomputeTotals() {
    pos::Sums sums;
    const ui::TextTable& rows = POS_record->records().table();
    for (int r = 0; r < rows.rows(); ++r) sums.add(rows.cell(r, kAmount), rows.cell(r, kTax));
    const pos::Totals shown = pos::totals(sums);
    SubTotal_input.set(shown.subTotal);
    Tax_input.set(shown.tax);
    Total_input.set(shown.total);
}

// ---- Keypad and payment ---------------------------------------------------------------------------------

void posClass::btnClick(const QString& key) {
    operator_ += key;
    Cash_input.set(operator_);
}

void posClass::change() {
    operator_.clear();
    Change_input.set(QString());
    Cash_input.set(QStringLiteral("0"));
}

void posClass::giveChange() {
    if (is_treeview_empty(POS_record)) {
        trace("The TreeView is empty.");
        m_context.dialogs.error(window, QStringLiteral("Please add some items to pay"));
        return;
    }
    trace("The TreeView is not empty.");
    db::unguarded("Pay", [&] {
        const double cash = pos::readCash(Cash_input.str());
        pos::Sums sums;
        const ui::TextTable& rows = POS_record->records().table();
        for (int r = 0; r < rows.rows(); ++r) sums.add(rows.cell(r, kAmount), rows.cell(r, kTax));
        Change_input.set(pos::changeText(cash, sums));
        if (Cash_input.get() == QLatin1String("0")) {
            Change_input.set(QString());
            Method_of_Pay();
        }
    });
}

void posClass::Method_of_Pay() {
    if (choice.get() == QLatin1String("Cash")) {
        txtCost->setFocus();
        Cash_input.set(QString());
    }
}

// ---- Receipt, bill and clearing -------------------------------------------------------------------------

void posClass::iPrint() {
    if (is_treeview_empty(POS_record)) {
        trace("The TreeView is empty.");
        m_context.dialogs.error(window, QStringLiteral("Please add some items to print"));
        return;
    }
    trace("The TreeView is not empty.");
    appendReceipt(pos::receiptTotals({SubTotal_input.str(), Tax_input.str(), Total_input.str()}));
    // The box's raw text keeps every character as it stands (toPlainText would turn no-break
    // spaces into blanks); its blocks are the lines. QPlainTextEdit keeps no closing line break.
    QString raw = txtReceipt->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const std::string receipt = raw.toStdString();
    std::cout << receipt << std::endl;
    db::unguarded("Print", [&] { m_context.printer.print(platform::writeTemporaryText(receipt)); });
}

void posClass::save() {
    db::unguarded("Save", [&] {
        if (is_treeview_empty(POS_record)) {
            m_context.dialogs.error(window, QStringLiteral("Nothing to save"));
            return;
        }
        trace("The TreeView is not empty");
        if (!m_context.dialogs.question(
                window, QStringLiteral("Please print the bill first before you save this bill?")))
            return;
        const platform::LocalTime now = m_context.clock.now();
        const std::int64_t billno = pos::billNumber(now);
        const std::string billdate = pos::billDate(now);
        trace("billno = " + std::to_string(billno));
        trace("billdate = " + billdate);

        // One transaction per bill: a failure part-way stores none of its rows, so saving again
        // cannot store a row twice.
        db::Connection connection(m_context.database);
        db::Transaction transaction(connection);
        db::Statement insert(connection, pos_sql::kInsertBillItem);
        const ui::TextTable& rows = POS_record->records().table();
        for (int r = 0; r < rows.rows(); ++r) {
            insert.execute({static_cast<std::int64_t>(billno), billdate, std::string(rows.cell(r, kItem)),
                            std::string(rows.cell(r, kQty)), std::string(rows.cell(r, kAmount)),
                            std::string(rows.cell(r, kRate))});
        }
        transaction.commit();

        m_context.dialogs.info(window, QStringLiteral("Success"), QStringLiteral("Bill saved Successfully"));
        btnClearDisplay(QStringLiteral("yes"));
    });
}

void posClass::btnClearDisplay(const QString& datasaved) {
    if (!is_treeview_empty(POS_record) && datasaved != QLatin1String("yes") &&
        !m_context.dialogs.question(
            window, QStringLiteral("Are you sure you want to clear without saving the bill?")))
        return;
    operator_.clear();
    choice.set(QStringLiteral("Cash"));
    Change_input.set(QStringLiteral("0"));
    Cash_input.set(QStringLiteral("0"));
    Tax_input.set(QString());
    SubTotal_input.set(QString());
    Total_input.set(QString());
    POS_record->clearRows();
    txtReceipt->clear();
}
