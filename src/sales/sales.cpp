#include "sales/sales.h"

#include <malloc.h>

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QVBoxLayout>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "db/connection.h"
#include "num/number.h"
#include "sales/sales_sql.h"
#include "ui/connected.h"
#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/search_column.h"

namespace look = ui::look;

namespace {

constexpr int kColumns = 7;
// A search that ends sooner shows no progress: small searches look as they always did.
constexpr int kProgressDelayMs = 300;
// Lines that come during a search are shown ten times a second: the grid lays its rows out again
// each time.
constexpr int kShowEveryMs = 100;

const QString kQtyStart = QStringLiteral("Total Qty\n[00000]");
const QString kAmountStart = QStringLiteral("Total Amount\n[00000]");

std::vector<ui::Column> gridColumns() {
    return {{"id", "ID", 50},
            {"bill_no", "bill_no", 90},
            {"bill_date", "bill_date", 100},
            {"item_name", "item_name", 100},
            {"bill_qty", "bill_qty", 100},
            {"bill_amount", "bill_amount", 100},
            {"bill_tax", "bill_tax %", 100}};
}

QString total(const char* caption, double sum) {
    return QString::fromLatin1(caption) + QStringLiteral("\n[ ") +
           QString::fromStdString(num::shortest(num::roundTo2(sum))) + QStringLiteral(" ]");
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
      m_context(context) {
    // The title as the screen has always shown it, "Pont" included.
    look::recordWindow(window, QStringLiteral("Kestrova Pont of Sale System"));

    QGroupBox* group = ui::searchGroup(window, QStringLiteral("Search Sales"), {50, 20, 980, 70});
    const int top = ui::searchRowTop(group);
    look::choice(group, "cmb_search", QStringLiteral("Search Sales"),
                 ui::searchChoices(sales::sql::kSearchBy), *var_searchby, look::kRecordChoice,
                 {10, top, 120});
    look::entry(group, "txt_search", QStringLiteral("bill_date"), *var_searchtxt, look::kRecordEntry,
                {150, top, 120});
    look::label(group, "lbl_search_itemname", QStringLiteral("Item Name"), look::kRecordLabel, {300, top});
    look::entry(group, "txt_search_itemname", QStringLiteral("Item Name"), *var_searchtxt_itemname,
                look::kRecordEntry, {420, top, look::charsWide(look::kRecordEntry.font, 20)});
    QPushButton* search =
        look::button(group, "btn_search", QStringLiteral("Search"), look::kSearchButton, {650, top, 150, 30});
    QPushButton* exportButton = look::button(group, "btn_export", QStringLiteral("Save to Excel"),
                                             look::kSaveButton, {830, top, 130, 30});

    look::label(window, "title", QStringLiteral("Sales Details"), look::kTitleBar, {50, 100, 980});

    salesTable = ui::framedPackedGrid(window, "emp_frame", {0, 130, window->width(), 280}, "salesTable",
                                      gridColumns());

    lbl_tol_qty = look::label(window, "lbl_tol_qty", kQtyStart, look::kRecordSmallLabel, {10, 420});
    lbl_tol_billamount =
        look::label(window, "lbl_tol_billamount", kAmountStart, look::kRecordSmallLabel, {130, 420});
    lbl_search_progress =
        look::label(window, "lbl_search_progress", QString(), look::kRecordSmallLabel, {300, 430});
    lbl_search_progress->hide();
    btn_search_cancel = look::button(window, "btn_search_cancel", QStringLiteral("Cancel"),
                                     look::kClearButton, {650, 425, 130, 30});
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

void salesClass::show() {
    if (m_exporting) return;  // the export is reading the grid's rows
    ui::connectedAction(m_window, m_context, [&](db::Connection& connection) {
        db::Query query(connection, sales::sql::kNewestLines);
        salesTable->setRows(ui::tableOf(query, kColumns));
    });
}

void salesClass::search() {
    // A search clicked while an export runs would replace the rows the export is reading; the
    // export's window-modal progress normally holds such clicks back.
    if (m_exporting) return;
    const std::optional<std::string_view> column =
        ui::searchColumn(sales::sql::kSearchBy, var_searchby->str());
    if (!column) {
        m_context.dialogs.error(m_window, QStringLiteral("Select Search by option"));
        return;
    }
    if (m_search) {
        stopSearch();
        emit searchEnded();
    }
    const bool byItem = !var_searchtxt_itemname->empty();
    db::Params params{db::containsPattern(var_searchtxt->str())};
    if (byItem) params.emplace_back(db::containsPattern(var_searchtxt_itemname->str()));
    m_search = new sales::LineSearch(
        this, [this](ui::TextTable rows) { takeLines(std::move(rows)); },
        [this](const sales::SearchEnd& end) { endSearch(end); });
    m_linesFound = 0;
    m_search->start(m_context.database, sales::sql::findLines(*column, byItem), std::move(params));
    m_progressDelay.start();
}

bool salesClass::searching() const { return m_search != nullptr; }

void salesClass::takeLines(ui::TextTable rows) {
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

void salesClass::endSearch(const sales::SearchEnd& end) {
    stopSearch();
    if (end.failure) {
        // The grid holds the lines before the failure: none, when the first line failed.
        if (end.anyLine && m_linesFound == 0) salesTable->clearRows();
        m_context.dialogs.error(m_window, ui::guardMessage(std::runtime_error(*end.failure)));
    } else if (end.lines == 0) {
        m_context.dialogs.error(m_window, QStringLiteral("No record found"));
    } else {
        setNaturalText(lbl_tol_qty, total("Total Qty", end.qty));
        setNaturalText(lbl_tol_billamount, total("Total Amount", end.amount));
    }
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
    m_search->cancel();
    m_search->deleteLater();
    m_search = nullptr;
    m_progressDelay.stop();
    lbl_search_progress->hide();
    btn_search_cancel->hide();
}

void salesClass::showProgress() {
    if (!m_search) return;
    setNaturalText(lbl_search_progress,
                   QStringLiteral("Searching ... %1 lines found").arg(salesTable->rowCount()));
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
    std::shared_ptr<const ui::PackedTable> rows = grid.records().sharedTable();
    const std::size_t count = static_cast<std::size_t>(rows->rows());
    if (count + 1 > sheetRows) {
        m_context.dialogs.error(
            m_window, QStringLiteral("The grid holds %1 lines, but a worksheet takes at most %2 below its "
                                     "header row. Narrow the search and save again.")
                          .arg(count)
                          .arg(sheetRows - 1));
        return;
    }
    const std::optional<QString> path =
        m_context.dialogs.saveFile(mainWindow(), QStringLiteral("Save Treeview Data"), QStringLiteral("xlsx"),
                                   QStringLiteral("Excel (*.xlsx)"));
    if (!path || path->isEmpty()) {
        m_context.dialogs.error(m_window, QStringLiteral("Please choose a location to save the file."));
        return;
    }

    std::vector<std::string> header;
    for (const QString& id : grid.columnIds()) header.push_back(id.toStdString());

    // The workbook is written and compressed on a worker thread, while this loop keeps the windows
    // responsive. The window-modal progress keeps the user from changing the grid or closing its
    // window meanwhile; Search and the opening list wait for the export's end all the same, so the
    // grid goes on showing the rows being written. The call returns once the workbook is in place
    // or gone, unless the window or the application goes first: the export then stops and removes
    // its file by itself.
    m_exporting = true;
    const QString target = *path;
    sales::BackgroundExport job(target.toStdString(), std::move(header), std::move(rows), sheetRows);
    QPointer<salesClass> self(this);
    QPointer<QProgressDialog> progress =
        new QProgressDialog(QStringLiteral("Saving to Excel ..."), QStringLiteral("Cancel"), 0,
                            static_cast<int>(count) + 1, m_window);
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(300);
    progress->setValue(0);
    bool stopped = false;
    QEventLoop loop;
    connect(progress, &QProgressDialog::canceled, &loop, [&] {
        stopped = true;
        job.cancel();  // too late only when the workbook is already taking its name
    });
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!self || job.finished()) {
            loop.quit();
        } else if (progress && !stopped) {
            // The last step, closing the workbook, is the compression of the whole sheet.
            progress->setValue(static_cast<int>(job.closing() ? count : job.rowsWritten()));
        }
    });
    poll.start(20);
    loop.exec();
    poll.stop();
    if (!job.finished()) job.cancel();
    if (!self) return;
    delete progress.data();
    m_exporting = false;
    if (stopped || !job.failure()) return;
    const QString text =
        QStringLiteral("Could not save \"%1\": %2").arg(target, QString::fromStdString(*job.failure()));
    std::cerr << "save_treeview_to_excel: " << text.toStdString() << std::endl;
    m_context.dialogs.error(m_window, text);
}

void salesClass::double_tap(int row) {
    if (row < 0 || row >= salesTable->rowCount()) return;
    const QStringList values = salesTable->rowValues(row);
    QStringList lines;
    const auto& columns = salesTable->records().columns();
    for (int c = 0; c < values.size(); ++c)
        lines << columns[static_cast<std::size_t>(c)].heading + QStringLiteral(" : ") + values[c];
    m_context.dialogs.info(m_window, QStringLiteral("Sales Details"), lines.join('\n'));
}
