#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"

// A till's payments over a period and its count at closing, free of widgets: amounts are whole cents,
// read from the two-decimal texts the cashier screen stores, so sums are exact.
namespace cashup {

// A stored "%.2f" amount ("12.60", "-2.50", "0.00") in cents; nothing for any other text.
std::optional<std::int64_t> storedCents(std::string_view text);
// An amount typed into a field: digits with at most two decimals ("50", "50.5", ".75", "12.30"),
// blanks around it allowed, no sign; nothing for any other text.
std::optional<std::int64_t> typedCents(std::string_view text);
// A row id read back in its text form; throws db::Error for anything else.
std::int64_t idOf(std::string_view text);
// "%.2f": "-2.50", "0.00", "1234.05".
std::string amountText(std::int64_t cents);

inline const std::string kNoSale = "No Sale";

struct MethodLine {
    std::string method;
    long long count = 0;
    std::int64_t total = 0;
};

// The payments of one till over a period, in id order.
struct Summary {
    // Cash, Visa Card and Master Card, always; then any other method stored, in the order first seen.
    Summary();

    long long bills = 0;  // every payment but the No Sale openings
    long long noSales = 0;
    std::int64_t total = 0;  // of every bill
    std::vector<MethodLine> methods;
    std::int64_t firstId = 0;  // 0 when the period holds no payment
    std::int64_t lastId = 0;
    std::string firstTime;  // saved_at of the first and the last payment
    std::string lastTime;

    std::int64_t cash() const;  // the Cash total
    bool empty() const { return firstId == 0; }

    // Adds one payment row. Throws db::Error when its total is not a two-decimal amount, naming the row:
    // such a sum could not be exact.
    void add(std::int64_t id, std::string_view savedAt, std::string_view method, std::string_view total);
    // Adds the rows of a query of (id, saved_at, method, total).
    void addAll(db::Query& query);
};

// What a count at closing holds beside its period.
struct Count {
    std::int64_t openingFloat = 0;
    std::int64_t counted = 0;
    std::int64_t expected(const Summary& summary) const { return openingFloat + summary.cash(); }
    std::int64_t difference(const Summary& summary) const { return counted - expected(summary); }
};

// The report's kind: an X report stores nothing; a Z report is a stored count, printed again as a copy.
struct ReportHeading {
    enum class Kind { X, Z, ZCopy };
    Kind kind = Kind::X;
    long long number = 0;  // of a Z report
    std::string closedAt;  // of a Z report
    std::string user;      // who printed it, or closed the till
};

// The lines of an X or Z report: its heading, the till, the period's first and last times, the bills,
// each method with its count and total, the No Sale openings, the grand total, and the count.
std::vector<std::string> reportLines(const ReportHeading& heading, const std::string& till,
                                     const Summary& summary, const Count& count);

}  // namespace cashup
