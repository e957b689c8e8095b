#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cashup/amount.h"
#include "db/connection.h"

// A till's period summed by method in the database, exactly, with the tables it reads found first.
namespace cashup {

// Which of the cash-up's tables the database has, found in one look at its catalogue.
struct Tables {
    bool payments = false;  // bill_payment
    bool counts = false;    // cash_count
    bool refunds = false;   // bill_refund
};
Tables tablesOf(db::Connection& connection);
// The tables with every till that has payments, in one statement; it throws db::Error on a database
// without bill_payment (see tablesOf).
struct TablesAndTills {
    Tables tables;
    std::vector<std::string> tills;  // in the order of their names
};
TablesAndTills tablesAndTills(db::Connection& connection);

// One method's sales, or its refunds, over the period.
struct MethodSum {
    std::string method;
    long long count = 0;
    std::int64_t firstId = 0;
    Cents sum = 0;
    bool refund = false;
};

// How a statement may read the sums. On the server a total that the cast to a number refuses fails
// the cast's statement, which would end a transaction open around it: inside one the sums are read by
// the statement that checks each total before it casts it.
enum class SumsIn { Statement, Transaction };

// The till's payments with ids in (after, last] summed by method, in the order each method was first
// seen, a method's refunds (on a database with `refunds`) apart from its sales; nothing when a total
// other than a No Sale's is not a stored amount, whose place in that order only the payments one by
// one can tell.
std::optional<std::vector<MethodSum>> sumsByMethod(db::Connection& connection, const std::string& till,
                                                   std::int64_t after, std::int64_t last, bool refunds,
                                                   SumsIn in);

}  // namespace cashup
