#pragma once

#include <QString>
#include <QStringList>

// Which installed family draws a font that names a family the machine may lack.
namespace ui::look {

// The family text in `family` is drawn in: `family` itself when it is installed, else the first
// installed of `standIns`, else the family fontconfig matches for the name (the one the toolkit's
// own fallback would reach first). Each name is resolved once. A font made with the family already
// resolved draws the same glyphs, but the toolkit no longer sorts every installed font to find it.
QString installedFamily(const QString& family, const QStringList& standIns = {});

// Reads fontconfig's configuration and caches, once a process: a call while another thread does it
// waits for that one. fontconfig started by two threads at once would read everything twice, each
// thread for itself. It uses nothing of the C++ run-time's, so it may run before main.
void startFontconfig();

}  // namespace ui::look
