#pragma once

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <cstdint>

#include "sales/line_search.h"
#include "sales/sheet_export.h"
#include "ui/context.h"
#include "ui/packed_grid.h"
#include "ui/string_var.h"

// The sales report: the saved bill lines, searched by date and item name with their quantity and
// amount totals, and exported to an .xlsx workbook.
class salesClass : public QObject {
    Q_OBJECT
  public:
    salesClass(QWidget* window, const ui::Context& context);

    // Lists the newest 500 lines; the totals stay as they are.
    void show();
    // Lists the lines matching the search fields and totals their quantities and amounts. The
    // search runs on a worker while the window goes on answering: the grid is emptied when the
    // first line comes and shows the lines as they come; a search that lasts shows its progress and
    // a Cancel button. A search started while one runs replaces it.
    void search();
    // Stops a running search as a search that fails part-way ends: the grid keeps the lines it
    // shows, the totals keep their texts.
    void cancelSearch();
    bool searching() const;
    // Writes `grid` to a workbook at the path chosen in the save dialog. More rows than a worksheet
    // of `sheetRows` rows holds (header included) are refused.
    void save_treeview_to_excel(ui::PackedGrid& grid, std::size_t sheetRows = sales::kSheetRows);
    // Shows the values of the double-clicked line.
    void double_tap(int row);

  signals:
    // A search ended: its totals shown, or failed, cancelled or replaced.
    void searchEnded();

  private:
    void takeLines(table::TextTable rows);
    void endSearch(const sales::SearchEnd& end);
    void stopSearch();
    void showProgress();

    // The window of the application's main window that owns the save dialog: the top-most
    // ancestor of the sales window.
    QWidget* mainWindow() const;

    ui::StringVar* var_searchby;
    ui::StringVar* var_searchtxt;
    ui::StringVar* var_searchtxt_itemname;
    ui::PackedGrid* salesTable;
    QLabel* lbl_tol_qty;
    QLabel* lbl_tol_billamount;
    QLabel* lbl_search_progress;
    QPushButton* btn_search_cancel;

    QWidget* m_window;
    ui::Context m_context;
    bool m_exporting = false;
    sales::LineSearch* m_search = nullptr;
    std::int64_t m_linesFound = 0;  // that came of the running search; the grid is emptied at its first
    QTimer m_progressDelay;
    QTimer m_showLines;
};
