#include "cashup/cashup.h"

#include <QCoreApplication>
#include <QPushButton>

#include "platform/catch_all.h"
#include "receipt/window_print.h"
#include "ui/connected.h"
#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/text.h"
#include "ui/waiting.h"

namespace look = ui::look;
using cashup::amountText;
using ui::qtext;

namespace {

// The summary's line for payments whose amount could not be read, as the printed report words it.
QString unreadableLine(long long unreadable) {
    return unreadable == 1
               ? QCoreApplication::translate("cashupClass", "1 payment could not be read")
               : QCoreApplication::translate("cashupClass", "%1 payments could not be read").arg(unreadable);
}

}  // namespace

cashupClass::cashupClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      m_window(window),
      m_context(context),
      var_till("var_till", this),
      var_float("var_float", this),
      var_counted("var_counted", this),
      var_expected("var_expected", this),
      var_difference("var_difference", this),
      m_closing(context.database, context.clock, ui::keepPainting()) {
    look::recordWindow(window, tr("Kestrova Cash Up"));

    std::optional<cashup::Opening> opening;
    if (!ui::guard(window, context.dialogs, [&] { opening = m_closing.opening(context.till); })) return;
    if (!opening->keepsPayments) {
        look::label(window, "lbl_notice", tr("This database keeps no payments yet: run pos_setup --upgrade"),
                    look::kRecordLabel, {50, 80});
        return;
    }
    QStringList tills;
    for (const std::string& till : opening->tills) tills << qtext(till);
    var_till.set(tills.front());
    build(tills);
    showPeriod(std::move(opening->period));
    var_float.set(qtext(m_period.openingFloat));
    recount();
}

void cashupClass::build(const QStringList& tills) {
    look::label(m_window, "title", tr("Cash Up"), look::kLargeTitleBar, {50, 10, 940, 40});

    look::label(m_window, "lbl_till", tr("Till"), look::kRecordLabel, {50, 65});
    look::choice(m_window, "cmb_till", tr("Till"), tills, var_till, look::kRecordChoice, {130, 65, 220});
    lbl_period = look::label(m_window, "lbl_period", QString(), look::kRecordLabel, {370, 65, 620, 30});

    summaryTable = ui::framedGrid(m_window, "summary_frame", {50, 105, 430, 175}, "summaryTable",
                                  {{QStringLiteral("method"), tr("Since the last close"), 200},
                                   {QStringLiteral("count"), tr("Count"), 90},
                                   {QStringLiteral("total"), tr("Total"), 110}});

    // Each field is named by its caption; the worked-out amounts are read-only fields, as the cashier
    // screen shows its totals, so a screen reader reads the amount with its name.
    const auto field = [&](const char* caption, const char* label, const char* name, int y,
                           ui::StringVar& var, bool readOnly) {
        look::label(m_window, label, tr(caption), look::kRecordLabel, {510, y});
        QLineEdit* entry = look::entry(m_window, name, tr(caption), var, look::kRecordEntry, {670, y, 150});
        entry->setReadOnly(readOnly);
        // Read-only fields can be selected and copied after a click; Tab passes them by.
        if (readOnly) entry->setFocusPolicy(Qt::ClickFocus);
    };
    field(QT_TR_NOOP("Opening Float"), "lbl_float", "txt_float", 105, var_float, false);
    field(QT_TR_NOOP("Counted Cash"), "lbl_counted", "txt_counted", 145, var_counted, false);
    field(QT_TR_NOOP("Expected Cash"), "lbl_expected", "txt_expected", 185, var_expected, true);
    field(QT_TR_NOOP("Difference"), "lbl_difference", "txt_difference", 225, var_difference, true);

    QPushButton* xReport =
        look::button(m_window, "btn_x_report", tr("Print X Report"), look::kSaveButton, {840, 105, 160, 35});
    QPushButton* close =
        look::button(m_window, "btn_close_till", tr("Close Till"), look::kDeleteButton, {840, 150, 160, 35});

    countsTable = ui::framedGrid(m_window, "counts_frame", {50, 290, 950, 200}, "countsTable",
                                 {{QStringLiteral("number"), tr("No."), 70},
                                  {QStringLiteral("closed_at"), tr("Closed At"), 190},
                                  {QStringLiteral("uid"), tr("User"), 150},
                                  {QStringLiteral("expected"), tr("Expected"), 150},
                                  {QStringLiteral("counted"), tr("Counted"), 150},
                                  {QStringLiteral("difference"), tr("Difference"), 150}});

    connect(&var_till, &ui::StringVar::changed, this, &cashupClass::show);
    connect(&var_float, &ui::StringVar::changed, this, &cashupClass::recount);
    connect(&var_counted, &ui::StringVar::changed, this, &cashupClass::recount);
    connect(xReport, &QPushButton::clicked, this, &cashupClass::print_x_report);
    connect(close, &QPushButton::clicked, this, &cashupClass::close_till);
    connect(countsTable, &ui::RecordGrid::doubleClickedRow, this, &cashupClass::reprint);
}

void cashupClass::show() {
    if (readPeriod()) {
        var_float.set(qtext(m_period.openingFloat));
        var_counted.set(QString());
    }
    recount();
}

bool cashupClass::readPeriod() {
    std::optional<cashup::Period> period;
    const bool read =
        ui::guard(m_window, m_context.dialogs, [&] { period = m_closing.period(var_till.str()); });
    if (!read) {
        // Unknown now: a close finds the period it cannot match and shows it first.
        m_period.till = var_till.str();
        m_period.lastCountId = -1;
        return false;
    }
    showPeriod(std::move(*period));
    return true;
}

void cashupClass::showPeriod(cashup::Period period) {
    m_period = std::move(period);
    const cashup::Summary& summary = m_period.summary;
    table::TextTable counts(countsTable->records().columnCount());
    for (const cashup::PastCount& past : m_period.counts)
        for (const std::string& cell : past.cells) counts.addCell(cell);
    countsTable->setRows(std::move(counts));

    table::TextTable lines(summaryTable->records().columnCount());
    // A method is shown as the cashier's box shows it; one the program does not know, as it is stored.
    // Refunds and the net go on lines of their own, in a period that has any.
    for (const cashup::MethodLine& line : summary.methods) {
        const QString method = QCoreApplication::translate("Payment", line.method.c_str());
        lines.addRow({method.toStdString(), std::to_string(line.count), amountText(line.total)});
        if (summary.refunds == 0) continue;
        lines.addRow({tr("%1 refunds").arg(method).toStdString(), std::to_string(line.refundCount),
                      amountText(line.refunds)});
        lines.addRow({tr("%1 net").arg(method).toStdString(), std::string(), amountText(line.net())});
    }
    if (summary.unreadable > 0) lines.addRow({unreadableLine(summary.unreadable).toStdString(), {}, {}});
    lines.addRow({tr("No Sale").toStdString(), std::to_string(summary.noSales), std::string()});
    if (summary.refunds > 0)
        lines.addRow({tr("Refunds").toStdString(), std::to_string(summary.refunds), std::string()});
    lines.addRow({tr("Bills").toStdString(), std::to_string(summary.bills), amountText(summary.total)});
    summaryTable->setRows(std::move(lines));
    lbl_period->setText(summary.empty()
                            ? tr("No payments since the last close")
                            : tr("From %1 to %2").arg(qtext(summary.firstTime), qtext(summary.lastTime)));
}

void cashupClass::recount() {
    const std::optional<cashup::Cents> openingFloat = cashup::typedCents(var_float.str());
    const std::optional<cashup::Cents> counted = cashup::typedCents(var_counted.str());
    const cashup::Count count{openingFloat.value_or(0), counted.value_or(0)};
    const cashup::Summary& summary = m_period.summary;
    var_expected.set(openingFloat ? qtext(amountText(count.expected(summary))) : QString());
    var_difference.set(openingFloat && counted ? qtext(amountText(count.difference(summary))) : QString());
}

std::optional<cashup::Count> cashupClass::typedCount() const {
    const std::optional<cashup::Cents> openingFloat = cashup::typedCents(var_float.str());
    const std::optional<cashup::Cents> counted = cashup::typedCents(var_counted.str());
    if (!openingFloat || !counted) {
        m_context.dialogs.error(m_window, tr("Please enter an amount"));
        return std::nullopt;
    }
    return cashup::Count{*openingFloat, *counted};
}

void cashupClass::print_x_report() {
    const std::optional<cashup::Count> count = typedCount();
    if (!count) return;
    // The period as it stands now, not as the screen was last read, recorded as it is read.
    std::optional<cashup::Reported> reported;
    if (!ui::guard(m_window, m_context.dialogs,
                   [&] { reported = m_closing.xReport(var_till.str(), *count, m_context.user); })) {
        readPeriod();
        recount();
        return;
    }
    showPeriod(std::move(reported->period));
    recount();
    printReport(reported->lines);
}

void cashupClass::close_till() {
    const std::optional<cashup::Count> count = typedCount();
    if (!count) return;
    if (!m_context.dialogs.question(m_window, tr("Close the till and print the Z report?"), ui::Answer::No))
        return;
    std::optional<cashup::Closed> closed;
    if (!ui::guard(m_window, m_context.dialogs,
                   [&] { closed = m_closing.close(m_period, *count, m_context.user); }))
        return;
    if (!closed->stored) {
        // The count was typed against a period that another window has closed: the new period is
        // shown, with its own float and no count, and nothing is stored until it is counted.
        showPeriod(std::move(closed->period));
        var_float.set(qtext(m_period.openingFloat));
        var_counted.set(QString());
        recount();
        m_context.dialogs.error(m_window, tr("This till was closed in another window since its figures were "
                                             "shown. The new period is shown now: count it and "
                                             "press Close Till again."));
        return;
    }
    printReport(closed->report);
    m_context.dialogs.info(m_window, tr("Success"), tr("Till closed"));
    show();
}

void cashupClass::reprint(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_period.counts.size()) return;
    std::optional<std::vector<std::string>> report;
    const std::int64_t id = m_period.counts[static_cast<std::size_t>(row)].id;
    if (ui::guard(m_window, m_context.dialogs, [&] { report = m_closing.copyOf(id, m_context.user); }) &&
        report)
        printReport(*report);
}

void cashupClass::printReport(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    // On the receipt printer, under the store's header, as a receipt is.
    print::printText(m_window, m_context, text);
}
