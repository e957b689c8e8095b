// The cashier's keys and the order of Tab through the window.

#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <vector>

#include "pos/pos.h"
#include "ui/tab_order.h"

namespace {

// The action buttons' keys, each the button's own shortcut: the accessibility bus announces it as
// the button's key binding, and it works from anywhere in the window while no box is open (a box
// or an open list is the active window then).
struct ButtonKey {
    const char* button;
    Qt::Key key;
};
constexpr ButtonKey kButtonKeys[] = {
    {"btnPay", Qt::Key_F5},   {"btnPrint", Qt::Key_F6},      {"btnSaveItem", Qt::Key_F7},
    {"btnReset", Qt::Key_F8}, {"btnRemoveItem", Qt::Key_F9}, {"btnRefund", Qt::Key_F10},
};

}  // namespace

void posClass::bindKeys() {
    for (const ButtonKey& entry : kButtonKeys) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(entry.button));
        const QKeySequence key(entry.key);
        button->setShortcut(key);
        button->setToolTip(button->text() + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                           QLatin1Char(')'));
    }

    // Keys of no button: shortcuts of the window.
    const auto windowKey = [this](Qt::Key key, auto action) {
        connect(new QShortcut(QKeySequence(key), window), &QShortcut::activated, this, action);
    };
    // The cart takes the keyboard: Up, Down, Home and End choose a row, for Remove Item.
    windowKey(Qt::Key_F2, [this] {
        POS_record->setFocus(Qt::ShortcutFocusReason);
        // The row under the cursor is the chosen one from the start, so that Home on the first row
        // (which moves nothing) or F9 at once still has a row to remove.
        QItemSelectionModel* rows = POS_record->selectionModel();
        const QModelIndex current =
            rows->currentIndex().isValid() ? rows->currentIndex() : POS_record->model()->index(0, 0);
        if (current.isValid() && !rows->hasSelection())
            rows->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    // The next method of payment, after the last the first, as if chosen in the box.
    windowKey(Qt::Key_F3, [this] {
        auto* methods = window->findChild<QComboBox*>(QStringLiteral("cboMoP"));
        methods->setCurrentIndex((methods->currentIndex() + 1) % methods->count());
    });
    // The cash drawer opened without a sale.
    windowKey(Qt::Key_F12, [this] { noSale(); });
}

void posClass::chainTabs() {
    // The keypad, the loose item (its fields, then Insert), the cart, the method of payment, Cost, the
    // action buttons row by row, the category and product buttons, and Logout. The receipt text and
    // the read-only fields take the focus from a click only.
    const auto named = [this](const char* name) {
        return window->findChild<QWidget*>(QString::fromLatin1(name));
    };
    std::vector<QWidget*> order;
    for (QWidget* key : named("ChangeButtonFrame")->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (key->objectName() != QLatin1String("btninsert")) order.push_back(key);
    for (const char* name :
         {"txtlooseitem", "txtlooseitemprice", "txtlooseitemitemtax", "btninsert", "POS_record", "cboMoP",
          "txtCost", "btnPay", "btnRemoveItem", "btnSaveItem", "btnReset", "btnPrint", "btnRefund"})
        order.push_back(named(name));
    for (QFrame* panel : {billFrame, billFrame2})
        for (QWidget* button : panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            order.push_back(button);
    order.push_back(named("btn_logout"));
    ui::chainTabs(order);
}
