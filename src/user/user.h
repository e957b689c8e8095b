#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QWidget>

#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace db {
class Query;
}

// The user screen: the people who may log in, with their hashed passwords, which it never shows.
class userClass : public QObject {
    Q_OBJECT
  public:
    userClass(QWidget* window, const ui::Context& context);

    void add();
    void update();
    void delete_();
    void clear();
    void show();
    void get_data();
    void search();

    QWidget* root;

    ui::StringVar var_user_id;
    ui::StringVar var_name;
    ui::StringVar var_pass;
    ui::StringVar var_utype;
    ui::StringVar var_status;
    ui::StringVar var_email;
    ui::StringVar var_contact;
    ui::StringVar var_searchby;
    ui::StringVar var_searchtxt;

    QGroupBox* SearchFrame = nullptr;
    QComboBox* cmb_search = nullptr;
    QLineEdit* txt_search = nullptr;
    QPushButton* btn_search = nullptr;
    QLabel* title = nullptr;
    QLabel* lbl_userid = nullptr;
    QLineEdit* txt_userid = nullptr;
    QLabel* lbl_name = nullptr;
    QLineEdit* txt_name = nullptr;
    QLabel* lbl_pass = nullptr;
    QLineEdit* txt_pass = nullptr;
    QLabel* lbl_utype = nullptr;
    QComboBox* cmb_utype = nullptr;
    QLabel* lbl_status = nullptr;
    QComboBox* cmb_status = nullptr;
    QLabel* lbl_email = nullptr;
    QLineEdit* txt_email = nullptr;
    QLabel* lbl_contact = nullptr;
    QLineEdit* txt_contact = nullptr;
    QPushButton* btn_add = nullptr;
    QPushButton* btn_update = nullptr;
    QPushButton* btn_delete = nullptr;
    QPushButton* btn_clear = nullptr;
    QFrame* emp_frame = nullptr;
    ui::RecordGrid* UserTable = nullptr;

  private:
    enum class FormState { Entry, Selected };
    void setState(FormState state);
    // Grid rows of a query over all columns of `user`, the Password cells masked.
    ui::TextTable maskedRows(db::Query& query) const;

    ui::Context m_context;
};
