#pragma once

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "db/unguarded.h"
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
    void exit();  // "Exit": closes the dashboard as Logout does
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
        db::unguarded(action, [&] { new_obj = new Screen(window, m_context); });
        window->show();
    }

    QWidget* root;
    QPixmap icon_title;
    QPixmap MenuLogo;
    QPixmap im1, im2, im3;

    QLabel* lbl_title = nullptr;  // the banner
    QPushButton* btn_logout = nullptr;
    QLabel* lbl_clock = nullptr;
    QFrame* LeftMenu = nullptr;
    QLabel* lbl_menu_logo = nullptr;
    QPushButton* btn_store = nullptr;
    QPushButton* btn_category = nullptr;
    QPushButton* btn_product = nullptr;
    QPushButton* btn_sales = nullptr;
    QPushButton* btn_user = nullptr;
    QPushButton* btn_exit = nullptr;
    QLabel* lbl_im1 = nullptr;
    QLabel* lbl_im2 = nullptr;
    QLabel* lbl_im3 = nullptr;
    QLabel* lbl_footer = nullptr;

    QPointer<QWidget> new_win;
    QPointer<QObject> new_obj;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A screen still being built elsewhere: its command says so on standard error.
    void buildMenu();
    void fitToWindow();

    ui::Context m_context;
};
