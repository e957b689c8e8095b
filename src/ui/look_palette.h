#pragma once

#include <QColor>
#include <QWidget>

#include "ui/look.h"

// How the builders colour a widget, through its palette (see look.h for why not style sheets).
namespace ui::look {

// The style's colours: its background as the window, base and button colours (and the background
// filled), its text colour as the window text, text and button text; the toolkit's window colour
// behind it when the style asks for that.
void paintColours(QWidget* widget, const Style& style);

// Only the window colour, filled.
void fillWith(QWidget* widget, const QColor& background);

}  // namespace ui::look
