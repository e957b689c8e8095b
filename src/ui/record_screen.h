#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QWidget>

#include "records/table.h"
#include "ui/context.h"
#include "ui/record_form.h"
#include "ui/record_grid.h"
#include "ui/record_widgets.h"

namespace ui {

// A screen of records kept with a form (the category, product and user screens): the object that
// fills a record window, its form, and the handlers that every such screen has under the same names,
// which the form's buttons and grid are connected to. A screen builds its fields, buttons and grid,
// hands them to the form, and writes its own Save, Update and row pick.
class RecordScreen : public QObject {
    Q_OBJECT
  public:
    // Save and Update: the screen's own checks, statements and messages.
    virtual void add() = 0;
    virtual void update() = 0;
    // The form's Delete (see RecordForm::remove); once a row is deleted, Clear but for the reload,
    // which the delete has done.
    virtual void delete_();
    // The fields as Clear leaves them, every record listed again, and the Entry state.
    virtual void clear();
    // Lists every record into the grid.
    void show();
    // The focused row of the grid copied into the fields, when the grid is released over a row.
    virtual void get_data() = 0;

  protected:
    // Makes `window` a record window titled `title` (see look::recordWindow).
    RecordScreen(QWidget* window, const Context& context, const QString& title);

    // The grid, connected to get_data, and the table whose records it lists (the screen's own).
    void setGrid(RecordGrid* grid, const records::Table& table);
    // The form's buttons (see formButtons), connected to add, update, delete_ and clear, in the
    // state `initial`; `code` is the field that the Selected state locks (none: it stays editable).
    void setButtons(const FormButtons& buttons, QLineEdit* code, FormState initial);

    RecordForm m_form;
};

}  // namespace ui
