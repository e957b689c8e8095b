#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Which installed family draws a font that names a family the machine may lack.
namespace ui::look {

// The family text in `family` is drawn in: `family` itself when it is installed, else the first
// installed of `standIns`, else the family fontconfig matches for the name (the one the toolkit's
// own fallback would reach first). Each name is resolved once. A font made with the family already
// resolved draws the same glyphs, but the toolkit no longer sorts every installed font to find it.
QString installedFamily(const QString& family, const QStringList& standIns = {});

// `font` with its family resolved in the same way.
QFont withInstalledFamily(QFont font);

// Gives the application the same font with its family resolved, when the machine lacks that family
// (the toolkit's own default, "Sans Serif", is a name fontconfig gives to another family). Widgets
// that use the application's font, those made before included, draw the same glyphs.
void resolveApplicationFont();

}  // namespace ui::look
