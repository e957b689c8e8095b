#include "pos/pos.h"

#include "ui/images.h"

// Placeholder until the cashier screen is laid out: the window and its title image only.
posClass::posClass(QWidget* window, ui::Dialogs&) : QObject(window) {
    window->setGeometry(0, 0, 1350, 700);
    window->setWindowTitle(QStringLiteral("Kestrova Point of Sale System"));
    ui::loadUnscaled(QStringLiteral("images/kestrova.png"));
}
