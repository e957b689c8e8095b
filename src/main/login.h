#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>

#include "ui/context.h"
#include "ui/string_var.h"

// The login window, which is the program's main window for the whole run. A successful login opens
// the cashier screen or the administrator's dashboard in a new top-level window, a child of this one.
class Login_System : public QObject {
    Q_OBJECT
  public:
    // Builds the login window in `root` and binds Return on it to the employee login. Throws when
    // the login picture cannot be read.
    Login_System(QWidget* root, const ui::Context& context);

    void login();        // "Log In as Employee" and Return
    void login_admin();  // "Admin"

    // Openers of the two screens.
    void posClass();
    void dashboard();

    // The window opened by the latest successful login and the screen built in it; an earlier
    // window stays open with its own screen.
    QPointer<QWidget> new_win;
    QPointer<QObject> new_obj;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Way { Employee, Admin };
    void signIn(Way way);
    QWidget* openWindow();
    // The context of a screen opened by the latest login: it names that login's user.
    ui::Context signedInContext() const;

    QWidget* root;
    ui::Context m_context;
    std::string m_signedIn;  // the user ID of the latest successful login
    bool m_signedInAdministrator = false;
    // The two fields' variables, found by their objectName ("employee_id", "password").
    ui::StringVar employee_id;
    ui::StringVar password;
};
