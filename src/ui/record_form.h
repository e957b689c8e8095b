#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/table.h"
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
// place it happens) and the writes after which it happens, their actions on their record table
// inside the guard with the boxes that end them, the Delete, the copy of a picked row into the form,
// and the search by a column of a fixed list. The screens keep their own messages; the checks and
// statements are their tables'. Boxes are owned by the screen's window.
class RecordForm {
  public:
    RecordForm(QWidget* window, const Context& context);
    RecordForm(const RecordForm&) = delete;
    RecordForm& operator=(const RecordForm&) = delete;

    // The grid and the table whose records it lists, which outlives the form.
    void setGrid(RecordGrid* grid, const records::Table& table);
    // The buttons that the states switch, and the code field that the selected state locks (none on
    // the user screen, whose User ID stays editable).
    void setButtons(const FormButtons& buttons, QLineEdit* code);
    void setState(FormState state);

    // Lists every record into the grid; on a failure the grid keeps its rows and the guard's box is
    // shown.
    void reload();

    // A writing action: runs inside the guard and returns true when it wrote. Then, the action's
    // connection let go, the grid is reloaded. True when it wrote.
    template <class Action>
    bool write(Action&& action) {
        bool wrote = false;
        guard(m_window, m_context.dialogs, [&] { wrote = action(); });
        if (wrote) reload();
        return wrote;
    }
    // A check that failed: the error box with `text`, and false, for the action ends there with
    // nothing written.
    bool refuse(const QString& text) const;
    // The end of a save or an update: the information box titled "Success" with `text`, and true.
    bool succeed(const QString& text) const;
    // The texts that end a save or an update by its table's outcome: `done` for Done, `duplicate` or
    // `notFound` for those outcomes where given, `otherwise` for every other outcome.
    struct OutcomeTexts {
        QString done;
        std::optional<QString> duplicate = std::nullopt;
        std::optional<QString> notFound = std::nullopt;
        QString otherwise;
    };
    // succeed with `done` when the outcome is Done, else refuse with the outcome's text; true when it
    // wrote.
    bool answer(records::Outcome outcome, const OutcomeTexts& texts) const;
    // A reading action of the screen: runs inside the guard.
    template <class Action>
    void read(Action&& action) {
        guard(m_window, m_context.dialogs, std::forward<Action>(action));
    }

    // The texts of a Delete: the key is empty, no row has it, the row is deleted.
    struct DeleteTexts {
        QString noKey;
        QString notFound;
        QString deleted;
    };
    // What the Delete deletes: the record of the grid's table whose key `key` holds, with its texts.
    void setDelete(const StringVar& key, const DeleteTexts& texts);
    // The Delete of a record screen, a writing action: `noKey` when the key is empty, `notFound` when
    // no record has it, then the question "Do you really want to delete?"; only Yes goes on: the
    // record is deleted and `deleted` is shown in a "Delete" box. True when it deleted; the grid is
    // then reloaded.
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
    // of the table whose column is LIKE "%", the text, "%" replace the grid's rows, or, when there
    // are none, "No record found" and the grid keeps its rows.
    void search(std::span<const SearchColumn> list, const StringVar& by, const StringVar& text);

  private:
    QWidget* m_window;
    Context m_context;
    RecordGrid* m_grid = nullptr;
    const records::Table* m_table = nullptr;
    FormButtons m_buttons;
    QLineEdit* m_code = nullptr;
    const StringVar* m_deleteKey = nullptr;
    DeleteTexts m_deleteTexts;
    std::vector<Cleared> m_cleared;
};

}  // namespace ui
