#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <span>
#include <vector>

#include "ui/look.h"
#include "ui/packed_grid.h"
#include "ui/record_grid.h"
#include "ui/search_column.h"
#include "ui/string_var.h"

// Builders of the parts that the record screens share, in the record-screen look.
namespace ui {

// Save, Update, Delete and Clear of a record form.
struct FormButtons {
    QPushButton* save = nullptr;
    QPushButton* update = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* clear = nullptr;
};

// The four form buttons in one row at `y`, each `w` x `h`, their left edges at `x`; named btn_add,
// btn_update, btn_delete and btn_clear.
FormButtons formButtons(QWidget* parent, std::array<int, 4> x, int y, int w, int h);

// A record grid filling a frame with a ridge border of 3 pixels, inside that border; the frame and
// the grid get their system names.
RecordGrid* framedGrid(QWidget* parent, const char* frameName, look::Geometry place, const char* gridName,
                       std::vector<Column> columns);
// The same for the grid of millions of lines.
PackedGrid* framedPackedGrid(QWidget* parent, const char* frameName, look::Geometry place,
                             const char* gridName, std::vector<Column> columns);

// The search group: a frame named SearchFrame with its caption set in its ridge border of 2 pixels,
// white, the caption in the record font at 12 bold.
QGroupBox* searchGroup(QWidget* parent, const QString& caption, look::Geometry place);
// Where the row of widgets in a search group stands: places inside count from below the caption.
int searchRowTop(const QGroupBox* group);

// The values of a search choice box: "Select", then the text of each entry of the list.
QStringList searchChoices(std::span<const SearchColumn> list);

// The same entries for a box that shows them translated (look::choice with entries): the variable
// holds "Select" or the entry's `choice`, and the box shows the word. "Select" is translated in the
// context "RecordForm", each entry's `choice` in the context "SearchColumn", where a screen marks its
// list with QT_TRANSLATE_NOOP("SearchColumn", ...).
QList<Choice> searchEntries(std::span<const SearchColumn> list);

// The search row of the product and user screens in `group`: the read-only choice `cmb_search`
// bound to `by`, the field `txt_search` bound to `text`, both named by the group's caption, and the
// Search button `btn_search`, which is returned. The choice shows `searchEntries(list)`; `by` holds
// the stored text, so searchColumn(list, by.str()) finds the column in every language.
QPushButton* searchRow(QGroupBox* group, std::span<const SearchColumn> list, StringVar& by, StringVar& text);

}  // namespace ui
