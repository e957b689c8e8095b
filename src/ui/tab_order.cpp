#include "ui/tab_order.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <algorithm>

namespace ui {

void chainTabs(const std::vector<QWidget*>& widgets) {
    for (std::size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

namespace {

// The parts of a record window, in the order Tab takes them.
enum class Part { Field, Button, Search, Grid };

bool inSearch(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        if (w->objectName() == QLatin1String("SearchFrame") ||
            w->objectName().contains(QLatin1String("search")))
            return true;
    return false;
}

Part partOf(QWidget* widget, const QWidget* window) {
    if (qobject_cast<QAbstractItemView*>(widget)) return Part::Grid;
    if (inSearch(widget, window)) return Part::Search;
    if (qobject_cast<QAbstractButton*>(widget)) return Part::Button;
    return Part::Field;
}

// A widget that Tab stops at on its own: not the edit line of a choice box or a part of a grid.
bool tabStop(const QWidget* widget, const QWidget* window) {
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window)) return false;
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w)) return false;
    return true;
}

// Reading order: rows from the top, each row from the left, or from the right in a window read from
// right to left. A widget whose top lies above the middle of a row's first widget stands in that row
// (a button a pixel higher than the field beside it).
void sortForReading(std::vector<QWidget*>& widgets, const QWidget* window) {
    const bool fromRight = window->isRightToLeft();
    const auto top = [window](const QWidget* w) { return w->mapTo(window, QPoint()).y(); };
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return top(a) < top(b); });
    for (auto row = widgets.begin(); row != widgets.end();) {
        const int middle = top(*row) + (*row)->height() / 2;
        const auto end = std::find_if(row, widgets.end(), [&](const QWidget* w) { return top(w) >= middle; });
        std::stable_sort(row, end, [window, fromRight](const QWidget* a, const QWidget* b) {
            if (fromRight)
                return a->mapTo(window, QPoint(a->width(), 0)).x() >
                       b->mapTo(window, QPoint(b->width(), 0)).x();
            return a->mapTo(window, QPoint()).x() < b->mapTo(window, QPoint()).x();
        });
        row = end;
    }
}

void orderRecordTabs(QWidget* window) {
    std::vector<QWidget*> parts[4];
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (tabStop(widget, window)) parts[static_cast<int>(partOf(widget, window))].push_back(widget);
    std::vector<QWidget*> order{window};
    for (std::vector<QWidget*>& part : parts) {
        sortForReading(part, window);
        order.insert(order.end(), part.begin(), part.end());
    }
    chainTabs(order);
}

class OrderOnFirstShow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            orderRecordTabs(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void orderRecordTabsWhenShown(QWidget* window) { window->installEventFilter(new OrderOnFirstShow(window)); }

}  // namespace ui
