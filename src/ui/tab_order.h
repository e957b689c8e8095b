#pragma once

#include <QWidget>
#include <vector>

namespace ui {

// Tab goes from each of `widgets` to the next, Shift+Tab back.
void chainTabs(const std::vector<QWidget*>& widgets);

// The order of Tab through a record window, set once its screen is built (when the window is first
// shown): the form's fields in reading order (top to bottom, then left to right), the form's buttons,
// the search (what stands in the SearchFrame group or is named for the search: its choice, fields
// and buttons), then the grids. Hidden and disabled widgets are passed by, as Tab passes them.
void orderRecordTabsWhenShown(QWidget* window);

}  // namespace ui
