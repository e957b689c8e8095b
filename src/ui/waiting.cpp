#include "ui/waiting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

#include "ui/busy.h"

namespace ui {
namespace {

// Turns close requests away while events are handled inside a wait.
class CloseRefusal : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

db::WaitHook keepPainting() {
    return [] {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) return;
        const Busy busy;
        CloseRefusal refusal;
        application->installEventFilter(&refusal);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        application->removeEventFilter(&refusal);
    };
}

}  // namespace ui
