#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <string>

#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

namespace db {
class Connection;
}

// The product screen: the products the cashier sells, kept in `product`, each filed under the code
// of a category picked by name.
class productClass : public QObject {
    Q_OBJECT
  public:
    productClass(QWidget* window, const ui::Context& context);

    void fetch_cat_sup();
    void add();
    void update();
    void delete_();
    void clear();
    void show();
    void search();
    void get_data();

    QWidget* root;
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
    // The Category choice's values, read once while the screen is built.
    QStringList cat_list;

    QFrame* product_Frame = nullptr;
    QComboBox* cmb_cat = nullptr;
    QLineEdit* txt_code = nullptr;
    QLineEdit* txt_name = nullptr;
    QLineEdit* txt_price = nullptr;
    QLineEdit* txt_qty = nullptr;
    QLineEdit* txt_tax = nullptr;
    QComboBox* cmb_status = nullptr;
    QPushButton* btn_add = nullptr;
    QPushButton* btn_update = nullptr;
    QPushButton* btn_delete = nullptr;
    QPushButton* btn_clear = nullptr;
    QGroupBox* SearchFrame = nullptr;
    QComboBox* cmb_search = nullptr;
    QLineEdit* txt_search = nullptr;
    QPushButton* btn_search = nullptr;
    QFrame* p_frame = nullptr;
    ui::RecordGrid* product_table = nullptr;

  private:
    void buildForm();
    void buildSearch();
    // The code of the first category with the chosen name; a name no category has ends the
    // action with a failure.
    std::string categoryCode(db::Connection& connection) const;
    void setEntryState();

    ui::Context m_context;
};
