#include "cashup/closing.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "cashup/cashup_sql.h"
#include "cashup/journal_figures.h"
#include "cashup/period_sums.h"
#include "db/schema.h"
#include "journal/journal.h"

namespace cashup {
namespace {

void addAll(Summary& summary, db::Query& query) {
    while (query.step())
        summary.add(idOf(query.text(0)), query.text(1), query.text(2), query.text(3), !query.isNull(4));
}

// The period's payments into `summary`: summed by the database, or one by one where it cannot. The
// sums stop at the last payment read first, so a payment saved meanwhile is in none of the figures.
void readPayments(db::Connection& connection, const std::string& till, std::int64_t after,
                  const Tables& tables, SumsIn in, Summary& summary) {
    const std::vector<db::Row> ends =
        connection.fetchAll(cashup_sql::kFirstAndLastAfter, {till, after, till, after});
    if (ends.empty()) return;
    const auto idOfRow = [](const db::Row& row) { return idOf(row[0].display()); };
    const db::Row& last = idOfRow(ends.front()) < idOfRow(ends.back()) ? ends.back() : ends.front();
    std::optional<db::Row> first = idOfRow(ends.front()) < idOfRow(ends.back()) ? ends.front() : ends.back();
    const std::int64_t lastId = idOfRow(last);
    const std::optional<std::vector<MethodSum>> methods =
        sumsByMethod(connection, till, after, lastId, tables.refunds, in);
    // The first payment is the first summed: read again when one before it came in since (or it went).
    if (methods && !methods->empty() && methods->front().firstId != idOfRow(*first))
        first = connection.fetchFirst(cashup_sql::kFirstAfter, {till, after});
    if (!methods || !first) {
        db::Query payments(connection,
                           tables.refunds ? cashup_sql::kPaymentsAndRefundsAfter : cashup_sql::kPaymentsAfter,
                           {till, after});
        addAll(summary, payments);
        return;
    }
    for (const MethodSum& line : *methods) summary.addMethod(line.method, line.count, line.sum, line.refund);
    summary.firstId = idOfRow(*first);
    summary.firstTime = (*first)[1].display();
    summary.lastId = lastId;
    summary.lastTime = last[1].display();
}

// The till's period as the connection sees it now.
Period readPeriod(db::Connection& connection, const std::string& till, const Tables& tables, SumsIn in) {
    Period period;
    period.till = till;
    if (const std::optional<db::Row> row = connection.fetchFirst(cashup_sql::kLastCount, {till})) {
        period.lastToId = idOf((*row)[0].display());
        period.openingFloat = (*row)[1].display();
        period.lastNumber = idOf((*row)[2].display());
        period.lastCountId = idOf((*row)[3].display());
    }
    readPayments(connection, till, period.lastToId, tables, in, period.summary);

    db::Query counts(connection, cashup_sql::kCounts, {till});
    const int shown = counts.columns() - 1;
    while (counts.step()) {
        PastCount& past = period.counts.emplace_back();
        for (int c = 0; c < shown; ++c) past.cells.emplace_back(counts.text(c));
        past.id = idOf(counts.text(shown));
    }
    return period;
}

void appendLines(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

std::int64_t idOf(std::string_view text) {
    std::int64_t id = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (failure != std::errc() || end != text.data() + text.size())
        throw db::Error("not a row id: " + std::string(text));
    return id;
}

Closing::Closing(db::Settings database, const platform::Clock& clock, db::WaitHook whileWaiting)
    : m_database(std::move(database)), m_clock(clock), m_whileWaiting(std::move(whileWaiting)) {}

db::Connection Closing::connect() const { return db::Connection(m_database, m_whileWaiting); }

namespace {

bool keepsPayments(const Tables& tables) { return tables.payments && tables.counts; }

std::vector<std::string> tillsOn(db::Connection& connection, const std::string& first) {
    std::vector<std::string> tills{first};
    for (const db::Row& row : connection.fetchAll(cashup_sql::kTills)) {
        std::string till = row[0].display();
        if (till != first) tills.push_back(std::move(till));
    }
    return tills;
}

}  // namespace

bool Closing::keepsPayments() const {
    db::Connection connection = connect();
    return cashup::keepsPayments(tablesOf(connection));
}

std::vector<std::string> Closing::tills(const std::string& first) const {
    db::Connection connection = connect();
    return tillsOn(connection, first);
}

Opening Closing::opening(const std::string& first) const {
    db::Connection connection = connect();
    Opening opening;
    TablesAndTills read;
    try {
        read = tablesAndTills(connection);
    } catch (const std::runtime_error&) {
        // Without the payment table there are no tills to list (SQLite's failure is its own kind); with
        // it, the failure is another one.
        if (cashup::keepsPayments(tablesOf(connection))) throw;
        return opening;
    }
    opening.keepsPayments = cashup::keepsPayments(read.tables);
    if (!opening.keepsPayments) return opening;
    opening.tills = {first};
    for (std::string& till : read.tills)
        if (till != first) opening.tills.push_back(std::move(till));
    opening.period = readPeriod(connection, first, read.tables, SumsIn::Statement);
    return opening;
}

Period Closing::period(const std::string& till) const {
    db::Connection connection = connect();
    return readPeriod(connection, till, tablesOf(connection), SumsIn::Statement);
}

Closed Closing::close(const Period& shown, const Count& count, const std::string& user) const {
    db::Connection connection = connect();
    // The payments are read and the count stored while no till can add one: a payment saved meanwhile
    // waits and falls into the next period.
    db::Transaction transaction(connection, "bill_payment");
    Closed closed;
    closed.period = readPeriod(connection, shown.till, tablesOf(connection), SumsIn::Transaction);
    const Period& period = closed.period;
    // Another window closed the till since: the count typed was for a period that is gone.
    if (period.lastCountId != shown.lastCountId) return closed;

    const Summary& summary = period.summary;
    const long long number = period.lastNumber + 1;
    const std::string closedAt = platform::format(m_clock.now(), "%Y-%m-%d %H:%M:%S");
    connection.execute(cashup_sql::kInsertCount,
                       {period.till, closedAt, user, static_cast<std::int64_t>(number),
                        amountText(count.openingFloat), amountText(count.expected(summary)),
                        amountText(count.counted), amountText(count.difference(summary)), period.lastToId + 1,
                        summary.empty() ? period.lastToId : summary.lastId});
    std::optional<JournalFigures> figures;
    if (journal::present(connection))
        figures =
            recordReport(connection, {std::string(journal::kZReport), period.till, closedAt, user, number},
                         summary, period.lastToId);
    transaction.commit();
    closed.stored = true;
    closed.report =
        reportLines({ReportHeading::Kind::Z, number, closedAt, user}, period.till, summary, count);
    if (figures) appendLines(closed.report, journalLines(*figures));
    return closed;
}

Reported Closing::xReport(const std::string& till, const Count& count, const std::string& user) const {
    db::Connection connection = connect();
    db::Transaction transaction(connection, db::Transaction::Writing{});
    Reported reported;
    reported.period = readPeriod(connection, till, tablesOf(connection), SumsIn::Transaction);
    const std::string at = platform::format(m_clock.now(), "%Y-%m-%d %H:%M:%S");
    std::optional<JournalFigures> figures;
    if (journal::present(connection))
        figures = recordReport(connection, {std::string(journal::kXReport), till, at, user, 0},
                               reported.period.summary, reported.period.lastToId);
    transaction.commit();
    reported.lines = reportLines({ReportHeading::Kind::X, 0, {}, user}, till, reported.period.summary, count);
    if (figures) appendLines(reported.lines, journalLines(*figures));
    return reported;
}

std::optional<std::vector<std::string>> Closing::copyOf(std::int64_t countId, const std::string& user) const {
    db::Connection connection = connect();
    db::Transaction transaction(connection, db::Transaction::Writing{});
    const std::optional<db::Row> stored = connection.fetchFirst(cashup_sql::kCount, {countId});
    if (!stored) return std::nullopt;
    const db::Row& c = *stored;
    const std::string till = c[0].display();
    Summary summary;
    const bool refunds = db::hasTable(connection, "bill_refund");
    db::Query payments(connection,
                       refunds ? cashup_sql::kPaymentsAndRefundsBetween : cashup_sql::kPaymentsBetween,
                       {till, idOf(c[6].display()), idOf(c[7].display())});
    addAll(summary, payments);
    const Count count{storedCents(c[4].display()).value_or(0), storedCents(c[5].display()).value_or(0)};
    const long long number = idOf(c[1].display());
    std::vector<std::string> lines = reportLines(
        {ReportHeading::Kind::ZCopy, number, c[2].display(), c[3].display()}, till, summary, count);
    if (journal::present(connection)) {
        // The copy is recorded before it prints; without its record it does not print.
        const std::optional<JournalFigures> figures =
            figuresOfZ(connection, till, number, idOf(c[6].display()), idOf(c[7].display()));
        if (figures) appendLines(lines, journalLines(*figures));
        const std::string at = platform::format(m_clock.now(), "%Y-%m-%d %H:%M:%S");
        journal::append(connection, {till,
                                     std::string(journal::kCopy),
                                     at,
                                     user,
                                     std::nullopt,
                                     "0.00",
                                     {},
                                     journal::formatZLines(number)});
    }
    transaction.commit();
    return lines;
}

}  // namespace cashup
