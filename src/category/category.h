#pragma once

#include <QObject>
#include <QPixmap>
#include <QWidget>

#include "ui/context.h"
#include "ui/record_form.h"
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

  private:
    ui::RecordForm m_form;
    ui::StringVar var_cat_id;
    ui::StringVar var_name;
    ui::StringVar var_status;
    // The three pictures, read and scaled once and held while the screen lives.
    QPixmap im1, im2, im3;
};
