#pragma once

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/string_var.h"

// The look of the screens: fonts, colours and borders as named styles, and the builders that make a
// widget in a style at its place.
//
// Colours are set through palettes, never with style sheets: a style sheet costs milliseconds at
// start-up and changes how every widget under it is drawn. The exception is a border that a palette
// cannot draw (a caption set in a ridge border, a raised border that sinks when pressed, a ridge shaded
// from its frame's colour, scroll bars in a box's colour); the builder that draws it says so.
namespace ui::look {

// A font by its family, point size and weight.
struct Font {
    const char* family = nullptr;
    int pointSize = 0;
    bool bold = false;
};

// The font made for a widget. The display fonts the screens name have stand-ins where the machine
// lacks them: without these, fontconfig falls back to a wide sans-serif face and texts are cut off.
QFont font(const Font& font);

// Room around a text: `x` pixels left and right, `y` above and below, inside a border of `border`
// pixels.
struct Padding {
    int x = 0;
    int y = 0;
    int border = 0;
};

// How a builder draws its widget. A null colour keeps the colour the widget would have had.
struct Style {
    Font font{};
    // The widget's background and text colours (its window, base and button colours alike). A button
    // given a background is drawn flat in exactly that colour in every state (pressed and hovered
    // alike); disabled, it keeps its colour and its text is half-way to the background.
    const char* background = nullptr;
    const char* text = nullptr;
    // The toolkit's own background painted behind the widget, not that of the frame it stands in.
    bool toolkitBackground = false;
    // Where a label's, field's or choice's text stands in it; none keeps the toolkit's.
    Qt::Alignment alignment = {};
    // A label: pixels around its text.
    int margin = 0;
    // A button sized by its text: the room around the text; with `chars`, it is that many characters
    // wide, but never narrower than its text. A label with a border has a ridge border that wide.
    Padding padding{};
    int chars = 0;
    // A flat button framed by a one-pixel edge in its colour darkened, so that it stays visible on a
    // frame of its own colour.
    bool edge = true;
    // The hand cursor over the widget.
    bool hand = false;
    // A button with a raised border three pixels wide that sinks while it is pressed, on its
    // background: drawn from a style sheet, as a palette cannot draw such a border.
    bool raisedBorder = false;
};

// Where a builder puts a widget in its parent. A zero width or height is the widget's own: a label as
// large as its text, a field or a choice as high as its font needs, a button as its text and padding.
struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// ---- The record screens' look -----------------------------------------------------------------------

inline constexpr Font kRecordFont{"goudy old style", 15};
// A caption on white.
inline constexpr Style kRecordLabel{.font = kRecordFont, .background = "white"};
// The same in the smaller size of a line of totals.
inline constexpr Style kRecordSmallLabel{.font = {"goudy old style", 12}, .background = "white"};
// A field on light yellow.
inline constexpr Style kRecordEntry{.font = kRecordFont, .background = "lightyellow"};
// A read-only choice with its text centred.
inline constexpr Style kRecordChoice{.font = kRecordFont, .alignment = Qt::AlignCenter};
// White on the title-bar colour.
inline constexpr Style kTitleBar{.font = kRecordFont, .background = "#0f4d7d", .text = "white"};
// The same, larger and bold.
inline constexpr Style kLargeTitleBar{
    .font = {"goudy old style", 20, true}, .background = "#0f4d7d", .text = "white"};
// The form's buttons: white text on the colour of the action, with the hand cursor.
inline constexpr Style kSaveButton{
    .font = kRecordFont, .background = "#2196f3", .text = "white", .hand = true};
inline constexpr Style kUpdateButton{
    .font = kRecordFont, .background = "#4caf50", .text = "white", .hand = true};
inline constexpr Style kSearchButton = kUpdateButton;
inline constexpr Style kDeleteButton{
    .font = kRecordFont, .background = "#f44336", .text = "white", .hand = true};
inline constexpr Style kClearButton{
    .font = kRecordFont, .background = "#607d8b", .text = "white", .hand = true};

// ---- Windows ----------------------------------------------------------------------------------------

// A top-level window of the given inner size whose frame's top-left corner is at (x, y).
void place(QWidget* window, int x, int y, int width, int height);

// A record window: 1040x500 at (220, 130), white, titled, takes the keyboard focus when shown.
void recordWindow(QWidget* window, const QString& title);

// Paints only the widget's background (its window colour): fields and buttons inside keep their own.
void fill(QWidget* widget, const QString& background);

// ---- Builders ---------------------------------------------------------------------------------------
// Each makes a widget in `parent`, named `name` (which may be null), in a style, at its place.

QLabel* label(QWidget* parent, const char* name, const QString& text, const Style& style, Geometry at);
// A field bound to its variable; `accessibleName` is its label.
QLineEdit* entry(QWidget* parent, const char* name, const QString& accessibleName, ui::StringVar& var,
                 const Style& style, Geometry at);
// A read-only choice box bound to its variable. It opens its list from a press anywhere on it (its
// text, frame or arrow) and, when it has the focus, from Space, Alt+Down and F4; the value picked
// becomes its text.
QComboBox* choice(QWidget* parent, const char* name, const QString& accessibleName, const QStringList& values,
                  ui::StringVar& var, const Style& style, Geometry at);
// The same for a fixed choice whose words are translated: it shows each entry's word and the variable
// holds the entry's stored value (see StringVar::bind).
QComboBox* choice(QWidget* parent, const char* name, const QString& accessibleName,
                  const QList<ui::Choice>& entries, ui::StringVar& var, const Style& style, Geometry at);
// A box of several lines of text; `accessibleName` is its label. Its background, its scroll bars
// included, comes from a style sheet: a palette does not colour scroll bars.
QPlainTextEdit* textBox(QWidget* parent, const char* name, const QString& accessibleName, const Style& style,
                        Geometry at);
// A button; one given both a width and a height whose text does not fit it (a longer translation)
// gets a smaller point size of its font instead of a cut text.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const Style& style, Geometry at);
// A frame with a ridge border `border` pixels wide; its background is only its own (`fill`).
QFrame* ridgeFrame(QWidget* parent, const char* name, int border, const QString& background, Geometry at);
// The same with its ridge, and the outlines of the fields and boxes in it, shaded from its background:
// drawn from a style sheet, as a palette shades them from the toolkit's grey.
QFrame* shadedFrame(QWidget* parent, const char* name, int border, const QString& background, Geometry at);
// A 300x200 picture in a raised border of 2 pixels at (at.x, at.y); the label keeps its place even
// when `image` is empty (a picture that could not be read).
QLabel* picture(QWidget* parent, const char* name, const QPixmap& image, Geometry at);

// A point inside a frame, counted from the inner edge of its border, for a widget `width` wide.
Geometry inside(const QFrame* frame, int x, int y, int width = 0);

// Shows each character of a password field as "*".
void starMask(QLineEdit* field);

// Width in pixels of a field `chars` characters wide in `font`, counted in the font's "0".
int charsWide(const Font& font, int chars);

// ---- The top and bottom of the cashier screen and the dashboard ----------------------------------------

// The banner (the icon left of the title, white on navy, the window's width, 70 high), the yellow
// Logout button over it, and the clock line below it holding `placeholder` until its first tick. The
// banner and the clock line keep the window's width when it is resized.
QLabel* banner(QWidget* window, const char* name, const QPixmap& icon, const QString& title);
QPushButton* logoutButton(QWidget* window);
QLabel* clockLine(QWidget* window, const QString& placeholder);
// The footer: white on grey, centred, across the window's width on its bottom edge, where it stays
// when the window is resized.
QLabel* footer(QWidget* window, const char* name, const QString& text, int pointSize);

}  // namespace ui::look
