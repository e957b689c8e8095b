#pragma once

#include <QCoreApplication>

namespace ui {

// Makes every top-level window the program opens the active one once it is shown (a window of the
// kind Qt::Window, not a box or a pop-up), so that its shortcuts work at the first key press whether
// or not a window manager gives it the input focus, as on a kiosk's bare X server. The activation is
// posted, so it comes after whatever the platform does when the window is mapped. Installed once on
// the application, by main and by the tests' main.
void activateWindowsWhenShown(QCoreApplication& application);

}  // namespace ui
