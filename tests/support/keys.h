#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <deque>
#include <initializer_list>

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

// Keys for the modal boxes that an action opens and waits on, typed as a person types them: in order,
// each once its box is shown and has the keyboard focus, through the box's window (so mnemonics and
// shortcuts work as they do for a person). `then` is the key that answers a box, the next key waiting
// for the next box; `meanwhile` a key pressed while a box is open that leaves it open. A box that is
// still open 2 s after its answer, or that comes when no key is left, is closed and counted.
class BoxKeys : public QObject {
  public:
    BoxKeys();
    ~BoxKeys() override;
    BoxKeys(const BoxKeys&) = delete;
    BoxKeys& operator=(const BoxKeys&) = delete;

    BoxKeys& then(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    BoxKeys& meanwhile(Qt::Key key);
    // Keys not typed yet (their box never came).
    std::size_t left() const { return m_keys.size(); }
    // Boxes that no key closed.
    int unanswered() const { return m_unanswered; }

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    QBasicTimer m_timer;
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool answers;
    };
    std::deque<Key> m_keys;
    QPointer<QWidget> m_box;  // the box that got the latest key
    int m_waited = 0;         // ticks the current box has been open
    int m_unanswered = 0;
};

// A key pressed on a window as the platform delivers it (past the window's shortcuts), once the
// window has the keyboard, as a person waits to see the window again after a box. Returns once what
// the key started is over: the click of a button whose key it is (drawn pressed a moment first) and
// every box it opened, answered by `answers` in order (or by a BoxKeys the caller made).
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           std::initializer_list<Qt::Key> answers = {});

}  // namespace support
