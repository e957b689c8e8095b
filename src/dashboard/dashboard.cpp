#include "dashboard/dashboard.h"

// Placeholder until the dashboard is built: an empty window with the dashboard's title.
Kestrova::Kestrova(QWidget* window, ui::Dialogs&) : QObject(window) {
    window->setGeometry(0, 0, 1350, 700);
    window->setWindowTitle(QStringLiteral("Kestrova Point of Sale System"));
}
