#include "support/keys.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimerEvent>
#include <QWindow>
#include <algorithm>
#include <memory>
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

namespace {
constexpr int kTickMs = 10;
constexpr int kPatienceTicks = 200;
}  // namespace

BoxKeys::BoxKeys() { m_timer.start(kTickMs, this); }

BoxKeys::~BoxKeys() = default;

BoxKeys& BoxKeys::then(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    m_keys.push_back({key, modifiers, true});
    return *this;
}

BoxKeys& BoxKeys::meanwhile(Qt::Key key) {
    m_keys.push_back({key, Qt::NoModifier, false});
    return *this;
}

void BoxKeys::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId()) return;
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible() || !box->windowHandle()) return;
    const bool typedInto = box == m_box;
    if (typedInto || m_keys.empty() || QGuiApplication::focusWindow() != box->windowHandle()) {
        // A box that its key did not close, or that no key is left for, is closed so the test goes on.
        if (++m_waited >= kPatienceTicks) {
            ++m_unanswered;
            m_waited = 0;
            box->close();
        }
        return;
    }
    m_waited = 0;
    const Key key = m_keys.front();
    m_keys.pop_front();
    if (key.answers) m_box = box;
    QTest::keyClick(box->windowHandle(), key.key, key.modifiers);
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
           std::initializer_list<Qt::Key> answers) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }))
        << "the window does not have the keyboard";
    std::unique_ptr<BoxKeys> boxKeys;
    if (answers.size() > 0) {
        boxKeys = std::make_unique<BoxKeys>();
        for (const Qt::Key answer : answers) boxKeys->then(answer);
    }
    QTest::keyClick(window->windowHandle(), key, modifiers);
    const auto buttons = window->findChildren<QAbstractButton*>();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return (!boxKeys || boxKeys->left() == 0) && !QApplication::activeModalWidget() &&
               std::none_of(buttons.begin(), buttons.end(),
                            [](const QAbstractButton* b) { return b->isDown(); });
    }));
    if (boxKeys) {
        EXPECT_EQ(boxKeys->unanswered(), 0) << "a box came that no key answered";
    }
}

}  // namespace support
