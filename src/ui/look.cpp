#include "ui/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QShowEvent>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/tab_order.h"

namespace ui::look {

namespace {

// Stand-ins for the display fonts the screens name where the machine lacks them: without these,
// fontconfig falls back to a wide sans-serif face and button texts are cut off.
void installSubstitutes() {
    static const bool installed = [] {
        QFont::insertSubstitutions(QStringLiteral("goudy old style"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        QFont::insertSubstitutions(QStringLiteral("Elephant"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        QFont::insertSubstitutions(QStringLiteral("Arial Rounded MT Bold"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Andalus"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)installed;
}

}  // namespace

QFont font(const QString& family, int pointSize, bool bold) {
    installSubstitutes();
    QFont f(family, pointSize);
    f.setBold(bold);
    return f;
}

QFont recordFont(int pointSize, bool bold) {
    return font(QStringLiteral("goudy old style"), pointSize, bold);
}

namespace {

// Buttons drawn flat in their palette's Button colour, in every state: the toolkit's own button
// panel (Fusion's) lightens and desaturates that colour into a gradient. The label is the palette's
// ButtonText, its Disabled group's for a disabled button; keyboard focus is a frame in that colour
// three pixels inside the button. With `edge`, a one-pixel outline in the colour darkened frames the
// button as the toolkit's outline did, so that a button on a frame of its own colour stays visible.
class FlatButtonStyle : public QProxyStyle {
  public:
    explicit FlatButtonStyle(bool edge)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_edge(edge) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The focus frame is drawn with the panel below, whichever base style asks for it.
        if (element == PE_FrameFocusRect) return;
        if (element != PE_PanelButtonCommand) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->fillRect(option->rect, option->palette.button());
        painter->save();
        if (option->state.testFlag(State_HasFocus) && option->state.testFlag(State_KeyboardFocusChange)) {
            painter->setPen(option->palette.buttonText().color());
            painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
        }
        if (m_edge) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(option->palette.button().color().darker(140));
            painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        }
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // A disabled label is only its dimmed colour, with no etched or dithered copy.
        if (hint == SH_EtchDisabledText || hint == SH_DitherDisabledText) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

  private:
    bool m_edge;
};

// One style of each kind for every flat button, kept by the application.
QStyle* flatButtonStyle(bool edge) {
    static QPointer<QStyle> styles[2];
    QPointer<QStyle>& style = styles[edge ? 1 : 0];
    if (!style) {
        style = new FlatButtonStyle(edge);
        style->setParent(qApp);
    }
    return style;
}

// A disabled button keeps its background; its text is half-way between its own colour and the
// background.
void paintFlat(QPushButton* button, bool edge) {
    QPalette palette = button->palette();
    const QColor text = palette.color(QPalette::Active, QPalette::ButtonText);
    const QColor background = palette.color(QPalette::Active, QPalette::Button);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                            (text.blue() + background.blue()) / 2));
    button->setPalette(palette);
    button->setStyle(flatButtonStyle(edge));
}

void setColours(QWidget* widget, const QString& background, const QString& text) {
    // Palettes rather than style sheets: style sheets cost several milliseconds at start-up.
    QPalette palette = widget->palette();
    if (!background.isEmpty()) {
        const QColor colour = QColor::fromString(background);
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Button, colour);
    }
    if (!text.isEmpty()) {
        const QColor colour = QColor::fromString(text);
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        palette.setColor(QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(!background.isEmpty());
}

}  // namespace

void colour(QWidget* widget, const QString& background, const QString& text) {
    setColours(widget, background, text);
    if (auto* button = qobject_cast<QPushButton*>(widget); button && !background.isEmpty())
        paintFlat(button, true);
}

namespace {

// Gives the window the keyboard focus each time it is shown.
class FocusOnShow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            window->activateWindow();
            window->setFocus(Qt::ActiveWindowFocusReason);
        }
        return false;
    }
};

}  // namespace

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

void place(QWidget* window, int x, int y, int width, int height) {
    window->resize(width, height);
    window->move(x, y);
}

namespace {

// A read-only choice box: an editable box with a read-only edit line, so that it can show any text.
// Its list opens from a press anywhere on it, the edit line included, and from Space when it has
// the focus; the toolkit itself opens an editable box only from its arrow, Alt+Down and F4.
class ChoiceBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

    // Once the box is editable: the edit line passes a press of the left button on as an opening.
    void openOnPress() { lineEdit()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            showPopup();
            return true;
        }
        return QComboBox::eventFilter(watched, event);
    }

    void mousePressEvent(QMouseEvent* event) override {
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

    void keyPressEvent(QKeyEvent* event) override {
        constexpr Qt::KeyboardModifiers kChords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (event->key() == Qt::Key_Space && !(event->modifiers() & kChords)) {
            showPopup();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
};

}  // namespace

QLabel* label(QWidget* parent, const QString& text, int x, int y, int pointSize) {
    auto* l = new QLabel(text, parent);
    l->setFont(recordFont(pointSize));
    colour(l, QStringLiteral("white"));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLineEdit* entry(QWidget* parent, const QString& accessibleName, int x, int y, int width) {
    auto* e = new QLineEdit(parent);
    e->setFont(recordFont());
    colour(e, kEntry);
    e->setAccessibleName(accessibleName);
    e->setGeometry(x, y, width, e->sizeHint().height());
    return e;
}

QPushButton* button(QWidget* parent, const QString& text, const QString& background, int x, int y, int w,
                    int h) {
    auto* b = new QPushButton(text, parent);
    b->setFont(recordFont());
    colour(b, background, QStringLiteral("white"));
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(x, y, w, h);
    return b;
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    QLabel* l = label(parent, text, x, y);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& accessibleName, ui::StringVar& var, int x,
                 int y, int width) {
    QLineEdit* e = entry(parent, accessibleName, x, y, width);
    e->setObjectName(QString::fromLatin1(name));
    var.bind(e);
    return e;
}

QPushButton* namedButton(QWidget* parent, const char* name, const QString& text, const QString& background,
                         int x, int y, int w, int h) {
    QPushButton* b = button(parent, text, background, x, y, w, h);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QComboBox* choice(QWidget* parent, const char* name, const QString& accessibleName, const QStringList& values,
                  ui::StringVar& var, int x, int y, int width) {
    auto* box = new ChoiceBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    box->setFont(recordFont());
    box->addItems(values);
    var.bind(box);
    box->openOnPress();
    // The edit line comes with bind(); under a parent's style sheet it does not take the box's font.
    box->lineEdit()->setFont(box->font());
    box->lineEdit()->setAlignment(Qt::AlignCenter);
    box->setGeometry(x, y, width, box->sizeHint().height());
    return box;
}

QLabel* titleBar(QWidget* parent, const QString& text, int x, int y, int w, int h, int pointSize) {
    auto* l = new QLabel(text, parent);
    l->setFont(recordFont(pointSize));
    colour(l, kTitleBar, QStringLiteral("white"));
    l->setGeometry(x, y, w, h);
    return l;
}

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

QLabel* banner(QWidget* window, const char* name, const QPixmap& icon, const QString& title) {
    constexpr int kMargin = 20;
    constexpr int kHeight = 70;
    auto* banner = new QLabel(title, window);
    banner->setObjectName(QString::fromLatin1(name));
    banner->setFont(font(QStringLiteral("times new roman"), 40, true));
    colour(banner, QStringLiteral("#010C48"), QStringLiteral("white"));
    banner->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    banner->setContentsMargins(kMargin + icon.width(), 0, kMargin, 0);
    banner->setGeometry(0, 0, window->width(), kHeight);
    auto* picture = new QLabel(banner);
    picture->setObjectName(QStringLiteral("icon_title"));
    picture->setPixmap(icon);
    picture->setGeometry(kMargin, (kHeight - icon.height()) / 2, icon.width(), icon.height());
    return banner;
}

QPushButton* logoutButton(QWidget* window) {
    auto* button = new QPushButton(QStringLiteral("Logout"), window);
    button->setObjectName(QStringLiteral("btn_logout"));
    button->setFont(font(QStringLiteral("times new roman"), 15, true));
    colour(button, QStringLiteral("yellow"));
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(1100, 10, 150, 50);
    return button;
}

QLabel* clockLine(QWidget* window, const QString& placeholder) {
    auto* line = new QLabel(placeholder, window);
    line->setObjectName(QStringLiteral("lbl_clock"));
    line->setFont(font(QStringLiteral("times new roman"), 15));
    colour(line, QStringLiteral("#4d636d"), QStringLiteral("white"));
    line->setAlignment(Qt::AlignCenter);
    line->setGeometry(0, 70, window->width(), 30);
    return line;
}

QLabel* picture(QWidget* parent, const char* name, const QPixmap& image, int x, int y) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    raised(label, 2);
    label->setPixmap(image);
    label->setGeometry(x, y, 304, 204);
    return label;
}

namespace {

class StarMaskStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void starMask(QLineEdit* field) {
    // A proxy style rather than a style sheet, which would cost milliseconds at start-up.
    auto* style = new StarMaskStyle;
    style->setParent(field);
    field->setStyle(style);
    field->setEchoMode(QLineEdit::Password);
}

int charsWide(const QWidget* widget, int chars) {
    // Counted in the font's "0", as character widths of fields are, with 8 pixels for the frame.
    return QFontMetrics(widget->font()).horizontalAdvance(QLatin1Char('0')) * chars + 8;
}

// ---- Screens with a look of their own: the cashier screen, the login window, the dashboard -------------

namespace {

void fillWith(QWidget* widget, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setName(QWidget* widget, const char* name) {
    if (name) widget->setObjectName(QString::fromLatin1(name));
}

void paint(QWidget* widget, const Style& style) {
    if (!style.background.isEmpty() || !style.text.isEmpty()) colour(widget, style.background, style.text);
}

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

}  // namespace

void fill(QWidget* widget, const QString& background) { fillWith(widget, QColor::fromString(background)); }

void toolkitColours(QWidget* widget) {
    // Its other colours are the toolkit's already: a frame filled with `fill` gives only its background.
    fillWith(widget, QApplication::palette().color(QPalette::Window));
}

QFrame* ridgeFrame(QWidget* parent, const char* name, int border, const QRect& geometry) {
    auto* frame = new QFrame(parent);
    setName(frame, name);
    ridge(frame, border);
    frame->setGeometry(geometry);
    return frame;
}

QPoint inside(const QFrame* frame, int x, int y) {
    return {frame->frameWidth() + x, frame->frameWidth() + y};
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const Style& style, QPoint at,
              int margin) {
    auto* l = new QLabel(text, parent);
    setName(l, name);
    l->setFont(style.font);
    l->setMargin(margin);
    paint(l, style);
    l->move(at);
    l->adjustSize();
    return l;
}

QLineEdit* entry(QWidget* parent, const char* name, const QString& accessibleName, const Style& style,
                 QPoint at, int width) {
    auto* e = new QLineEdit(parent);
    setName(e, name);
    e->setAccessibleName(accessibleName);
    e->setFont(style.font);
    paint(e, style);
    e->setGeometry(QRect(at, QSize(width, e->sizeHint().height())));
    return e;
}

QComboBox* choice(QWidget* parent, const char* name, const QString& accessibleName, const QStringList& values,
                  ui::StringVar& var, const QFont& font, Qt::Alignment alignment, QPoint at, int width) {
    auto* box = new ChoiceBox(parent);
    setName(box, name);
    box->setAccessibleName(accessibleName);
    box->setFont(font);
    box->addItems(values);
    var.bind(box);
    box->openOnPress();
    box->lineEdit()->setAlignment(alignment);
    box->setGeometry(QRect(at, QSize(width, box->sizeHint().height())));
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QFont& font, QPoint at,
                    Padding padding, int chars) {
    auto* b = new QPushButton(text, parent);
    setName(b, name);
    b->setFont(font);
    const QFontMetrics metrics(font);
    const int textWidth = chars > 0 ? std::max(charsWide(font, chars), metrics.horizontalAdvance(text) + 4)
                                    : metrics.horizontalAdvance(text);
    b->setGeometry(QRect(at, QSize(textWidth + 2 * (padding.x + padding.border),
                                   metrics.height() + 2 * (padding.y + padding.border))));
    return b;
}

QPushButton* flatButton(QWidget* parent, const char* name, const QString& text, const Style& style,
                        const QRect& geometry) {
    auto* b = new QPushButton(text, parent);
    setName(b, name);
    b->setFont(style.font);
    setColours(b, style.background, style.text);
    paintFlat(b, false);
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(geometry);
    return b;
}

int charsWide(const QFont& font, int chars) {
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) * chars + 8;
}

void spanWidth(QWidget* widget) { new Span(widget, Span::Edge::Own); }

QLabel* footer(QWidget* window, const char* name, const QString& text, int pointSize) {
    auto* line = new QLabel(text, window);
    setName(line, name);
    line->setFont(font(QStringLiteral("times new roman"), pointSize));
    colour(line, QStringLiteral("#4d636d"), QStringLiteral("white"));
    line->setAlignment(Qt::AlignCenter);
    (new Span(line, Span::Edge::Bottom))->place();
    return line;
}

}  // namespace ui::look
