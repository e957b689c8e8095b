#pragma once

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/catch_all.h"
#include "ui/context.h"

// The administrator's dashboard, built in the top-level window it is given: banner, clock line,
// the menu that opens the record screens, three pictures and a footer. It reads no table itself.
class Kestrova : public QObject {
    Q_OBJECT
  public:
    // Throws when one of the dashboard's images cannot be read; the banner icon is read before any
    // widget is created.
    Kestrova(QWidget* window, const ui::Context& context);

    // Menu commands: each opens one more record window, a child of the dashboard's window.
    void store();
    void category();
    void product();
    void sales();
    void user();
    void exit();    // "Exit": closes the dashboard as Logout does
    void cashup();  // "Cash Up", below "Exit"
    void logout();

    // Writes the clock line and runs again 200 ms later; a failure stops it.
    void update_content();

    // Builds `Screen` in a new record window; the window is shown however building ends, and a
    // failure while building goes to standard error (the menu has no guard).
    template <class Screen>
    void openScreen(const char* action) {
        auto* window = new QWidget(root, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        new_win = window;
        platform::unguarded(action, [&] { new_obj = new Screen(window, m_context); });
        window->show();
    }

    // The window opened by the latest menu button and the record screen built in it; every record
    // window opened earlier stays open with its own screen.
    QPointer<QWidget> new_win;
    QPointer<QObject> new_obj;

  private:
    void buildMenu(QFrame* LeftMenu);

    QWidget* root;
    ui::Context m_context;
    // The clock line, which `update_content` writes; the other widgets are found by their objectName.
    QLabel* lbl_clock = nullptr;
};
