#pragma once

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/string_var.h"

// The shared look of the record screens and small helpers for absolute placement.
namespace ui::look {

inline const QString kSave = QStringLiteral("#2196f3");
inline const QString kUpdate = QStringLiteral("#4caf50");  // also Search
inline const QString kDelete = QStringLiteral("#f44336");
inline const QString kClear = QStringLiteral("#607d8b");
inline const QString kTitleBar = QStringLiteral("#0f4d7d");
inline const QString kEntry = QStringLiteral("lightyellow");

QFont font(const QString& family, int pointSize, bool bold = false);
// "goudy old style" at the given size, the record screens' font.
QFont recordFont(int pointSize = 15, bool bold = false);

// Background and text colours through a style sheet on the widget itself.
void colour(QWidget* widget, const QString& background, const QString& text = QString());

// A top-level window of the given inner size whose frame's top-left corner is at (x, y).
void place(QWidget* window, int x, int y, int width, int height);

// A record window: 1040x500 at (220, 130), white, titled, takes the keyboard focus when shown.
void recordWindow(QWidget* window, const QString& title);

// Record-screen widgets: a label on white, a light-yellow entry field, a coloured button with white
// text and the hand cursor, all in the record font. Entry fields get `accessibleName` (their label).
QLabel* label(QWidget* parent, const QString& text, int x, int y, int pointSize = 15);
QLineEdit* entry(QWidget* parent, const QString& accessibleName, int x, int y, int width);
QPushButton* button(QWidget* parent, const QString& text, const QString& background, int x, int y, int w,
                    int h);
// The same with the system's widget name as objectName; `field` also binds the entry to its
// variable, and `choice` makes a read-only choice box with its text centred, bound to its variable.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text, int x, int y);
QLineEdit* field(QWidget* parent, const char* name, const QString& accessibleName, ui::StringVar& var, int x,
                 int y, int width);
QPushButton* namedButton(QWidget* parent, const char* name, const QString& text, const QString& background,
                         int x, int y, int w, int h);
QComboBox* choice(QWidget* parent, const char* name, const QString& accessibleName, const QStringList& values,
                  ui::StringVar& var, int x, int y, int width);

// A title bar label: white text on the title-bar colour.
QLabel* titleBar(QWidget* parent, const QString& text, int x, int y, int w, int h, int pointSize = 15);

// Frame borders as the screens describe them.
void ridge(QFrame* frame, int width);
void raised(QFrame* frame, int width);

// The top of the cashier screen and the dashboard: the banner (the icon left of the title, white on
// navy, the window's width, 70 high), the yellow Logout button over it, and the clock line below
// it holding `placeholder` until its first tick.
QLabel* banner(QWidget* window, const char* name, const QPixmap& icon, const QString& title);
QPushButton* logoutButton(QWidget* window);
QLabel* clockLine(QWidget* window, const QString& placeholder);

// A 300x200 picture in a raised border of 2 pixels; the label keeps its place even when `image` is
// empty (a picture that could not be read).
QLabel* picture(QWidget* parent, const char* name, const QPixmap& image, int x, int y);

// Shows each character of a password field as "*".
void starMask(QLineEdit* field);

// Width in pixels of a field `chars` characters wide, counted in the font's "0".
int charsWide(const QWidget* widget, int chars);

// ---- Screens with a look of their own: the cashier screen, the login window, the dashboard -------------

// A font with the background and text colours a screen gives a widget; an empty colour keeps the
// colour the widget would have had.
struct Style {
    QFont font;
    QString background{};
    QString text{};
};

// Paints only the widget's background (its window colour): fields and buttons inside keep their own.
void fill(QWidget* widget, const QString& background);
// The toolkit's own background painted, not that of the frame the widget stands in.
void toolkitColours(QWidget* widget);

// A frame with a ridge border `border` pixels wide.
QFrame* ridgeFrame(QWidget* parent, const char* name, int border, const QRect& geometry);
// A point inside a frame, counted from the inner edge of its border.
QPoint inside(const QFrame* frame, int x, int y);

// A label as large as its text with `margin` pixels around it; `name` may be null.
QLabel* label(QWidget* parent, const char* name, const QString& text, const Style& style, QPoint at,
              int margin = 0);
// An entry field `width` pixels wide and as high as its font needs.
QLineEdit* entry(QWidget* parent, const char* name, const QString& accessibleName, const Style& style,
                 QPoint at, int width);
// A read-only choice box bound to its variable, its text aligned as given.
QComboBox* choice(QWidget* parent, const char* name, const QString& accessibleName, const QStringList& values,
                  ui::StringVar& var, const QFont& font, Qt::Alignment alignment, QPoint at, int width);

// Room around a button's text: `x` pixels left and right, `y` above and below, inside a border of
// `border` pixels.
struct Padding {
    int x;
    int y;
    int border;
};
// A button as large as its text and padding. With `chars`, it is that many characters wide, but
// never narrower than its text.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QFont& font, QPoint at,
                    Padding padding, int chars = 0);
// A button with the hand cursor, painted flat in the style's colours, the same when pressed.
QPushButton* flatButton(QWidget* parent, const char* name, const QString& text, const Style& style,
                        const QRect& geometry);

// Width in pixels of a field `chars` characters wide in `font`, as `charsWide` counts it.
int charsWide(const QFont& font, int chars);

// Keeps `widget` across its window's width, at its own place and height, when the window is resized.
void spanWidth(QWidget* widget);
// The footer: white on grey, centred, across the window's width on its bottom edge, where it stays
// when the window is resized.
QLabel* footer(QWidget* window, const char* name, const QString& text, int pointSize);

}  // namespace ui::look
