#pragma once

#include <QWidget>
#include <functional>

namespace ui {

// While one lives the program is in the middle of something a box must not interrupt: an action
// in the guard (which may hold a transaction), a wait on the engine, a box of its own. Scopes nest.
class Busy {
  public:
    Busy();
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

    static bool now();
};

// A box that comes from outside any action (a print job's failure, known later): `show` runs at once
// when nothing is busy, else once the last Busy has ended, in the order they came; not at all when
// `owner` is gone by then.
void whenFree(QWidget* owner, std::function<void()> show);

}  // namespace ui
