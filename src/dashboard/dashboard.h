#pragma once

#include <QObject>
#include <QWidget>

#include "ui/dialogs.h"

// The administrator's dashboard, built in the top-level window it is given.
class Kestrova : public QObject {
    Q_OBJECT
public:
    Kestrova(QWidget* window, ui::Dialogs& dialogs);
};
