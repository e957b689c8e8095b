// The cashier window: its frames and widgets in the order they are built, the clock line and closing.

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "pos/panel.h"
#include "pos/pos.h"
#include "pos/scanner.h"
#include "pos_config.h"
#include "ui/images.h"
#include "ui/look.h"
#include "ui/text.h"
#include "ui/waiting.h"

namespace look = ui::look;
using ui::qtext;

namespace {

QString title() { return posClass::tr("Kestrova Point of Sale System"); }
const QString kBackground = QStringLiteral("cadetblue");
// A new screen's receipt header; a removal rewrites the receipt under "Qty Item Amount".
const QString kReceiptHeader = QStringLiteral("Qty Item Amonut\n");
constexpr int kWindowWidth = 1350;
constexpr int kWindowHeight = 700;

constexpr look::Font arial(int pointSize, bool bold = false) { return {"arial", pointSize, bold}; }

// A frame of the screen: a ridge border on the screen's own colour.
QFrame* frame(QWidget* window, const char* name, int border, look::Geometry geometry) {
    return look::ridgeFrame(window, name, border, kBackground, geometry);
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

QString clockLine(const QString& date, const QString& time) {
    return posClass::tr("Welcome to Kestrova Point of Sale System\t\t Date: %1\t\t Time: %2").arg(date, time);
}

QString clockLine(const platform::LocalTime& now) {
    return clockLine(qtext(platform::format(now, "%d-%m-%Y")), qtext(platform::format(now, "%H:%M:%S")));
}

}  // namespace

posClass::posClass(QWidget* screenWindow, const ui::Context& context)
    : QObject(screenWindow),
      window(screenWindow),
      m_context(context),
      m_till(context.database, context.till, context.user, ui::keepPainting()),
      SubTotal_input(this),
      Tax_input(this),
      Total_input(this),
      choice(this, QStringLiteral("Cash")),
      Cash_input(this, QStringLiteral("0")),
      Change_input(this),
      var_looseitem(this),
      var_looseitem_price(this),
      var_looseitem_tax(this) {
    window->setWindowTitle(title());
    look::place(window, 0, 0, kWindowWidth, kWindowHeight);
    look::fill(window, kBackground);
    // A closed cashier window is gone with its cart.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    QuitWatch::install();

    operator_.clear();
    for (auto [var, name] :
         {std::pair{&SubTotal_input, "SubTotal_input"}, std::pair{&Tax_input, "Tax_input"},
          std::pair{&Total_input, "Total_input"}, std::pair{&choice, "choice"},
          std::pair{&Cash_input, "Cash_input"}, std::pair{&Change_input, "Change_input"},
          std::pair{&var_looseitem, "var_looseitem"}, std::pair{&var_looseitem_price, "var_looseitem_price"},
          std::pair{&var_looseitem_tax, "var_looseitem_tax"}})
        var->setObjectName(QString::fromLatin1(name));
    const QPixmap icon_title = ui::loadUnscaled(QStringLiteral("images/kestrova.png"));

    buildWindowTop(icon_title);
    buildKeypad();
    buildReceipt();
    buildPanels();
    buildCategoryButtons();
    buildTotals();
    buildFooter();
    bindKeys();
    chainTabs();
    update_date_time();
    // Last, so that a window whose building stopped part-way sells nothing by scan.
    new pos::ScanReader(window, this, [this](const QString& code) { scanned(code); });
}

void posClass::buildWindowTop(const QPixmap& icon) {
    look::banner(window, "banner", icon, title());
    QPushButton* btn_logout = look::logoutButton(window);
    connect(btn_logout, &QPushButton::clicked, this, &posClass::logout);
    lbl_clock = look::clockLine(window, clockLine(QStringLiteral("dd-mm-yyyy"), QStringLiteral("hh:mm:ss")));
}

void posClass::buildKeypad() {
    QFrame* keypad = frame(window, "ChangeButtonFrame", 4, {6, 110, 220, 400});

    struct Key {
        const char* caption;
        const char* name;
        int x;
        int y;
    };
    static const Key keys[] = {
        {"7", "btn7", 0, 0},     {"8", "btn8", 70, 0},   {"9", "btn9", 140, 0},    {"4", "btn4", 0, 70},
        {"5", "btn5", 70, 70},   {"6", "btn6", 140, 70}, {"1", "btn1", 0, 140},    {"2", "btn2", 70, 140},
        {"3", "btn3", 140, 140}, {"0", "btn0", 0, 210},  {".", "btnDot", 70, 210}, {"c", "btnc", 140, 210},
    };
    constexpr look::Style kKey{.font = arial(15, true), .background = "cadetblue", .padding = {13, 10, 8}};
    for (const Key& key : keys) {
        const QString caption = QString::fromLatin1(key.caption);
        QPushButton* button =
            look::button(keypad, key.name, caption, kKey, look::inside(keypad, key.x, key.y));
        if (caption == QLatin1String("c")) {
            connect(button, &QPushButton::clicked, this, &posClass::change);
        } else {
            connect(button, &QPushButton::clicked, this, [this, caption] { btnClick(caption); });
        }
    }

    // The loose-item entry below the keys: labels on white with 5 pixels around their text.
    constexpr look::Style kOnWhite12{.font = arial(12), .background = "white", .margin = 5};
    constexpr look::Style kOnWhite10{.font = arial(10), .background = "white", .margin = 5};
    constexpr look::Style kTyped{.font = arial(12)};
    const auto entry = [&](const char* name, const char* caption, ui::StringVar& var, int chars, int x,
                           int y) {
        return look::entry(keypad, name, tr(caption), var, kTyped,
                           look::inside(keypad, x, y, look::charsWide(kTyped.font, chars)));
    };
    look::label(keypad, "lbllooseitem", tr("Loose Item"), kOnWhite12, look::inside(keypad, 0, 295));
    constexpr look::Style kInsert{.font = arial(13, true), .padding = {1, 3, 2}, .chars = 6};
    QPushButton* btninsert =
        look::button(keypad, "btninsert", tr("Insert"), kInsert, look::inside(keypad, 120, 295));
    connect(btninsert, &QPushButton::clicked, this, &posClass::insert);
    entry("txtlooseitem", QT_TR_NOOP("Loose Item"), var_looseitem, 22, 0, 330);
    look::label(keypad, "lbllooseitemprice", tr("Price"), kOnWhite10, look::inside(keypad, 0, 355));
    txtlooseitemprice = entry("txtlooseitemprice", QT_TR_NOOP("Price"), var_looseitem_price, 6, 50, 355);
    look::label(keypad, "lbllooseitemitemtax", tr("Tax%"), kOnWhite10, look::inside(keypad, 120, 355));
    entry("txtlooseitemitemtax", QT_TR_NOOP("Tax%"), var_looseitem_tax, 3, 175, 355);
}

void posClass::buildReceipt() {
    QFrame* receiptFrame = frame(window, "ReceiptFrame", 2, {226, 110, 400, 400});
    const std::vector<ui::Column> columns = {{QStringLiteral("Item"), tr("Item"), 120},
                                             {QStringLiteral("Qty"), tr("Qty"), 100},
                                             {QStringLiteral("Amount"), tr("Amount"), 100},
                                             {QStringLiteral("Tax %"), tr("Tax %"), 100},
                                             {QStringLiteral("Tax"), tr("Tax"), 100}};
    POS_record = new ui::RecordGrid(receiptFrame, columns, ui::RecordGrid::ScrollBars::VerticalOnly);
    POS_record->setObjectName(QStringLiteral("POS_record"));
    POS_record->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The grid fills the frame; its height holds about 20 rows, and the scroll bar runs down the right edge.
    const int border = receiptFrame->frameWidth();
    POS_record->setGeometry(border, border, 400 - 2 * border, 400 - 2 * border);

    // One line high over the grid's lower part; the user may scroll it and type into it.
    txtReceipt = new QPlainTextEdit(receiptFrame);
    txtReceipt->setObjectName(QStringLiteral("txtReceipt"));
    txtReceipt->setAccessibleName(tr("Receipt"));
    txtReceipt->setFont(look::font(arial(10, true)));
    // Tab in the receipt types a tab, so Tab does not lead into it; a click does.
    txtReceipt->setFocusPolicy(Qt::ClickFocus);
    txtReceipt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtReceipt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtReceipt->document()->setDocumentMargin(2);
    const QFontMetrics metrics(txtReceipt->font());
    const int height = metrics.lineSpacing() + 2 * txtReceipt->frameWidth() + 4 + 2;
    const look::Geometry at = look::inside(receiptFrame, 10, 370);
    txtReceipt->setGeometry(at.x, at.y, look::charsWide(arial(10, true), 45), height);
    txtReceipt->setPlainText(kReceiptHeader);
}

void posClass::buildPanels() {
    billFrame = frame(window, "billFrame", 2, {630, 110, 620, 80});
    billFrame2 = frame(window, "billFrame2", 2, {630, 200, 620, 320});
    m_measure = new pos::MeasuringButton(window);
    m_measure->setObjectName(QStringLiteral("panel_measure"));
    m_measure->hide();
}

void posClass::buildCategoryButtons() {
    auto categories = std::make_shared<const std::vector<db::Row>>(catalogue().activeCategories());
    std::vector<QString> captions;
    captions.reserve(categories->size());
    for (const db::Row& row : *categories)
        captions.push_back(row.size() > 2 ? qtext(row[2].display()) : QString());
    pos::fillPanel(billFrame, m_measure, captions, look::font(arial(12, true)), this,
                   [this, categories](std::size_t i) { on_button_click((*categories)[i]); });
}

pos::Till posClass::catalogue() const { return {m_context.database, m_context.till, m_context.user}; }

void posClass::buildTotals() {
    QFrame* panel = frame(window, "billMenuFrame", 2, {10, 520, 1235, 140});
    constexpr look::Font font = arial(14, true);
    // Labels in the toolkit's colours, not the panel's, with `margin` pixels around their text.
    const auto label = [&](const char* name, const char* caption, int margin, int x, int y) {
        look::label(panel, name, tr(caption), {.font = font, .toolkitBackground = true, .margin = margin},
                    look::inside(panel, x, y));
    };
    const auto field = [&](const char* name, const char* accessibleName, int chars, int x, int y,
                           ui::StringVar& var, bool readOnly, Qt::Alignment alignment) {
        QLineEdit* e = look::entry(panel, name, tr(accessibleName), var,
                                   {.font = font, .alignment = alignment | Qt::AlignVCenter},
                                   look::inside(panel, x, y, look::charsWide(font, chars)));
        e->setReadOnly(readOnly);
        // Read-only fields can be selected and copied after a click; Tab passes them by.
        if (readOnly) e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };

    look::label(panel, "lblSubTotal", tr("Sub Total"), {.font = font, .background = "white", .margin = 5},
                look::inside(panel, 0, 5));
    field("txtSubTotal", QT_TR_NOOP("Sub Total"), 20, 120, 5, SubTotal_input, true, Qt::AlignLeft);
    label("lblTax", QT_TR_NOOP("Tax"), 5, 0, 40);
    field("txtTax", QT_TR_NOOP("Tax"), 20, 120, 40, Tax_input, true, Qt::AlignLeft);
    label("lblTotal", QT_TR_NOOP("Total"), 5, 0, 80);
    field("txtTotal", QT_TR_NOOP("Total"), 20, 120, 80, Total_input, true, Qt::AlignLeft);

    label("lblMoP", QT_TR_NOOP("Method of Payment"), 2, 370, 5);
    // The box shows each method in the program's language; the bill stores it as written here.
    look::choice(panel, "cboMoP", tr("Method of Payment"),
                 ui::choices("Payment",
                             {QT_TRANSLATE_NOOP("Payment", "Cash"), QT_TRANSLATE_NOOP("Payment", "Visa Card"),
                              QT_TRANSLATE_NOOP("Payment", "Master Card")}),
                 choice, {.font = font, .alignment = Qt::AlignRight | Qt::AlignVCenter},
                 look::inside(panel, 570, 5, look::charsWide(font, 15) + 24));

    label("lblCost", QT_TR_NOOP("Cost"), 5, 370, 40);
    txtCost = field("txtCost", QT_TR_NOOP("Cost"), 18, 570, 40, Cash_input, false, Qt::AlignRight);
    label("lblChange", QT_TR_NOOP("Change"), 5, 370, 80);
    field("txtChange", QT_TR_NOOP("Change"), 18, 570, 80, Change_input, true, Qt::AlignRight);

    // Buttons ten characters wide in the toolkit's colours.
    constexpr look::Style kAction{
        .font = arial(15, true), .toolkitBackground = true, .padding = {2, 3, 2}, .chars = 10};
    const auto action = [&](const char* name, const char* caption, int x, int y, auto handler) {
        QPushButton* b = look::button(panel, name, tr(caption), kAction, look::inside(panel, x, y));
        connect(b, &QPushButton::clicked, this, handler);
    };
    action("btnPay", QT_TR_NOOP("Pay"), 800, 5, &posClass::giveChange);
    action("btnReset", QT_TR_NOOP("Clear"), 800, 50, [this] { btnClearDisplay(); });
    action("btnRemoveItem", QT_TR_NOOP("Remove Item"), 940, 5, &posClass::delete_);
    action("btnPrint", QT_TR_NOOP("Print"), 940, 50, &posClass::iPrint);
    action("btnSaveItem", QT_TR_NOOP("Save"), 1080, 5, &posClass::save);
    action("btnRefund", QT_TR_NOOP("Refund"), 1080, 50, &posClass::openRefund);
}

void posClass::buildFooter() {
    look::footer(window, "footer",
                 tr("%1 | Kestrova Point of Sale System\nFor any Technical Issue contact: %2")
                     .arg(qtext(config::vendorUrl), qtext(config::supportEmail)),
                 11);
}

// ---- Clock and closing ----------------------------------------------------------------------------------

void posClass::update_date_time() {
    lbl_clock->setText(clockLine(m_context.clock.now()));
    // The timer's context is the screen, so it stops when the window (and with it the screen) is gone.
    QTimer::singleShot(200, this, &posClass::update_date_time);
}

bool posClass::is_treeview_empty(const ui::RecordGrid* grid) { return grid->rowCount() == 0; }

bool posClass::mayClose(const QString& question) {
    return is_treeview_empty(POS_record) || m_context.dialogs.question(window, question, ui::Answer::No);
}

void posClass::leave() {
    m_leaving = true;
    window->close();
}

void posClass::logout() {
    if (mayClose(tr("Are you sure you want to logout without saving the bill?"))) leave();
}

bool posClass::eventFilter(QObject* watched, QEvent* event) {
    // The end of the program (the login window closed) closes every window without a question.
    if (watched == window && event->type() == QEvent::Close && !m_leaving && !QuitWatch::quitting()) {
        if (!mayClose(tr("Are you sure you want to exit without saving the bill?"))) {
            event->ignore();
            return true;
        }
        m_leaving = true;
    }
    return QObject::eventFilter(watched, event);
}
