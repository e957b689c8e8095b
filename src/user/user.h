#pragma once

#include <QLineEdit>
#include <QWidget>

#include "ui/context.h"
#include "ui/record_screen.h"
#include "ui/string_var.h"
#include "user/user_store.h"

// The user screen: the people who may log in, with their hashed passwords, which it never shows.
class userClass : public ui::RecordScreen {
    Q_OBJECT
  public:
    userClass(QWidget* window, const ui::Context& context);

    void add() override;
    void update() override;
    void get_data() override;
    void search();

  private:
    user::User fields() const;

    ui::StringVar var_user_id;
    ui::StringVar var_name;
    ui::StringVar var_pass;
    ui::StringVar var_utype;
    ui::StringVar var_status;
    ui::StringVar var_email;
    ui::StringVar var_contact;
    ui::StringVar var_searchby;
    ui::StringVar var_searchtxt;
    // The fields a picked row fills with texts that may be longer than they show.
    QLineEdit* m_filled[4] = {};
    user::Store m_store;
};
