#include "sales/sales.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QTimer>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "num/number.h"
#include "ui/guard.h"
#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/search_column.h"

namespace look = ui::look;

namespace {

// A search that ends sooner shows no progress: small searches look as they always did.
constexpr int kProgressDelayMs = 300;
// Lines that come during a search are shown ten times a second: the grid lays its rows out again
// each time.
constexpr int kShowEveryMs = 100;

constexpr const char* kQty = QT_TRANSLATE_NOOP("salesClass", "Total Qty");
constexpr const char* kAmount = QT_TRANSLATE_NOOP("salesClass", "Total Amount");

QString translated(const char* text) { return QCoreApplication::translate("salesClass", text); }

// The headings show the columns' names in the program's language; the saved workbook heads its
// columns with their identifiers.
std::vector<ui::Column> gridColumns() {
    return {{QStringLiteral("id"), translated(QT_TRANSLATE_NOOP("salesClass", "ID")), 50},
            {QStringLiteral("bill_no"), translated(QT_TRANSLATE_NOOP("salesClass", "bill_no")), 90},
            {QStringLiteral("bill_date"), translated(QT_TRANSLATE_NOOP("salesClass", "bill_date")), 100},
            {QStringLiteral("item_name"), translated(QT_TRANSLATE_NOOP("salesClass", "item_name")), 100},
            {QStringLiteral("bill_qty"), translated(QT_TRANSLATE_NOOP("salesClass", "bill_qty")), 100},
            {QStringLiteral("bill_amount"), translated(QT_TRANSLATE_NOOP("salesClass", "bill_amount")), 100},
            {QStringLiteral("bill_tax"), translated(QT_TRANSLATE_NOOP("salesClass", "bill_tax %")), 100}};
}

// A total's caption over its figure, "[00000]" before the first search.
QString total(const char* caption, const QString& figure) { return translated(caption) + u'\n' + figure; }

QString total(const char* caption, double sum) {
    return total(caption, QStringLiteral("[ ") + QString::fromStdString(num::shortest(num::roundTo2(sum))) +
                              QStringLiteral(" ]"));
}

void setNaturalText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

}  // namespace

salesClass::salesClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      var_searchby(new ui::StringVar("var_searchby", this, QStringLiteral("Select"))),
      var_searchtxt(new ui::StringVar("var_searchtxt", this)),
      var_searchtxt_itemname(new ui::StringVar("var_searchtxt_itemname", this)),
      m_window(window),
      m_context(context),
      m_report(context.database) {
    // The title as the screen has always shown it, "Pont" included.
    look::recordWindow(window, tr("Kestrova Pont of Sale System"));

    QGroupBox* group = ui::searchGroup(window, tr("Search Sales"), {50, 20, 980, 70});
    const int top = ui::searchRowTop(group);
    look::choice(group, "cmb_search", tr("Search Sales"), ui::searchEntries(sales::sql::kSearchBy),
                 *var_searchby, look::kRecordChoice, {10, top, 120});
    look::entry(group, "txt_search", tr("bill_date"), *var_searchtxt, look::kRecordEntry, {150, top, 120});
    look::label(group, "lbl_search_itemname", tr("Item Name"), look::kRecordLabel, {300, top});
    look::entry(group, "txt_search_itemname", tr("Item Name"), *var_searchtxt_itemname, look::kRecordEntry,
                {420, top, look::charsWide(look::kRecordEntry.font, 20)});
    QPushButton* search =
        look::button(group, "btn_search", tr("Search"), look::kSearchButton, {650, top, 150, 30});
    QPushButton* exportButton =
        look::button(group, "btn_export", tr("Save to Excel"), look::kSaveButton, {830, top, 130, 30});

    look::label(window, "title", tr("Sales Details"), look::kTitleBar, {50, 100, 980});

    salesTable = ui::framedPackedGrid(window, "emp_frame", {0, 130, window->width(), 280}, "salesTable",
                                      gridColumns());

    lbl_tol_qty = look::label(window, "lbl_tol_qty", total(kQty, QStringLiteral("[00000]")),
                              look::kRecordSmallLabel, {10, 420});
    lbl_tol_billamount = look::label(window, "lbl_tol_billamount", total(kAmount, QStringLiteral("[00000]")),
                                     look::kRecordSmallLabel, {130, 420});
    lbl_search_progress =
        look::label(window, "lbl_search_progress", QString(), look::kRecordSmallLabel, {300, 430});
    lbl_search_progress->hide();
    btn_search_cancel =
        look::button(window, "btn_search_cancel", tr("Cancel"), look::kClearButton, {650, 425, 130, 30});
    btn_search_cancel->hide();
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, &salesClass::showProgress);
    m_showLines.setSingleShot(true);
    m_showLines.setInterval(kShowEveryMs);
    connect(&m_showLines, &QTimer::timeout, this, [this] {
        salesTable->showAddedRows();
        if (lbl_search_progress->isVisible()) showProgress();
    });

    connect(search, &QPushButton::clicked, this, &salesClass::search);
    connect(btn_search_cancel, &QPushButton::clicked, this, &salesClass::cancelSearch);
    connect(exportButton, &QPushButton::clicked, this, [this] { save_treeview_to_excel(*salesTable); });
    connect(salesTable, &ui::PackedGrid::doubleClickedRow, this, &salesClass::double_tap);

    show();
}

salesClass::~salesClass() = default;

void salesClass::show() {
    if (m_exporting) return;  // the export is reading the grid's rows
    ui::guard(m_window, m_context.dialogs, [&] { salesTable->setRows(m_report.newestLines()); });
}

void salesClass::search() {
    // A search clicked while an export runs would replace the rows the export is reading; the
    // export's window-modal progress normally holds such clicks back.
    if (m_exporting) return;
    const std::optional<std::string_view> column =
        ui::searchColumn(sales::sql::kSearchBy, var_searchby->str());
    if (!column) {
        m_context.dialogs.error(m_window, tr("Select Search by option"));
        return;
    }
    if (m_search) {
        stopSearch();
        emit searchEnded();
    }
    sales::Criteria criteria{std::string(*column), var_searchtxt->str(), var_searchtxt_itemname->str()};
    m_search = std::make_unique<sales::SearchJob>(
        this,
        sales::SearchJob::Handlers{.batch = [this](table::TextTable rows) { takeLines(std::move(rows)); },
                                   .progress = {},
                                   .done = [this](sales::Totals totals) { endSearch(totals); },
                                   .failed = [this](const std::string& failure) { failSearch(failure); }});
    m_linesFound = 0;
    m_search->start([report = m_report, criteria = std::move(criteria)](sales::SearchReporter& reporter) {
        return report.search(criteria, reporter);
    });
    m_progressDelay.start();
}

bool salesClass::searching() const { return m_search != nullptr; }

void salesClass::takeLines(table::TextTable rows) {
    // The grid is emptied when the first line comes, so it never holds two results; the memory of
    // the lines it held goes back to the system before the new ones take their place, rather than
    // staying in the allocator's free lists around them.
    if (m_linesFound == 0) {
        salesTable->clearRows();
        malloc_trim(0);
        salesTable->appendRows(rows);
        if (lbl_search_progress->isVisible()) showProgress();
    } else {
        salesTable->addRows(rows);
        if (!m_showLines.isActive()) m_showLines.start();
    }
    m_linesFound += rows.rows();
}

void salesClass::endSearch(const sales::Totals& totals) {
    stopSearch();
    // The worker's batches are gone: the pages they took in passing go back to the system now, not
    // when the next search comes.
    malloc_trim(0);
    if (totals.lines == 0) {
        m_context.dialogs.error(m_window, tr("No record found"));
    } else {
        setNaturalText(lbl_tol_qty, total(kQty, totals.qty));
        setNaturalText(lbl_tol_billamount, total(kAmount, totals.amount));
    }
    emit searchEnded();
}

void salesClass::failSearch(const std::string& failure) {
    // The grid holds the lines before the failure: none, when the first line failed.
    stopSearch();
    m_context.dialogs.error(m_window, ui::guardMessage(std::runtime_error(failure)));
    emit searchEnded();
}

void salesClass::cancelSearch() {
    if (!m_search) return;
    stopSearch();
    emit searchEnded();
}

void salesClass::stopSearch() {
    if (!m_search) return;
    // The lines that came before the end are shown with it.
    m_showLines.stop();
    salesTable->showAddedRows();
    m_search.reset();  // cancels it: nothing of it comes any more
    m_progressDelay.stop();
    lbl_search_progress->hide();
    btn_search_cancel->hide();
}

void salesClass::showProgress() {
    if (!m_search) return;
    setNaturalText(lbl_search_progress, tr("Searching ... %1 lines found").arg(salesTable->rowCount()));
    lbl_search_progress->show();
    btn_search_cancel->show();
}

QWidget* salesClass::mainWindow() const {
    QWidget* top = m_window;
    while (QWidget* parent = top->parentWidget()) top = parent;
    return top->window();
}

void salesClass::save_treeview_to_excel(ui::PackedGrid& grid, std::size_t sheetRows) {
    if (m_exporting) return;
    std::shared_ptr<const table::PackedTable> rows = grid.records().sharedTable();
    const std::size_t count = static_cast<std::size_t>(rows->rows());
    if (count + 1 > sheetRows) {
        m_context.dialogs.error(
            m_window, tr("The grid holds %1 lines, but a worksheet takes at most %2 below its header row. "
                         "Narrow the search and save again.")
                          .arg(count)
                          .arg(sheetRows - 1));
        return;
    }
    const std::optional<QString> path = m_context.dialogs.saveFile(
        mainWindow(), tr("Save Treeview Data"), QStringLiteral("xlsx"), tr("Excel (*.xlsx)"));
    if (!path || path->isEmpty()) {
        m_context.dialogs.error(m_window, tr("Please choose a location to save the file."));
        return;
    }

    std::vector<std::string> header;
    for (const QString& id : grid.columnIds()) header.push_back(id.toStdString());

    // The window-modal progress keeps the user from changing the grid or closing its window while
    // the workbook is written and compressed on the worker.
    m_exporting = true;
    const QString target = *path;
    m_exportProgress = new QProgressDialog(tr("Saving to Excel ..."), tr("Cancel"), 0,
                                           static_cast<int>(count) + 1, m_window);
    m_exportProgress->setWindowModality(Qt::WindowModal);
    m_exportProgress->setMinimumDuration(300);
    m_exportProgress->setValue(0);
    m_export = std::make_unique<sales::ExportJob>(
        this, sales::ExportJob::Handlers{
                  .batch = {},
                  .progress =
                      [this](std::int64_t written) {
                          if (m_exportProgress) m_exportProgress->setValue(static_cast<int>(written));
                      },
                  .done = [this, target](bool) { endExport(target, std::nullopt); },
                  .failed = [this, target](const std::string& failure) { endExport(target, failure); }});
    // Cancel asks the worker to stop; the workbook is kept only when it already took its name.
    connect(m_exportProgress, &QProgressDialog::canceled, this, [this, target] {
        if (m_export) m_export->cancel();
        endExport(target, std::nullopt);
    });
    m_export->start([target = target.toStdString(), header = std::move(header), rows = std::move(rows),
                     sheetRows](sales::ExportReporter& reporter) {
        return sales::Report::exportLines(target, header, *rows, sheetRows, reporter);
    });
}

void salesClass::endExport(const QString& target, const std::optional<std::string>& failure) {
    if (!m_exporting) return;
    m_exporting = false;
    m_export.reset();
    // Called from the dialog's own Cancel too: it goes once that has returned.
    if (m_exportProgress) {
        m_exportProgress->hide();
        m_exportProgress->setParent(nullptr);
        m_exportProgress->deleteLater();
    }
    if (failure) {
        // The trace line in English, the box in the program's language.
        const QString reason = QString::fromStdString(*failure);
        std::cerr << "save_treeview_to_excel: "
                  << QStringLiteral("Could not save \"%1\": %2").arg(target, reason).toStdString()
                  << std::endl;
        m_context.dialogs.error(m_window, tr("Could not save \"%1\": %2").arg(target, reason));
    }
    emit exportEnded();
}

void salesClass::double_tap(int row) {
    if (row < 0 || row >= salesTable->rowCount()) return;
    const QStringList values = salesTable->rowValues(row);
    QStringList lines;
    const auto& columns = salesTable->records().columns();
    for (int c = 0; c < values.size(); ++c)
        lines << columns[static_cast<std::size_t>(c)].heading + QStringLiteral(" : ") + values[c];
    m_context.dialogs.info(m_window, tr("Sales Details"), lines.join('\n'));
}
