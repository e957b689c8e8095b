// The keypad buffer, the Cost field and Pay.

#include "num/number.h"
#include "platform/catch_all.h"
#include "pos/cart.h"
#include "pos/pos.h"
#include "pos/trace.h"

QString posClass::operator_;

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
        pos::trace("The TreeView is empty.");
        m_context.dialogs.error(window, tr("Please add some items to pay"));
        return;
    }
    pos::trace("The TreeView is not empty.");
    platform::unguarded("Pay", [&] {
        const double cash = pos::readCash(Cash_input.str());
        m_tendered = num::twoDecimals(cash);
        Change_input.set(pos::changeText(cash, m_cart.sums()));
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
