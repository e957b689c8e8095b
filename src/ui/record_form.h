#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/connection.h"
#include "ui/context.h"
#include "ui/guard.h"
#include "ui/record_grid.h"
#include "ui/record_widgets.h"
#include "ui/search_column.h"
#include "ui/string_var.h"

namespace ui {

// The states of a record form:
//  - Opened: every button enabled and the code field editable (the product screen until its first
//    Clear or pick);
//  - Entry: Save enabled, Update and Delete disabled, the code field editable;
//  - Selected, after a row is picked: Save disabled, Update and Delete enabled, the code field locked.
// Clear is enabled in every state.
enum class FormState { Opened, Entry, Selected };

// What the record screens do alike: the states of their form, the reload of their grid (the one
// place it happens) and the writes after which it happens, their actions on a connection of their
// own inside the guard with the boxes that end them, the Delete, the copy of a picked row into the
// form, and the search by a column of a fixed list. The screens keep their own checks, statements
// and messages. Boxes are owned by the screen's window.
class RecordForm {
  public:
    RecordForm(QWidget* window, const Context& context);
    RecordForm(const RecordForm&) = delete;
    RecordForm& operator=(const RecordForm&) = delete;

    // The grid and the statement that lists every record into it.
    void setGrid(RecordGrid* grid, const db::Sql& listStatement);
    // The buttons that the states switch, and the code field that the selected state locks (none on
    // the user screen, whose User ID stays editable).
    void setButtons(const FormButtons& buttons, QLineEdit* code);
    void setState(FormState state);

    // Lists every record into the grid on a connection of its own; on a failure the grid keeps its
    // rows and the guard's box is shown.
    void reload();

    // A writing action: runs on a connection of its own inside the guard and returns true when it
    // wrote. Then, the action's connection let go, the grid is reloaded. True when it wrote.
    template <class Action>
    bool write(Action&& action) {
        bool wrote = false;
        connectedAction(m_window, m_context, [&](db::Connection& connection) { wrote = action(connection); });
        if (wrote) reload();
        return wrote;
    }
    // A check that failed: the error box with `text`, and false, for the action ends there with
    // nothing written.
    bool refuse(const QString& text) const;
    // The end of a save or an update: the information box titled "Success" with `text`, and true.
    bool succeed(const QString& text) const;
    // A reading action of the screen: runs on a connection of its own inside the guard.
    template <class Action>
    void read(Action&& action) {
        connectedAction(m_window, m_context, std::forward<Action>(action));
    }

    // The texts of a Delete: the key is empty, no row has it, the row is deleted.
    struct DeleteTexts {
        QString noKey;
        QString notFound;
        QString deleted;
    };
    // What the Delete deletes: the row whose key `key` holds, found by `findStatement` and deleted
    // by `deleteStatement`, with its texts.
    void setDelete(const StringVar& key, const db::Sql& findStatement, const db::Sql& deleteStatement,
                   const DeleteTexts& texts);
    // The Delete of a record screen, a writing action: `noKey` when the key is empty, `notFound` when
    // the find statement finds no row with it, then the question "Do you really want to delete?";
    // only Yes goes on: the delete statement deletes the row and `deleted` is shown in a "Delete" box.
    // True when it deleted; the grid is then reloaded.
    bool remove();

    // A field with the value that Clear leaves in it.
    struct Cleared {
        StringVar* field;
        QString value = QString();
    };
    // The fields that Clear sets back, in order.
    void setCleared(std::vector<Cleared> fields);
    // Each field set back to the value Clear leaves in it.
    void resetFields();

    // Row selection: the focused row's cells go into `cells` in order (a null entry passes its cell
    // over) as the values read, so a field left as shown writes back the same bytes; the row's values
    // come back. When no row has the focus nothing changes and nothing comes back.
    std::optional<std::vector<std::string>> copyFocusedRow(std::initializer_list<StringVar*> cells) const;

    // The search of the product and user screens: the column named by `by` in `list`, else "Select
    // Search by option"; a non-empty `text`, else "Search input should be required"; then the rows
    // of `statement(column)` whose column is LIKE "%", the text, "%" replace the grid's rows, or,
    // when there are none, "No record found" and the grid keeps its rows.
    void search(std::span<const SearchColumn> list, const StringVar& by, const StringVar& text,
                const std::function<db::Sql(std::string_view column)>& statement);

  private:
    QWidget* m_window;
    Context m_context;
    RecordGrid* m_grid = nullptr;
    db::Sql m_listStatement;
    FormButtons m_buttons;
    QLineEdit* m_code = nullptr;
    const StringVar* m_deleteKey = nullptr;
    db::Sql m_findStatement;
    db::Sql m_deleteStatement;
    DeleteTexts m_deleteTexts;
    std::vector<Cleared> m_cleared;
};

}  // namespace ui
