#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <functional>
#include <memory>

class QKeyEvent;

namespace pos {

// Reads a barcode scanner on one window. A scanner is a keyboard that types a code very fast and
// ends it with Return: a run of at least kMinimumLength printable characters, each key press at
// most kMaximumGapMs after the one before by the events' own timestamps, and Return as fast after
// the last of them, is a scan. Its Return is kept from the widgets, and `onScan` gets the code.
//
// Keys are read where the platform hands them to the window (its QWindow), before any widget sees
// them, and go on to the focused widget as they arrive: typing at human speed reaches the widgets
// exactly as it would without the reader, with no delay and in step with mouse clicks. Holding
// keys back until they are known not to be a scan would delay every key and replay it later. What
// a scan's characters did to the widget they went to is undone instead: that widget's state is
// taken before the first key of every run of fast keys and put back when the run ends in a scan
// (a field's text, cursor and selection, a list's current row and selection).
//
// Shift and the other modifier keys neither belong to a run nor end it (a scanner presses Shift
// for capitals); any other key, an auto-repeated one, a key with Ctrl, Alt or Meta, or a change of
// the widget the keys go to ends a run. Return and the keypad's Enter end a scan.
class ScanReader : public QObject {
  public:
    static constexpr quint64 kMaximumGapMs = 40;
    static constexpr int kMinimumLength = 4;

    // Watches the key events of `window` from now on, for as long as the reader lives.
    ScanReader(QWidget* window, QObject* parent, std::function<void(const QString&)> onScan);
    ~ScanReader() override;
    ScanReader(const ScanReader&) = delete;
    ScanReader& operator=(const ScanReader&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class WidgetState;

    // True when the key press is the Return of a scan, which no widget then sees.
    bool pressed(const QKeyEvent& key, QObject* receiver);
    void endRun();

    QPointer<QWidget> m_window;
    std::function<void(const QString&)> m_onScan;

    // The run of fast printable keys so far: the object they went to, its state before the first
    // of them, their text and the timestamp of the latest.
    QPointer<QObject> m_receiver;
    std::unique_ptr<WidgetState> m_before;
    QString m_code;
    quint64 m_last = 0;
    // The Return of a scan was kept from the widgets, so is its release.
    bool m_keepRelease = false;
};

}  // namespace pos
