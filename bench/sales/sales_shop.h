#pragma once

#include <QObject>
#include <stdexcept>
#include <string>

#include "support/bench_support.h"

namespace bench {

// One working directory whose pos.db holds POS_BENCH_LINES generated bill lines (days of 3000
// lines, ten items, three lines to a bill) for the whole run; it is removed when the program ends.
WorkDir& salesShop();

// A part of a window found by its objectName.
template <class T>
T* named(QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return found;
}

}  // namespace bench
