#include "pos/scanner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

namespace pos {

// What typed characters can change in the widget they go to. A field keeps its text, its cursor and
// the selection (anchor and cursor), a text box also where it was scrolled to; a list (the cart grid,
// which selects the row whose text starts with the typed letters) keeps its current row and
// selection. Other widgets have nothing that printable keys change, except that a push button with
// the focus is pressed by a blank.
class ScanReader::WidgetState {
  public:
    explicit WidgetState(QObject* receiver) : m_widget(qobject_cast<QWidget*>(receiver)) {
        if (auto* line = qobject_cast<QLineEdit*>(m_widget)) {
            m_text = line->text();
            m_cursor = line->cursorPosition();
            m_anchor = !line->hasSelectedText()             ? m_cursor
                       : m_cursor == line->selectionStart() ? line->selectionEnd()
                                                            : line->selectionStart();
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(m_widget)) {
            m_text = box->document()->toRawText();
            m_cursor = box->textCursor().position();
            m_anchor = box->textCursor().anchor();
            m_scroll = box->verticalScrollBar()->value();
        } else if (auto* list = qobject_cast<QAbstractItemView*>(m_widget); list && list->selectionModel()) {
            m_current = list->selectionModel()->currentIndex();
            m_selection = list->selectionModel()->selection();
        }
    }

    void restore() const {
        if (auto* line = qobject_cast<QLineEdit*>(m_widget)) {
            if (line->text() != m_text) line->setText(m_text);
            line->setSelection(m_anchor, m_cursor - m_anchor);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(m_widget)) {
            // The raw text keeps every character; its paragraph separators become the blocks again.
            if (box->document()->toRawText() != m_text) box->setPlainText(m_text);
            QTextCursor cursor(box->document());
            cursor.setPosition(m_anchor);
            cursor.setPosition(m_cursor, QTextCursor::KeepAnchor);
            box->setTextCursor(cursor);
            box->verticalScrollBar()->setValue(m_scroll);
        } else if (auto* list = qobject_cast<QAbstractItemView*>(m_widget); list && list->selectionModel()) {
            QItemSelectionModel* model = list->selectionModel();
            if (model->currentIndex() != m_current)
                model->setCurrentIndex(m_current, QItemSelectionModel::NoUpdate);
            if (model->selection() != m_selection)
                model->select(m_selection, QItemSelectionModel::ClearAndSelect);
        }
    }

  private:
    QPointer<QWidget> m_widget;
    QString m_text;
    int m_cursor = 0;
    int m_anchor = 0;
    int m_scroll = 0;
    QPersistentModelIndex m_current;
    QItemSelection m_selection;
};

namespace {

bool isReturn(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isModifier(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
    }
}

// A key that types characters, as a scanner types its code.
bool isPrintable(const QKeyEvent& key) {
    if (key.text().isEmpty() || key.isAutoRepeat() || (key.modifiers() & kCommandModifiers)) return false;
    for (const QChar c : key.text())
        if (!c.isPrint()) return false;
    return true;
}

}  // namespace

ScanReader::ScanReader(QWidget* window, QObject* parent, std::function<void(const QString&)> onScan)
    : QObject(parent), m_window(window), m_onScan(std::move(onScan)) {
    // On the application, as the window's QWindow may be made (or made again) after this.
    qApp->installEventFilter(this);
}

ScanReader::~ScanReader() = default;

bool ScanReader::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (!m_window || watched != m_window->windowHandle()) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
        if (!m_keepRelease || !isReturn(key)) return false;
        m_keepRelease = false;
        return true;
    }
    m_keepRelease = false;
    // The object the window hands the key to: its focus widget, or the window itself.
    return pressed(key, m_window->windowHandle()->focusObject());
}

bool ScanReader::pressed(const QKeyEvent& key, QObject* receiver) {
    if (isModifier(key.key())) return false;
    const bool follows = m_before && receiver == m_receiver && key.timestamp() >= m_last &&
                         key.timestamp() - m_last <= kMaximumGapMs;
    if (isReturn(key) && !(key.modifiers() & kCommandModifiers)) {
        const bool scan = follows && m_code.size() >= kMinimumLength;
        const std::unique_ptr<WidgetState> before = std::move(m_before);
        const QString code = m_code;
        endRun();
        if (!scan) return false;
        before->restore();
        m_keepRelease = true;
        m_onScan(code);
        return true;
    }
    if (!isPrintable(key)) {
        endRun();
        return false;
    }
    if (!follows) {
        // A new run starts: the state its keys may change is taken before the first reaches it.
        m_before = std::make_unique<WidgetState>(receiver);
        m_receiver = receiver;
        m_code.clear();
    }
    m_code += key.text();
    m_last = key.timestamp();
    return false;
}

void ScanReader::endRun() {
    m_before.reset();
    m_receiver = nullptr;
    m_code.clear();
}

}  // namespace pos
