#include "ui/busy.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <deque>
#include <utility>

namespace ui {

namespace {

struct Pending {
    QPointer<QWidget> owner;
    std::function<void()> show;
};

// The GUI thread's: boxes are only shown there.
int busyDepth = 0;
std::deque<Pending>& pending() {
    static std::deque<Pending> boxes;
    return boxes;
}

void showPending() {
    while (busyDepth == 0 && !pending().empty()) {
        Pending box = std::move(pending().front());
        pending().pop_front();
        if (box.owner) box.show();
    }
}

}  // namespace

Busy::Busy() { ++busyDepth; }

Busy::~Busy() {
    // Shown from the event loop, after the action that was busy has returned to it.
    if (--busyDepth == 0 && !pending().empty())
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, showPending, Qt::QueuedConnection);
}

bool Busy::now() { return busyDepth > 0; }

void whenFree(QWidget* owner, std::function<void()> show) {
    pending().push_back({QPointer<QWidget>(owner), std::move(show)});
    showPending();
}

}  // namespace ui
