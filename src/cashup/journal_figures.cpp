#include "cashup/journal_figures.h"

#include "cashup/closing.h"
#include "journal/journal.h"

namespace cashup {
namespace {

constexpr const char* kLastZ =
    "select seq, lines from journal where till = ? and kind = 'z report' and seq < ? order by seq desc "
    "limit 1";
// The till's Z reports, one a close: few beside its sales.
constexpr const char* kZReports =
    "select seq, lines from journal where till = ? and kind = 'z report' order by seq desc";
// The sales and refunds of the till after one seq and up to another: an index range of (till, seq).
constexpr const char* kMoneyAfter =
    "select kind, total, payment_id, tax_by_rate from journal where till = ? and seq > ? and seq <= ? and "
    "kind in ('sale', 'refund') order by seq";

constexpr std::int64_t kEnd = INT64_MAX;

// The value of "<key>=<amount>" among the ";"-separated parts of a Z record's lines.
std::optional<Cents> partOf(const std::string& lines, const std::string& key) {
    std::size_t from = 0;
    while (from <= lines.size()) {
        std::size_t to = lines.find(';', from);
        if (to == std::string::npos) to = lines.size();
        const std::string part = lines.substr(from, to - from);
        if (part.rfind(key + "=", 0) == 0) return storedCents(std::string_view(part).substr(key.size() + 1));
        from = to + 1;
    }
    return std::nullopt;
}

struct Previous {
    std::int64_t seq = 0;
    Cents sales = 0;
    Cents refunds = 0;
};

// The Z report before `beforeSeq` and its grand totals; none before the till's first Z report, or
// when that report holds no grand totals.
Previous previousZ(db::Connection& connection, const std::string& till, std::int64_t beforeSeq) {
    Previous previous;
    if (const auto row = connection.fetchFirst(kLastZ, {till, beforeSeq})) {
        const std::string lines = (*row)[1].display();
        const auto sales = partOf(lines, "sales");
        const auto refunds = partOf(lines, "refunds");
        previous.seq = (*row)[0].integer;
        if (sales && refunds) {
            previous.sales = *sales;
            previous.refunds = *refunds;
            return previous;
        }
        // A Z report without grand totals: they are worked out from the first record.
        db::Query query(connection, kMoneyAfter, {till, std::int64_t{0}, previous.seq});
        while (query.step()) {
            const auto total = storedCents(query.text(1));
            if (!total) continue;
            if (query.text(0) == "refund")
                previous.refunds -= *total;
            else
                previous.sales += *total;
        }
    }
    return previous;
}

// Adds the sales and refunds after `previous` up to `lastSeq`: all to the grand totals, and those of the
// payments in (afterId, lastId] to the tax by rate.
JournalFigures figuresAfter(db::Connection& connection, const std::string& till, const Previous& previous,
                            std::int64_t lastSeq, std::int64_t afterId, std::int64_t lastId) {
    JournalFigures figures;
    figures.firstSeq = previous.seq + 1;
    figures.lastSeq = lastSeq;
    figures.sales = previous.sales;
    figures.refunds = previous.refunds;
    db::Query query(connection, kMoneyAfter, {till, previous.seq, lastSeq});
    while (query.step()) {
        if (const auto total = storedCents(query.text(1))) {
            if (query.text(0) == "refund")
                figures.refunds -= *total;
            else
                figures.sales += *total;
        }
        if (query.isNull(2)) continue;
        const std::int64_t payment = idOf(query.text(2));
        if (payment <= afterId || payment > lastId) continue;
        if (const auto taxes = journal::TaxByRate::parse(query.text(3))) figures.taxByRate.add(*taxes);
    }
    return figures;
}

}  // namespace

JournalFigures recordReport(db::Connection& connection, const ReportRecord& report, const Summary& summary,
                            std::int64_t afterId) {
    const Previous previous = previousZ(connection, report.till, kEnd);
    const std::int64_t lastId = summary.empty() ? afterId : summary.lastId;
    JournalFigures figures = figuresAfter(connection, report.till, previous, kEnd, afterId, lastId);
    std::string lines = "sales=" + amountText(figures.sales) + ";refunds=" + amountText(figures.refunds);
    if (report.kind == journal::kZReport) lines = journal::formatZLines(report.zNumber) + ";" + lines;
    journal::Entry entry{report.till,
                         report.kind,
                         report.at,
                         report.user,
                         std::nullopt,
                         amountText(summary.total),
                         figures.taxByRate.text(),
                         lines};
    figures.lastSeq = journal::append(connection, entry).seq;
    return figures;
}

std::optional<JournalFigures> figuresOfZ(db::Connection& connection, const std::string& till,
                                         long long number, std::int64_t fromId, std::int64_t toId) {
    std::optional<std::int64_t> seq;
    db::Query reports(connection, kZReports, {till});
    while (!seq && reports.step())
        if (journal::parseZNumber(reports.text(1)) == number) seq = idOf(reports.text(0));
    if (!seq) return std::nullopt;
    return figuresAfter(connection, till, previousZ(connection, till, *seq), *seq, fromId - 1, toId);
}

std::vector<std::string> journalLines(const JournalFigures& figures) {
    std::vector<std::string> lines;
    for (const journal::RateTotal& rate : figures.taxByRate.rates())
        lines.push_back("Tax " + journal::rateText(rate.rate) + "%: " + journal::centsText(rate.baseCents) +
                        " " + journal::centsText(rate.taxCents));
    lines.push_back("Tax: " + journal::centsText(figures.taxByRate.taxCents()));
    lines.push_back("Journal: " + std::to_string(figures.firstSeq) + " to " +
                    std::to_string(figures.lastSeq));
    lines.push_back("Grand Total Sales: " + amountText(figures.sales));
    lines.push_back("Grand Total Refunds: " + amountText(figures.refunds));
    return lines;
}

}  // namespace cashup
