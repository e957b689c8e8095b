#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <string>

#include "store/store_table.h"
#include "ui/context.h"
#include "ui/record_form.h"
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

  private:
    // The address as the box shows it, line breaks between its lines and nothing after the last.
    QString address() const;

    store::Store m_store;
    ui::RecordForm m_form;
    ui::StringVar var_searchtxt;
    ui::StringVar var_store_id;
    ui::StringVar var_name;
    ui::StringVar var_license;
    // The fields a picked row fills with texts that may be longer than they show.
    QLineEdit* m_filled[3] = {};
    QPlainTextEdit* txt_store_address = nullptr;
    ui::RecordGrid* StoreTable = nullptr;
    // The address of the picked row, its bytes as read, and the text the box showed for it: the box
    // turns a carriage return into a line break and shows bytes that are not UTF-8 as U+FFFD, so an
    // address left unedited is stored back as it was read.
    std::string m_pickedAddress;
    QString m_pickedShown;
};
