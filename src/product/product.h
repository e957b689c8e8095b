#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

#include "product/product_store.h"
#include "ui/context.h"
#include "ui/record_screen.h"
#include "ui/string_var.h"

// The product screen: the products the cashier sells, kept in `product`, each filed under the code
// of a category picked by name.
class productClass : public ui::RecordScreen {
    Q_OBJECT
    // The Category choice's values, read once while the screen is built.
    Q_PROPERTY(QStringList cat_list MEMBER cat_list CONSTANT)
  public:
    productClass(QWidget* window, const ui::Context& context);

    void fetch_cat_sup();
    void add() override;
    void update() override;
    void search();
    void get_data() override;

  private:
    void buildForm(QWidget* window);
    void buildSearch(QWidget* window);
    // The Category choice's entries: cat_list's values, stored as they are.
    QList<ui::Choice> categoryChoices() const;
    product::Product fields() const;
    ui::StringVar var_cat;
    ui::StringVar var_code;
    ui::StringVar var_name;
    ui::StringVar var_price;
    ui::StringVar var_qty;
    ui::StringVar var_tax;
    ui::StringVar var_status;
    ui::StringVar var_pid;
    ui::StringVar var_searchby;
    ui::StringVar var_searchtxt;
    QStringList cat_list;
    product::Store m_store;
};
