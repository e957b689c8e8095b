#pragma once

#include <QLabel>
#include <QObject>
#include <QWidget>
#include <cstddef>

#include "sales/sheet_export.h"
#include "ui/context.h"
#include "ui/record_grid.h"
#include "ui/string_var.h"

// The sales report: the saved bill lines, searched by date and item name with their quantity and
// amount totals, and exported to an .xlsx workbook.
class salesClass : public QObject {
    Q_OBJECT
  public:
    salesClass(QWidget* window, const ui::Context& context);

    // Lists the newest 500 lines; the totals stay as they are.
    void show();
    // Lists the lines matching the search fields and totals their quantities and amounts.
    void search();
    // Writes `grid` to a workbook at the path chosen in the save dialog. More rows than a worksheet
    // of `sheetRows` rows holds (header included) are refused.
    void save_treeview_to_excel(ui::RecordGrid& grid, std::size_t sheetRows = sales::kSheetRows);
    // Shows the values of the double-clicked line.
    void double_tap(int row);

  private:
    // The window of the application's main window that owns the save dialog: the top-most
    // ancestor of the sales window.
    QWidget* mainWindow() const;

    ui::StringVar* var_searchby;
    ui::StringVar* var_searchtxt;
    ui::StringVar* var_searchtxt_itemname;
    ui::RecordGrid* salesTable;
    QLabel* lbl_tol_qty;
    QLabel* lbl_tol_billamount;

    QWidget* m_window;
    ui::Context m_context;
    bool m_exporting = false;
};
