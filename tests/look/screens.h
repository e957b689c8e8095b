#pragma once

#include <QPointer>
#include <QWidget>
#include <ostream>

#include "support/workdir.h"
#include "ui/context.h"

// The program's screens, each built and shown in a top-level window of its own over a temporary pos.db
// that holds the active categories "Drinks" and "Snacks" (and, for the cash-up, a payment of a second till;
// for the refund window, a bill of "Tea" and "Cake" found, its "Tea" refunded).
namespace look_test {

enum class Screen { Login, Cashier, Dashboard, Category, Product, User, Store, Sales, CashUp, Refund };

const char* name(Screen screen);
inline std::ostream& operator<<(std::ostream& out, Screen screen) { return out << name(screen); }

class ScreenWindow {
  public:
    explicit ScreenWindow(Screen screen);
    ~ScreenWindow();
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    QWidget* window() const { return m_window.data(); }

  private:
    support::WorkDir m_dir;
    ui::ScriptedContext m_seams;
    QPointer<QWidget> m_window;
};

}  // namespace look_test
