// The builders of the screens' widgets and windows.

#include "ui/look.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "ui/choice_box.h"
#include "ui/flat_button.h"
#include "ui/look_palette.h"
#include "ui/tab_order.h"

namespace ui::look {

namespace {

void setName(QWidget* widget, const char* name) {
    if (name) widget->setObjectName(QString::fromLatin1(name));
}

// A style without a font keeps the widget's own.
void setFont(QWidget* widget, const Style& style) {
    if (style.font.family) widget->setFont(font(style.font));
}

// A zero width or height is the size hint's.
void put(QWidget* widget, Geometry at) {
    const QSize hint = widget->sizeHint();
    widget->setGeometry(at.x, at.y, at.width > 0 ? at.width : hint.width(),
                        at.height > 0 ? at.height : hint.height());
}

// Gives the window itself the keyboard focus each time it is shown (ui::activateWindowsWhenShown
// makes it the active window).
class FocusOnShow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->setFocus(Qt::ActiveWindowFocusReason);
        }
        return false;
    }
};

// Lays out one widget that spans its window each time the window is resized; it belongs to the
// widget, so it goes when the widget does.
class Span : public QObject {
  public:
    enum class Edge { Own, Bottom };
    Span(QWidget* widget, Edge edge) : QObject(widget), m_widget(widget), m_edge(edge) {
        widget->parentWidget()->installEventFilter(this);
    }
    void place() const {
        const QWidget* window = m_widget->parentWidget();
        const int height = m_edge == Edge::Bottom ? m_widget->sizeHint().height() : m_widget->height();
        const int y = m_edge == Edge::Bottom ? window->height() - height : m_widget->y();
        m_widget->setGeometry(0, y, window->width(), height);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) place();
        return false;
    }

  private:
    QWidget* m_widget;
    Edge m_edge;
};

// Frame borders as the screens describe them.
void ridge(QFrame* frame, int width) {
    // A raised box: light outer line, dark inner line.
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(1);
    frame->setMidLineWidth(std::max(0, width - 2));
}

void raised(QFrame* frame, int width) {
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(width);
}

class StarMaskStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The banner, the clock line and the footer: white in Times on their colour, across the window.
constexpr Style kBanner{.font = {"times new roman", 40, true},
                        .background = "#010C48",
                        .text = "white",
                        .alignment = Qt::AlignLeft | Qt::AlignVCenter};
constexpr Style kClockLine{
    .font = {"times new roman", 15}, .background = "#4d636d", .text = "white", .alignment = Qt::AlignCenter};
constexpr Style kLogout{.font = {"times new roman", 15, true}, .background = "yellow", .hand = true};

}  // namespace

// ---- Windows ----------------------------------------------------------------------------------------

void place(QWidget* window, int x, int y, int width, int height) {
    window->resize(width, height);
    window->move(x, y);
}

void recordWindow(QWidget* window, const QString& title) {
    window->setWindowTitle(title);
    place(window, 220, 130, 1040, 500);
    window->setObjectName(window->objectName().isEmpty() ? QStringLiteral("record_window")
                                                         : window->objectName());
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    // The window takes the focus when shown; Tab passes it by.
    window->setFocusPolicy(Qt::ClickFocus);
    window->installEventFilter(new FocusOnShow(window));
    ui::orderRecordTabsWhenShown(window);
    window->setFocus();
}

// ---- Builders ---------------------------------------------------------------------------------------

QLabel* label(QWidget* parent, const char* name, const QString& text, const Style& style, Geometry at) {
    auto* l = new QLabel(text, parent);
    setName(l, name);
    setFont(l, style);
    l->setMargin(style.margin);
    if (style.alignment) l->setAlignment(style.alignment);
    if (style.padding.border > 0) ridge(l, style.padding.border);
    paintColours(l, style);
    if (at.width > 0 || at.height > 0) {
        put(l, at);
    } else {
        l->move(at.x, at.y);
        l->adjustSize();
    }
    return l;
}

QLineEdit* entry(QWidget* parent, const char* name, const QString& accessibleName, ui::StringVar& var,
                 const Style& style, Geometry at) {
    auto* e = new QLineEdit(parent);
    setName(e, name);
    e->setAccessibleName(accessibleName);
    setFont(e, style);
    paintColours(e, style);
    if (style.alignment) e->setAlignment(style.alignment);
    put(e, at);
    var.bind(e);
    return e;
}

namespace {

// A choice box bound by `bind`, which gives it its entries.
template <typename Bind>
QComboBox* boundChoice(QWidget* parent, const char* name, const QString& accessibleName, const Style& style,
                       Geometry at, Bind bind) {
    auto* box = new ChoiceBox(parent);
    setName(box, name);
    box->setAccessibleName(accessibleName);
    setFont(box, style);
    paintColours(box, style);
    bind(box);
    box->openOnClick();
    // The edit line comes with bind(); under a parent's style sheet it does not take the box's font.
    if (box->lineEdit()->font() != box->font()) box->lineEdit()->setFont(box->font());
    if (style.alignment) box->lineEdit()->setAlignment(style.alignment);
    put(box, at);
    return box;
}

}  // namespace

QComboBox* choice(QWidget* parent, const char* name, const QString& accessibleName, const QStringList& values,
                  ui::StringVar& var, const Style& style, Geometry at) {
    return boundChoice(parent, name, accessibleName, style, at, [&](QComboBox* box) {
        box->addItems(values);
        var.bind(box);
    });
}

QComboBox* choice(QWidget* parent, const char* name, const QString& accessibleName,
                  const QList<ui::Choice>& entries, ui::StringVar& var, const Style& style, Geometry at) {
    return boundChoice(parent, name, accessibleName, style, at,
                       [&](QComboBox* box) { var.bind(box, entries); });
}

QPlainTextEdit* textBox(QWidget* parent, const char* name, const QString& accessibleName, const Style& style,
                        Geometry at) {
    auto* box = new QPlainTextEdit(parent);
    setName(box, name);
    box->setAccessibleName(accessibleName);
    setFont(box, style);
    // Its scroll bars take the background too, which a palette cannot give them.
    if (style.background)
        box->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(style.background)));
    box->setGeometry(at.x, at.y, at.width, at.height);
    return box;
}

namespace {

// A button of a fixed size whose text is wider or higher than the room it gives the text (a longer
// translation) takes a smaller point size of its font, down to 6 points, so that the text is never
// cut. A text that fits keeps the font as it is.
void shrinkToFit(QPushButton* b) {
    const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2;
    const QSize room = b->contentsRect().adjusted(margin, 0, -margin, 0).size();
    if (room.width() <= 0 || room.height() <= 0) return;
    QFont font = b->font();
    const auto fits = [&] {
        const QSize needs = QFontMetrics(font).size(0, b->text());
        return needs.width() <= room.width() && needs.height() <= room.height();
    };
    if (fits()) return;
    while (font.pointSize() > 6 && !fits()) font.setPointSize(font.pointSize() - 1);
    b->setFont(font);
}

}  // namespace

QPushButton* button(QWidget* parent, const char* name, const QString& text, const Style& style, Geometry at) {
    auto* b = new QPushButton(text, parent);
    setName(b, name);
    setFont(b, style);
    if (style.raisedBorder) {
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 3px outset #c8c8c8; "
                                        "padding: 2px; }"
                                        "QPushButton:pressed { border-style: inset; }")
                             .arg(QLatin1String(style.background)));
    } else {
        paintColours(b, style);
        if (style.background) paintFlat(b, style.edge);
    }
    if (style.hand) b->setCursor(Qt::PointingHandCursor);
    if (at.width > 0 || at.height > 0) {
        b->setGeometry(at.x, at.y, at.width, at.height);
        shrinkToFit(b);
        return b;
    }
    const QFontMetrics metrics(b->font());
    const int textWidth =
        style.chars > 0 ? std::max(charsWide(style.font, style.chars), metrics.horizontalAdvance(text) + 4)
                        : metrics.horizontalAdvance(text);
    const Padding& padding = style.padding;
    b->setGeometry(at.x, at.y, textWidth + 2 * (padding.x + padding.border),
                   metrics.height() + 2 * (padding.y + padding.border));
    return b;
}

QFrame* ridgeFrame(QWidget* parent, const char* name, int border, const QString& background, Geometry at) {
    auto* frame = new QFrame(parent);
    setName(frame, name);
    ridge(frame, border);
    if (!background.isEmpty()) fill(frame, background);
    frame->setGeometry(at.x, at.y, at.width, at.height);
    return frame;
}

QFrame* shadedFrame(QWidget* parent, const char* name, int border, const QString& background, Geometry at) {
    QFrame* frame = ridgeFrame(parent, name, border, {}, at);
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1 { background-color: %2; }").arg(frame->objectName(), background));
    return frame;
}

QLabel* picture(QWidget* parent, const char* name, const QPixmap& image, Geometry at) {
    auto* label = new QLabel(parent);
    setName(label, name);
    raised(label, 2);
    label->setPixmap(image);
    label->setGeometry(at.x, at.y, 304, 204);
    return label;
}

Geometry inside(const QFrame* frame, int x, int y, int width) {
    return {frame->frameWidth() + x, frame->frameWidth() + y, width};
}

void starMask(QLineEdit* field) {
    // A proxy style rather than a style sheet, which would cost milliseconds at start-up.
    auto* style = new StarMaskStyle;
    style->setParent(field);
    field->setStyle(style);
    field->setEchoMode(QLineEdit::Password);
}

int charsWide(const Font& font, int chars) {
    // Counted in the font's "0", as character widths of fields are, with 8 pixels for the frame.
    return QFontMetrics(look::font(font)).horizontalAdvance(QLatin1Char('0')) * chars + 8;
}

// ---- The top and bottom of the cashier screen and the dashboard ----------------------------------------

QLabel* banner(QWidget* window, const char* name, const QPixmap& icon, const QString& title) {
    constexpr int kMargin = 20;
    constexpr int kHeight = 70;
    QLabel* banner = label(window, name, title, kBanner, {0, 0, window->width(), kHeight});
    banner->setContentsMargins(kMargin + icon.width(), 0, kMargin, 0);
    auto* picture = new QLabel(banner);
    picture->setObjectName(QStringLiteral("icon_title"));
    picture->setPixmap(icon);
    picture->setGeometry(kMargin, (kHeight - icon.height()) / 2, icon.width(), icon.height());
    new Span(banner, Span::Edge::Own);
    return banner;
}

QPushButton* logoutButton(QWidget* window) {
    return button(window, "btn_logout", QCoreApplication::translate("Look", "Logout"), kLogout,
                  {1100, 10, 150, 50});
}

QLabel* clockLine(QWidget* window, const QString& placeholder) {
    QLabel* line = label(window, "lbl_clock", placeholder, kClockLine, {0, 70, window->width(), 30});
    new Span(line, Span::Edge::Own);
    return line;
}

QLabel* footer(QWidget* window, const char* name, const QString& text, int pointSize) {
    Style style = kClockLine;
    style.font.pointSize = pointSize;
    QLabel* line = label(window, name, text, style, {});
    (new Span(line, Span::Edge::Bottom))->place();
    return line;
}

}  // namespace ui::look
