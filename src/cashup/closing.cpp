#include "cashup/closing.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "cashup/cashup_sql.h"
#include "db/schema.h"

namespace cashup {
namespace {

void addAll(Summary& summary, db::Query& query) {
    while (query.step())
        summary.add(idOf(query.text(0)), query.text(1), query.text(2), query.text(3), !query.isNull(4));
}

// The till's period as the connection sees it now.
Period readPeriod(db::Connection& connection, const std::string& till) {
    Period period;
    period.till = till;
    if (const std::optional<db::Row> row = connection.fetchFirst(cashup_sql::kLastCount, {till})) {
        period.lastToId = idOf((*row)[0].display());
        period.openingFloat = (*row)[1].display();
        period.lastNumber = idOf((*row)[2].display());
        period.lastCountId = idOf((*row)[3].display());
    }
    const bool refunds = db::hasTable(connection, "bill_refund");
    db::Query payments(connection,
                       refunds ? cashup_sql::kPaymentsAndRefundsAfter : cashup_sql::kPaymentsAfter,
                       {till, period.lastToId});
    addAll(period.summary, payments);

    db::Query counts(connection, cashup_sql::kCounts, {till});
    const int shown = counts.columns() - 1;
    while (counts.step()) {
        PastCount& past = period.counts.emplace_back();
        for (int c = 0; c < shown; ++c) past.cells.emplace_back(counts.text(c));
        past.id = idOf(counts.text(shown));
    }
    return period;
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

bool Closing::keepsPayments() const {
    db::Connection connection = connect();
    return db::hasTable(connection, "bill_payment") && db::hasTable(connection, "cash_count");
}

std::vector<std::string> Closing::tills(const std::string& first) const {
    db::Connection connection = connect();
    std::vector<std::string> tills{first};
    for (const db::Row& row : connection.fetchAll(cashup_sql::kTills)) {
        std::string till = row[0].display();
        if (till != first) tills.push_back(std::move(till));
    }
    return tills;
}

Period Closing::period(const std::string& till) const {
    db::Connection connection = connect();
    return readPeriod(connection, till);
}

Closed Closing::close(const Period& shown, const Count& count, const std::string& user) const {
    db::Connection connection = connect();
    // The payments are read and the count stored while no till can add one: a payment saved meanwhile
    // waits and falls into the next period.
    db::Transaction transaction(connection, "bill_payment");
    Closed closed;
    closed.period = readPeriod(connection, shown.till);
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
    transaction.commit();
    closed.stored = true;
    closed.report =
        reportLines({ReportHeading::Kind::Z, number, closedAt, user}, period.till, summary, count);
    return closed;
}

std::optional<std::vector<std::string>> Closing::copyOf(std::int64_t countId) const {
    db::Connection connection = connect();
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
    return reportLines({ReportHeading::Kind::ZCopy, idOf(c[1].display()), c[2].display(), c[3].display()},
                       till, summary, count);
}

}  // namespace cashup
