#pragma once

#include <QPixmap>
#include <QWidget>

#include "category/category_store.h"
#include "ui/context.h"
#include "ui/record_screen.h"
#include "ui/string_var.h"

// The category screen: code, name and status of each product category, kept in `category`.
class categoryClass : public ui::RecordScreen {
    Q_OBJECT
  public:
    categoryClass(QWidget* window, const ui::Context& context);

    void add() override;
    void update() override;
    // After the reload the code and the name are emptied; the status, the lock on the code field and
    // the buttons stay as they were.
    void delete_() override;
    // The code and the name emptied and the Entry state; the grid is not listed again.
    void clear() override;
    void get_data() override;

  private:
    category::Category fields() const;

    ui::StringVar var_cat_id;
    ui::StringVar var_name;
    ui::StringVar var_status;
    // The three pictures, read and scaled once and held while the screen lives.
    QPixmap im1, im2, im3;
    category::Store m_store;
};
