// The read-only choice box.

#include "ui/choice_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace ui::look {

void ChoiceBox::openOnPress() { lineEdit()->installEventFilter(this); }

bool ChoiceBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void ChoiceBox::mousePressEvent(QMouseEvent* event) {
    // The arrow keeps the toolkit's own handling (it is drawn pressed while held).
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl part =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
    if (event->button() == Qt::LeftButton && part != QStyle::SC_ComboBoxArrow) {
        showPopup();
        return;
    }
    QComboBox::mousePressEvent(event);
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
