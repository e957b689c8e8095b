#include "ui/mirror.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace ui::look {

namespace {

// The left edge a screen gave a mirrored widget, and the left edge its mirror was given.
constexpr const char* kGivenX = "_pos_mirror_given_x";
constexpr const char* kMirroredX = "_pos_mirror_x";
// Set on a container whose children are mirrored.
constexpr const char* kMirrored = "_pos_mirrored";

// A widget whose children a screen places itself: no layout, and not a widget that arranges its
// own parts (those follow the toolkit's own right-to-left direction).
bool placesChildren(const QWidget* widget) {
    if (widget->layout()) return false;
    if (widget->isWindow() && (widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip ||
                               widget->windowType() == Qt::Drawer))
        return false;
    return !(qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QComboBox*>(widget) ||
             qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
             qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QTabWidget*>(widget) ||
             qobject_cast<const QTabBar*>(widget) || qobject_cast<const QSplitter*>(widget) ||
             qobject_cast<const QMenu*>(widget) || qobject_cast<const QMainWindow*>(widget));
}

bool mirroredContainer(const QWidget* widget) { return widget && widget->property(kMirrored).toBool(); }

// A child that stands in a mirrored container.
bool mirrorable(const QWidget* widget) {
    return !widget->isWindow() && mirroredContainer(widget->parentWidget());
}

void place(QWidget* widget, int givenX) {
    const int x = widget->parentWidget()->width() - givenX - widget->width();
    widget->setProperty(kGivenX, givenX);
    widget->setProperty(kMirroredX, x);
    if (widget->x() != x) widget->move(x, widget->y());
}

void swapMargins(QWidget* widget) {
    const QMargins m = widget->contentsMargins();
    if (m.left() != m.right()) widget->setContentsMargins(m.right(), m.top(), m.left(), m.bottom());
}

// Mirrors one child the first time, from the place the screen gave it.
void mirrorChild(QWidget* child);

void mirrorChildren(QWidget* container) {
    container->setProperty(kMirrored, true);
    for (QObject* object : container->children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow()) mirrorChild(child);
}

void mirrorChild(QWidget* child) {
    if (!child->property(kGivenX).isValid()) {
        // Placed first: new margins send the widget a resize, which then finds it mirrored.
        place(child, child->x());
        swapMargins(child);
    }
    if (placesChildren(child) && !mirroredContainer(child)) mirrorChildren(child);
}

// The container's children keep their distances from its right edge.
void replaceChildren(QWidget* container) {
    for (QObject* object : container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        const QVariant given = child->property(kGivenX);
        if (given.isValid()) place(child, given.toInt());
    }
}

}  // namespace

Mirror::Mirror(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

Mirror::~Mirror() { qApp->removeEventFilter(this); }

bool Mirror::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::Show && widget->isWindow()) {
        if (placesChildren(widget) && !mirroredContainer(widget)) mirrorChildren(widget);
        return false;
    }
    if (!mirrorable(widget)) {
        if (type == QEvent::Resize && mirroredContainer(widget)) replaceChildren(widget);
        return false;
    }
    const QVariant mirroredX = widget->property(kMirroredX);
    if (!mirroredX.isValid()) {
        // A child added to a container that is mirrored already.
        mirrorChild(widget);
    } else if (widget->x() != mirroredX.toInt()) {
        // The screen placed it anew, counted from the left.
        place(widget, widget->x());
    } else if (type == QEvent::Resize) {
        // A new width keeps the right edge where the given left edge puts it.
        place(widget, widget->property(kGivenX).toInt());
    }
    if (type == QEvent::Resize && mirroredContainer(widget)) replaceChildren(widget);
    return false;
}

}  // namespace ui::look
