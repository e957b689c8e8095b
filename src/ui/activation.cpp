#include "ui/activation.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace ui {
namespace {

class ActivateOnShow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->windowType() != Qt::Window) return false;
        QMetaObject::invokeMethod(
            window,
            [shown = QPointer<QWidget>(window)] {
                if (shown && shown->isVisible()) shown->activateWindow();
            },
            Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void activateWindowsWhenShown(QCoreApplication& application) {
    application.installEventFilter(new ActivateOnShow(&application));
}

}  // namespace ui
