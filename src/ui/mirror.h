#pragma once

#include <QObject>

namespace ui::look {

// Mirrors every window of the application for a language read from right to left: a widget that a
// screen places x pixels from the left edge of its parent stands x pixels from the right edge, its
// room inside (contents margins) swapped side for side. It watches the whole application, so every
// screen is mirrored in this one place, whatever builder placed its widgets:
// - a window is mirrored when it is shown, and again each time it or a frame in it is resized, so a
//   widget keeps its distance from the right edge;
// - a widget that a screen places or resizes later (a panel of buttons filled when a category is
//   picked) is mirrored as it moves; its place is kept as the screen gave it, counted from the left.
// The children that Qt itself arranges (in a layout, inside a scroll area, a choice box, a field or a
// button) are left to the toolkit's own right-to-left handling, as are the contents of views.
// A move that puts a widget exactly where its mirror already stands is taken as the mirror's own.
class Mirror : public QObject {
  public:
    explicit Mirror(QObject* parent = nullptr);
    ~Mirror() override;
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ui::look
