#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "sales/report.h"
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
    ~salesClass() override;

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
    // Writes `grid` to a workbook at the path chosen in the save dialog, on a worker: the call
    // returns at once, a window-modal progress with Cancel shows while it lasts, and exportEnded
    // comes once the workbook is in place, failed (with its box) or cancelled. More rows than a
    // worksheet of `sheetRows` rows holds (header included) are refused. Search and the opening list
    // wait for its end, so the grid goes on showing the rows being written; when the window goes,
    // the export stops and leaves no file.
    void save_treeview_to_excel(ui::PackedGrid& grid, std::size_t sheetRows = sales::kSheetRows);
    bool exporting() const { return m_exporting; }
    // Shows the values of the double-clicked line.
    void double_tap(int row);

  signals:
    // A search ended: its totals shown, or failed, cancelled or replaced.
    void searchEnded();
    void exportEnded();

  private:
    void takeLines(table::TextTable rows);
    void endSearch(const sales::Totals& totals);
    void failSearch(const std::string& failure);
    void stopSearch();
    void showProgress();
    void endExport(const QString& target, const std::optional<std::string>& failure);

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
    sales::Report m_report;
    bool m_exporting = false;
    std::unique_ptr<sales::SearchJob> m_search;
    std::unique_ptr<sales::ExportJob> m_export;
    QPointer<QProgressDialog> m_exportProgress;
    std::int64_t m_linesFound = 0;  // that came of the running search; the grid is emptied at its first
    QTimer m_progressDelay;
    QTimer m_showLines;
};
