#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

// The store information screen: edits the name, licence number and address of the stored stores.
class storeClass : public QObject {
    Q_OBJECT
  public:
    storeClass(QWidget* window, const ui::Context& context);

    void update();
    void clear();
    void search();
    void show();
    void get_data();

    // The address as the box shows it, line breaks between its lines and nothing after the last.
    QString address() const;

    QWidget* root;

    ui::StringVar var_searchtxt;
    ui::StringVar var_store_id;
    ui::StringVar var_name;
    ui::StringVar var_license;

    QLabel* lbl_search = nullptr;
    QLineEdit* txt_search = nullptr;
    QPushButton* btn_search = nullptr;
    QLabel* title = nullptr;
    QLabel* lbl_store_id = nullptr;
    QLineEdit* txt_store_id = nullptr;
    QLabel* lbl_name = nullptr;
    QLineEdit* txt_name = nullptr;
    QLabel* lbl_license = nullptr;
    QLineEdit* txt_license = nullptr;
    QLabel* lbl_desc = nullptr;
    QPlainTextEdit* txt_store_address = nullptr;
    QPushButton* btn_update = nullptr;
    QPushButton* btn_clear = nullptr;
    QFrame* emp_frame = nullptr;
    ui::RecordGrid* StoreTable = nullptr;

  private:
    ui::Context m_context;
    // The address of the picked row and the text the box showed for it: the box turns a carriage
    // return into a line break, so an address left unedited is stored back as it was read.
    QString m_pickedAddress;
    QString m_pickedShown;
};
