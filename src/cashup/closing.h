#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cashup/summary.h"
#include "db/connection.h"
#include "platform/clock.h"

// The cash-up of a till as a service, free of widgets: reading the payments since the till's last
// close, closing the till (the count stored in the transaction that takes the period's ids), the lines
// of a past count's Z report, and the lists of tills and of past closes. Each call is one action with
// a connection of its own; failures of the database come out as db::Error.
namespace cashup {

// One past close as the grid lists it.
struct PastCount {
    std::int64_t id = 0;
    // number, closed_at, uid, expected, counted, difference
    std::vector<std::string> cells;
};

// A till's open period: what follows its last close.
struct Period {
    std::string till;
    std::int64_t lastCountId = 0;       // the close it follows; 0 before the till's first
    std::int64_t lastToId = 0;          // the last payment id that close covered
    long long lastNumber = 0;           // that close's number; the next one is one more
    std::string openingFloat = "0.00";  // that close's float, the next period's
    Summary summary;
    std::vector<PastCount> counts;  // the till's closes, newest first
};

// What Close Till came to: the count stored with its Z report, or, when the till was closed
// elsewhere since the period was read, nothing stored and the period as it is now.
struct Closed {
    bool stored = false;
    Period period;  // the stored count's period; else the new one
    std::vector<std::string> report;
};

// What Print X Report came to: the period as it stood and the report's lines.
struct Reported {
    Period period;
    std::vector<std::string> lines;
};

// What the screen shows when it opens, read over one connection.
struct Opening {
    bool keepsPayments = false;  // false: nothing else was read
    std::vector<std::string> tills;
    Period period;  // of the first till
};

class Closing {
  public:
    Closing(db::Settings database, const platform::Clock& clock, db::WaitHook whileWaiting = {});

    // True when the database has the payment and count tables.
    bool keepsPayments() const;
    // `first`, then every other till that has payments.
    std::vector<std::string> tills(const std::string& first) const;
    Period period(const std::string& till) const;
    // keepsPayments, tills(first) and period(first) at once.
    Opening opening(const std::string& first) const;
    // Stores the count of the period `shown` was read as, by `user`, when it is still the till's open
    // period; the payments saved since are part of it, and none saved meanwhile can fall outside it.
    Closed close(const Period& shown, const Count& count, const std::string& user) const;
    // The X report of the till's period as it stands now, by `user`; on a database with the journal it is
    // recorded (`x report`) in the transaction that reads the period.
    Reported xReport(const std::string& till, const Count& count, const std::string& user) const;
    // The lines of that past count's Z report again, marked "Copy"; nothing when it is gone. On a
    // database with the journal the copy is recorded first (`copy`, by `user`); when that fails it throws
    // and nothing is to be printed.
    std::optional<std::vector<std::string>> copyOf(std::int64_t countId, const std::string& user) const;

  private:
    db::Connection connect() const;

    db::Settings m_database;
    const platform::Clock& m_clock;
    db::WaitHook m_whileWaiting;
};

// A row id read back in its text form; throws db::Error for anything else.
std::int64_t idOf(std::string_view text);

}  // namespace cashup
