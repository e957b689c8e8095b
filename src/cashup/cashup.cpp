#include "cashup/cashup.h"

#include <QPushButton>

#include "cashup/cashup_sql.h"
#include "db/connection.h"
#include "db/schema.h"
#include "platform/catch_all.h"
#include "platform/clock.h"
#include "print/window_print.h"
#include "ui/guard.h"
#include "ui/look.h"
#include "ui/record_widgets.h"
#include "ui/text.h"

namespace look = ui::look;
using cashup::amountText;
using ui::qtext;

namespace {

// The till's last count: the id its period ended at, its float and its number; none before the first.
struct LastCount {
    std::int64_t toId = 0;
    std::string openingFloat = "0.00";
    long long number = 0;
};

LastCount lastCount(db::Connection& connection, const std::string& till) {
    LastCount last;
    if (const std::optional<db::Row> row = connection.fetchFirst(cashup_sql::kLastCount, {till})) {
        last.toId = cashup::idOf((*row)[0].display());
        last.openingFloat = (*row)[1].display();
        last.number = cashup::idOf((*row)[2].display());
    }
    return last;
}

cashup::Summary paymentsAfter(db::Connection& connection, const std::string& till, std::int64_t id) {
    cashup::Summary summary;
    db::Query query(connection, cashup_sql::kPaymentsAfter, {till, id});
    summary.addAll(query);
    return summary;
}

}  // namespace

cashupClass::cashupClass(QWidget* window, const ui::Context& context)
    : QObject(window),
      m_window(window),
      m_context(context),
      var_till("var_till", this),
      var_float("var_float", this),
      var_counted("var_counted", this) {
    look::recordWindow(window, QStringLiteral("Kestrova Cash Up"));

    bool keepsPayments = false;
    QStringList tills;
    const bool read = ui::connectedAction(window, context, [&](db::Connection& connection) {
        keepsPayments = db::hasTable(connection, "bill_payment") && db::hasTable(connection, "cash_count");
        if (!keepsPayments) return;
        // This till first, then every other till that has payments.
        tills << qtext(context.till);
        for (const db::Row& row : connection.fetchAll(cashup_sql::kTills)) {
            const QString till = qtext(row[0].display());
            if (!tills.contains(till)) tills << till;
        }
    });
    if (!read) return;
    if (!keepsPayments) {
        look::label(window, "lbl_notice",
                    QStringLiteral("This database keeps no payments yet: run pos_setup --upgrade"),
                    look::kRecordLabel, {50, 80});
        return;
    }
    var_till.set(tills.front());
    build(tills);
    show();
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

    look::label(m_window, "lbl_float", QStringLiteral("Opening Float"), look::kRecordLabel, {510, 105});
    look::entry(m_window, "txt_float", QStringLiteral("Opening Float"), var_float, look::kRecordEntry,
                {670, 105, 150});
    look::label(m_window, "lbl_counted", QStringLiteral("Counted Cash"), look::kRecordLabel, {510, 145});
    look::entry(m_window, "txt_counted", QStringLiteral("Counted Cash"), var_counted, look::kRecordEntry,
                {670, 145, 150});
    look::label(m_window, "lbl_expected_caption", QStringLiteral("Expected Cash"), look::kRecordLabel,
                {510, 185});
    lbl_expected = look::label(m_window, "lbl_expected", QString(), look::kRecordLabel, {670, 185});
    lbl_expected->setAccessibleName(QStringLiteral("Expected Cash"));
    look::label(m_window, "lbl_difference_caption", QStringLiteral("Difference"), look::kRecordLabel,
                {510, 225});
    lbl_difference = look::label(m_window, "lbl_difference", QString(), look::kRecordLabel, {670, 225});
    lbl_difference->setAccessibleName(QStringLiteral("Difference"));
    for (QLabel* value : {lbl_expected, lbl_difference}) value->setMinimumWidth(150);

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
        var_float.set(qtext(m_lastFloat));
        var_counted.set(QString());
    }
    recount();
}

bool cashupClass::readPeriod() {
    const bool read = ui::connectedAction(m_window, m_context, [&](db::Connection& connection) {
        const std::string till = var_till.str();
        const LastCount last = lastCount(connection, till);
        cashup::Summary summary = paymentsAfter(connection, till, last.toId);

        db::Query counts(connection, cashup_sql::kCounts, {till});
        table::TextTable rows(countsTable->records().columnCount());
        std::vector<std::int64_t> ids;
        while (counts.step()) {
            for (int c = 0; c < rows.columns(); ++c) rows.addCell(counts.text(c));
            ids.push_back(cashup::idOf(counts.text(rows.columns())));
        }

        m_summary = std::move(summary);
        m_lastFloat = last.openingFloat;
        m_countIds = std::move(ids);
        countsTable->setRows(std::move(rows));
    });
    if (!read) return false;

    table::TextTable lines(summaryTable->records().columnCount());
    for (const cashup::MethodLine& line : m_summary.methods)
        lines.addRow({line.method, std::to_string(line.count), amountText(line.total)});
    lines.addRow({cashup::kNoSale, std::to_string(m_summary.noSales), std::string()});
    lines.addRow({"Bills", std::to_string(m_summary.bills), amountText(m_summary.total)});
    summaryTable->setRows(std::move(lines));
    lbl_period->setText(m_summary.empty() ? QStringLiteral("No payments since the last close")
                                          : QStringLiteral("From ") + qtext(m_summary.firstTime) +
                                                QStringLiteral(" to ") + qtext(m_summary.lastTime));
    return true;
}

void cashupClass::recount() {
    const std::optional<std::int64_t> openingFloat = cashup::typedCents(var_float.str());
    const std::optional<std::int64_t> counted = cashup::typedCents(var_counted.str());
    const cashup::Count count{openingFloat.value_or(0), counted.value_or(0)};
    lbl_expected->setText(openingFloat ? qtext(amountText(count.expected(m_summary))) : QString());
    lbl_difference->setText(openingFloat && counted ? qtext(amountText(count.difference(m_summary)))
                                                    : QString());
}

std::optional<cashup::Count> cashupClass::typedCount() const {
    const std::optional<std::int64_t> openingFloat = cashup::typedCents(var_float.str());
    const std::optional<std::int64_t> counted = cashup::typedCents(var_counted.str());
    if (!openingFloat || !counted) {
        m_context.dialogs.error(m_window, QStringLiteral("Please enter an amount"));
        return std::nullopt;
    }
    return cashup::Count{*openingFloat, *counted};
}

void cashupClass::print_x_report() {
    const std::optional<cashup::Count> count = typedCount();
    if (!count) return;
    // The period as it stands now, not as the screen was last read.
    if (!readPeriod()) return;
    recount();
    printReport(cashup::reportLines({cashup::ReportHeading::Kind::X, 0, {}, m_context.user}, var_till.str(),
                                    m_summary, *count));
}

void cashupClass::close_till() {
    const std::optional<cashup::Count> count = typedCount();
    if (!count) return;
    if (!m_context.dialogs.question(m_window, QStringLiteral("Close the till and print the Z report?"),
                                    ui::Answer::No))
        return;
    const std::string till = var_till.str();
    std::vector<std::string> report;
    const bool closed = ui::connectedAction(m_window, m_context, [&](db::Connection& connection) {
        // The payments are read and the count stored while no till can add one: a payment saved
        // meanwhile waits and falls into the next period.
        db::Transaction transaction(connection, "bill_payment");
        const LastCount last = lastCount(connection, till);
        const cashup::Summary summary = paymentsAfter(connection, till, last.toId);
        const long long number = last.number + 1;
        const std::string closedAt = platform::format(m_context.clock.now(), "%Y-%m-%d %H:%M:%S");
        connection.execute(cashup_sql::kInsertCount,
                           {till, closedAt, m_context.user, static_cast<std::int64_t>(number),
                            amountText(count->openingFloat), amountText(count->expected(summary)),
                            amountText(count->counted), amountText(count->difference(summary)), last.toId + 1,
                            summary.empty() ? last.toId : summary.lastId});
        transaction.commit();
        report = cashup::reportLines({cashup::ReportHeading::Kind::Z, number, closedAt, m_context.user}, till,
                                     summary, *count);
    });
    if (!closed) return;
    printReport(report);
    m_context.dialogs.info(m_window, QStringLiteral("Success"), QStringLiteral("Till closed"));
    show();
}

void cashupClass::reprint(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_countIds.size()) return;
    std::vector<std::string> report;
    const bool read = ui::connectedAction(m_window, m_context, [&](db::Connection& connection) {
        const std::optional<db::Row> stored = connection.fetchFirst(cashup_sql::kCount, {m_countIds[row]});
        if (!stored) return;
        const db::Row& c = *stored;
        const std::string till = c[0].display();
        cashup::Summary summary;
        db::Query payments(connection, cashup_sql::kPaymentsBetween,
                           {till, cashup::idOf(c[6].display()), cashup::idOf(c[7].display())});
        summary.addAll(payments);
        const cashup::Count count{cashup::storedCents(c[4].display()).value_or(0),
                                  cashup::storedCents(c[5].display()).value_or(0)};
        report = cashup::reportLines({cashup::ReportHeading::Kind::ZCopy, cashup::idOf(c[1].display()),
                                      c[2].display(), c[3].display()},
                                     till, summary, count);
    });
    if (read && !report.empty()) printReport(report);
}

void cashupClass::printReport(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    // On the receipt printer, under the store's header, as a receipt is.
    platform::unguarded("Print", [&] { print::printText(m_window, m_context, text); });
}
