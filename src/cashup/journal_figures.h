#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cashup/amount.h"
#include "cashup/summary.h"
#include "db/connection.h"
#include "journal/tax_by_rate.h"

// What the X and Z reports show from the till's journal, on a database that keeps one.
//
// A report covers the records after the till's last Z report up to its own record, and the sales among
// them whose payments are the period's: their tax by rate, added rate by rate and cent by cent, is the
// report's. The grand totals are those of every sale and refund of the till since its first record
// through the report's own; a Z report keeps them in its record's lines ("z=<number>;sales=<amount>;
// refunds=<amount>", the refunds as the amount given back), so the next report starts from there rather
// than from the till's first record. They only ever grow.
namespace cashup {

struct JournalFigures {
    journal::TaxByRate taxByRate;
    std::int64_t firstSeq = 0;  // the journal records the report covers
    std::int64_t lastSeq = 0;
    Cents sales = 0;  // grand totals
    Cents refunds = 0;
};

// What a report is being recorded as.
struct ReportRecord {
    std::string kind;  // journal::kXReport or journal::kZReport
    std::string till;
    std::string at;
    std::string user;
    long long zNumber = 0;  // of a Z report
};

// Appends the report's record to the till's journal, inside the caller's open transaction, for the
// period whose payments `summary` holds after the payment id `afterId`; the figures it shows.
JournalFigures recordReport(db::Connection& connection, const ReportRecord& report, const Summary& summary,
                            std::int64_t afterId);

// The figures of the till's Z report of that number, with its payments from `fromId` to `toId`, read
// back for a copy; nothing when the journal holds no such report.
std::optional<JournalFigures> figuresOfZ(db::Connection& connection, const std::string& till,
                                         long long number, std::int64_t fromId, std::int64_t toId);

// The report's lines from the journal: tax by rate, "Journal: <first> to <last>" and the grand totals.
std::vector<std::string> journalLines(const JournalFigures& figures);

}  // namespace cashup
