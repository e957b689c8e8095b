// The read-only choice box.

#include "ui/choice_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace ui::look {

namespace {

bool leftButton(const QEvent* event) {
    return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

void ChoiceBox::openOnClick() { lineEdit()->installEventFilter(this); }

void ChoiceBox::showPopup() {
    QComboBox::showPopup();
    if (!m_list && view()->window() != window()) {
        m_list = view()->window();
        m_list->installEventFilter(this);
    }
}

bool ChoiceBox::onArrow(QPoint point) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, point, this) ==
           QStyle::SC_ComboBoxArrow;
}

bool ChoiceBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == lineEdit() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        leftButton(event)) {
        m_clicking = true;
        return true;
    }
    if (watched == lineEdit() && type == QEvent::MouseButtonRelease && leftButton(event)) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (m_clicking && lineEdit()->rect().contains(release->position().toPoint())) showPopup();
        m_clicking = false;
        return true;
    }
    // A press on the box while its list is open closes the list, as a press on the arrow does, and
    // is not handed on to the box, which would open the list again on its release. (Platforms that
    // hand a press outside a list on to the widget under it once the list is closed, such as X11.)
    if (watched == m_list && type == QEvent::MouseButtonPress) {
        const QPoint at = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        m_list->setAttribute(Qt::WA_NoMouseReplay, rect().contains(at));
    }
    return QComboBox::eventFilter(watched, event);
}

void ChoiceBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !onArrow(event->position().toPoint())) {
        m_clicking = true;
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void ChoiceBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool open =
        m_clicking && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_clicking = false;
    QComboBox::mouseReleaseEvent(event);
    if (open) showPopup();
}

void ChoiceBox::keyPressEvent(QKeyEvent* event) {
    constexpr Qt::KeyboardModifiers kChords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->key() == Qt::Key_Space && !(event->modifiers() & kChords)) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace ui::look
