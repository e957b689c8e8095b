#include "cashup/cashup.h"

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
    look::recordWindow(window, QStringLiteral("Kestrova Cash Up"));

    std::optional<cashup::Opening> opening;
    if (!ui::guard(window, context.dialogs, [&] { opening = m_closing.opening(context.till); })) return;
    if (!opening->keepsPayments) {
        look::label(window, "lbl_notice",
                    QStringLiteral("This database keeps no payments yet: run pos_setup --upgrade"),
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
    look::label(m_window, "title", QStringLiteral("Cash Up"), look::kLargeTitleBar, {50, 10, 940, 40});

    look::label(m_window, "lbl_till", QStringLiteral("Till"), look::kRecordLabel, {50, 65});
    look::choice(m_window, "cmb_till", QStringLiteral("Till"), tills, var_till, look::kRecordChoice,
                 {130, 65, 220});
    lbl_period = look::label(m_window, "lbl_period", QString(), look::kRecordLabel, {370, 65, 620, 30});

    summaryTable = ui::framedGrid(m_window, "summary_frame", {50, 105, 430, 175}, "summaryTable",
                                  {{QStringLiteral("method"), QStringLiteral("Since the last close"), 200},
                                   {QStringLiteral("count"), QStringLiteral("Count"), 90},
                                   {QStringLiteral("total"), QStringLiteral("Total"), 110}});

    // Each field is named by its caption; the worked-out amounts are read-only fields, as the cashier
    // screen shows its totals, so a screen reader reads the amount with its name.
    const auto field = [&](const char* caption, const char* label, const char* name, int y,
                           ui::StringVar& var, bool readOnly) {
        look::label(m_window, label, QString::fromLatin1(caption), look::kRecordLabel, {510, y});
        QLineEdit* entry =
            look::entry(m_window, name, QString::fromLatin1(caption), var, look::kRecordEntry, {670, y, 150});
        entry->setReadOnly(readOnly);
        // Read-only fields can be selected and copied after a click; Tab passes them by.
        if (readOnly) entry->setFocusPolicy(Qt::ClickFocus);
    };
    field("Opening Float", "lbl_float", "txt_float", 105, var_float, false);
    field("Counted Cash", "lbl_counted", "txt_counted", 145, var_counted, false);
    field("Expected Cash", "lbl_expected", "txt_expected", 185, var_expected, true);
    field("Difference", "lbl_difference", "txt_difference", 225, var_difference, true);

    QPushButton* xReport = look::button(m_window, "btn_x_report", QStringLiteral("Print X Report"),
                                        look::kSaveButton, {840, 105, 160, 35});
    QPushButton* close = look::button(m_window, "btn_close_till", QStringLiteral("Close Till"),
                                      look::kDeleteButton, {840, 150, 160, 35});

    countsTable = ui::framedGrid(m_window, "counts_frame", {50, 290, 950, 200}, "countsTable",
                                 {{QStringLiteral("number"), QStringLiteral("No."), 70},
                                  {QStringLiteral("closed_at"), QStringLiteral("Closed At"), 190},
                                  {QStringLiteral("uid"), QStringLiteral("User"), 150},
                                  {QStringLiteral("expected"), QStringLiteral("Expected"), 150},
                                  {QStringLiteral("counted"), QStringLiteral("Counted"), 150},
                                  {QStringLiteral("difference"), QStringLiteral("Difference"), 150}});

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
    for (const cashup::MethodLine& line : summary.methods) {
        lines.addRow({line.method, std::to_string(line.count), amountText(line.total)});
        // Refunds and the net on lines of their own, in a period that has any.
        if (summary.refunds == 0) continue;
        lines.addRow({line.method + " refunds", std::to_string(line.refundCount), amountText(line.refunds)});
        lines.addRow({line.method + " net", std::string(), amountText(line.net())});
    }
    if (summary.unreadable > 0) lines.addRow({cashup::unreadableLine(summary.unreadable), {}, {}});
    lines.addRow({cashup::kNoSale, std::to_string(summary.noSales), std::string()});
    if (summary.refunds > 0) lines.addRow({"Refunds", std::to_string(summary.refunds), std::string()});
    lines.addRow({"Bills", std::to_string(summary.bills), amountText(summary.total)});
    summaryTable->setRows(std::move(lines));
    lbl_period->setText(summary.empty() ? QStringLiteral("No payments since the last close")
                                        : QStringLiteral("From ") + qtext(summary.firstTime) +
                                              QStringLiteral(" to ") + qtext(summary.lastTime));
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
        m_context.dialogs.error(m_window, QStringLiteral("Please enter an amount"));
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
    if (!m_context.dialogs.question(m_window, QStringLiteral("Close the till and print the Z report?"),
                                    ui::Answer::No))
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
        m_context.dialogs.error(m_window, QStringLiteral("This till was closed in another window since its "
                                                         "figures were shown. The new period is shown now: "
                                                         "count it and press Close Till again."));
        return;
    }
    printReport(closed->report);
    m_context.dialogs.info(m_window, QStringLiteral("Success"), QStringLiteral("Till closed"));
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
