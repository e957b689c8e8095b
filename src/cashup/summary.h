#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cashup/amount.h"

// A till's payments over a period and its count at closing, free of widgets: amounts are whole cents
// of unbounded size, read from the two-decimal texts the cashier screen stores, so sums are exact.
namespace cashup {

inline const std::string kNoSale = "No Sale";

// A method's sales and refunds over the period: a refund is a payment that a bill_refund row names.
struct MethodLine {
    std::string method;
    long long count = 0;  // sales
    Cents total = 0;      // of the sales
    long long refundCount = 0;
    Cents refunds = 0;  // of the refunds, negative
    Cents net() const { return total + refunds; }
};

// The payments of one till over a period, in id order.
struct Summary {
    // Cash, Visa Card and Master Card, always; then any other method stored, in the order first seen.
    Summary();

    long long bills = 0;  // every sale: every payment but the refunds, the No Sale openings and those that
                          // could not be read
    long long refunds = 0;
    long long noSales = 0;
    long long unreadable = 0;  // payments whose total is not a stored amount: in no sum
    Cents total = 0;           // of every bill, net of the refunds
    std::vector<MethodLine> methods;
    std::int64_t firstId = 0;  // 0 when the period holds no payment
    std::int64_t lastId = 0;
    std::string firstTime;  // saved_at of the first and the last payment
    std::string lastTime;

    Cents cash() const;  // the Cash taken net of the Cash refunded
    bool empty() const { return firstId == 0; }

    // Adds one payment row, a refund's when `refund`. One whose total is not a stored amount (see
    // storedCents) is counted apart, in `unreadable`, and leaves every sum as it was.
    void add(std::int64_t id, std::string_view savedAt, std::string_view method, std::string_view total,
             bool refund = false);
    // Adds `count` payments of one method at once, every one of them a stored amount, summing to
    // `sum` (the No Sale openings: only counted). Called in the order each method was first seen, it
    // leaves the sums as adding the payments one by one does; the period's ids and times are apart.
    // With `refund`, they are the method's refunds.
    void addMethod(std::string_view method, long long count, const Cents& sum, bool refund = false);
};

// What a count at closing holds beside its period.
struct Count {
    Cents openingFloat = 0;
    Cents counted = 0;
    Cents expected(const Summary& summary) const { return openingFloat + summary.cash(); }
    Cents difference(const Summary& summary) const { return counted - expected(summary); }
};

// The line of the payments that could not be read: "1 payment could not be read"; empty for none.
std::string unreadableLine(long long unreadable);

// The report's kind: an X report stores nothing; a Z report is a stored count, printed again as a copy.
struct ReportHeading {
    enum class Kind { X, Z, ZCopy };
    Kind kind = Kind::X;
    long long number = 0;  // of a Z report
    std::string closedAt;  // of a Z report
    std::string user;      // who printed it, or closed the till
};

// The lines of an X or Z report: its heading, the till, the period's first and last times, the bills,
// each method with its count and total (in a period with refunds, each method's refunds and its net
// follow its line, and the refunds' count the bills'), the payments that could not be read (when there are
// any), the No Sale openings, the grand total, and the count.
std::vector<std::string> reportLines(const ReportHeading& heading, const std::string& till,
                                     const Summary& summary, const Count& count);

}  // namespace cashup
