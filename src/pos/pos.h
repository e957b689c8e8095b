#pragma once

#include <QObject>
#include <QWidget>

#include "ui/dialogs.h"

// The cashier screen, built in the top-level window it is given.
class posClass : public QObject {
    Q_OBJECT
public:
    posClass(QWidget* window, ui::Dialogs& dialogs);
};
