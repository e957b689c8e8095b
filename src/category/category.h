#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

// The category screen: code, name and status of each product category, kept in `category`.
class categoryClass : public QObject {
    Q_OBJECT
  public:
    categoryClass(QWidget* window, const ui::Context& context);

    void add();
    void update();
    void delete_();
    void clear();
    void show();
    void get_data();

    QWidget* root;
    ui::StringVar var_cat_id;
    ui::StringVar var_name;
    ui::StringVar var_status;

    QLineEdit* txt_cat_code = nullptr;
    QLineEdit* txt_name = nullptr;
    QComboBox* cmb_status = nullptr;
    QPushButton* btn_add = nullptr;
    QPushButton* btn_update = nullptr;
    QPushButton* btn_delete = nullptr;
    QPushButton* btn_clear = nullptr;
    QFrame* cat_frame = nullptr;
    ui::RecordGrid* category_table = nullptr;
    QLabel* lbl_im1 = nullptr;
    QLabel* lbl_im2 = nullptr;
    QLabel* lbl_im3 = nullptr;
    QPixmap im1, im2, im3;

  private:
    // Entry state (false) or selected state (true) of the form.
    void setSelected(bool selected);

    ui::Context m_context;
};
