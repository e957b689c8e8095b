#include "support/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <stdexcept>

namespace support {

void Keyboard::send(int type, int key, Qt::KeyboardModifiers modifiers, const QString& text) const {
    QWindow* handle = m_window->windowHandle();
    if (!handle) throw std::logic_error("the window is not shown");
    QKeyEvent event(static_cast<QEvent::Type>(type), key, modifiers, text);
    event.setTimestamp(m_time);
    QApplication::sendEvent(handle, &event);
}

void Keyboard::type(const QString& text, quint64 gapMs) {
    for (const QChar c : text) {
        m_time += gapMs;
        const bool capital = c.isUpper();
        const int key = c.toUpper().unicode();  // Qt's key codes of ASCII characters are their codes
        const Qt::KeyboardModifiers modifiers = capital ? Qt::ShiftModifier : Qt::NoModifier;
        if (capital) send(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, {});
        send(QEvent::KeyPress, key, modifiers, QString(c));
        send(QEvent::KeyRelease, key, modifiers, QString(c));
        if (capital) send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, {});
    }
}

void Keyboard::enter(quint64 gapMs) {
    m_time += gapMs;
    send(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    send(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

}  // namespace support
