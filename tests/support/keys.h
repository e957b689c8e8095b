#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace support {

// Key events as the platform hands them to a window (its QWindow, before any widget), each with its
// own timestamp: the path the keyboard and a barcode scanner take. The time is this object's own
// count of milliseconds, moved on by each key's gap; a key's release follows its press at once.
class Keyboard {
  public:
    explicit Keyboard(QWidget* window) : m_window(window) {}

    // Types each character `gapMs` after the key before; a capital letter with Shift held, as a
    // scanner types one.
    void type(const QString& text, quint64 gapMs);
    // Return, `gapMs` after the key before.
    void enter(quint64 gapMs);
    // Lets time pass without a key.
    void wait(quint64 ms) { m_time += ms; }

  private:
    void send(int type, int key, Qt::KeyboardModifiers modifiers, const QString& text) const;

    QWidget* m_window;
    quint64 m_time = 1'000'000;
};

}  // namespace support
