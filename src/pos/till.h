#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/connection.h"
#include "journal/record.h"
#include "platform/clock.h"
#include "pos/cart.h"

// The till's work without a window: the catalogue it sells from, the bills it saves with their
// payments and the drawer opened without a sale. The cashier screen calls it inside its guards;
// anything else that sells (a tool, a test, a refund) calls it the same way.
namespace pos {

// How a bill was paid, as the cashier screen shows it at Save.
struct Payment {
    std::string method;    // "Cash", "Visa Card" or "Master Card"
    std::string total;     // "%.2f", as Pay computes it
    std::string tendered;  // the cash read at the bill's last Pay, "%.2f"; empty without Pay
    std::string change;    // the Change field
};

// What one write of the till stored, for whatever records it later in the same transaction.
struct Stored {
    std::int64_t billNo = 0;
    std::string billDate;
    std::vector<std::int64_t> lineIds;      // the bill_items rows, in cart order; none for a No Sale
    std::optional<std::int64_t> paymentId;  // the bill_payment row; none where no payment is kept
    std::optional<journal::Record> record;  // its journal record; none where the database keeps no journal
};

// One till of the shop, working on `database` for `user`. Every call opens its own connection and lets it
// go before it returns; `whileWaiting` runs while a call waits for the engine (a lock held by another
// till). A failure throws an exception whose message is the engine's own; a write that fails stores
// nothing. One Till serves one thread at a time.
class Till {
  public:
    Till(db::Settings database, std::string till, std::string user, db::WaitHook whileWaiting = {});

    // The rows of the active categories, by id.
    std::vector<db::Row> activeCategories() const;
    // The product rows of a category row (its code is the second column), by id. A category without a
    // code has none, and the database is not asked.
    std::vector<db::Row> productsOf(const db::Row& category) const;
    // The product whose pd_id is exactly `code`, the lowest id when codes repeat.
    std::optional<db::Row> productByCode(const std::string& code) const;

    // Stores the bill at `at`: every line in bill_items under the number and date the time gives, and,
    // where the database keeps payments, its bill_payment row of this till and user, and, where it keeps
    // the journal, its `sale` record (the lines' ids and digest, the payment, the total and tax by rate);
    // all in one transaction, so a record that cannot be written stores nothing. Whether the journal is
    // kept is asked by each write. Whether payments are kept is found out by each write until the table has
    // been seen, so an upgrade made while the till is open counts from its next bill. Once seen it is taken
    // as there: the program never drops it, and a table dropped by hand fails the save with the engine's
    // message rather than leaving a bill without its payment.
    Stored saveBill(const std::vector<CartLine>& lines, const Payment& payment,
                    const platform::LocalTime& at);
    // Keeps a drawer opened without a sale at `at` as a "No Sale" payment of total "0.00" with no
    // lines; where the database keeps no payments, nothing is stored.
    Stored recordNoSale(const platform::LocalTime& at);
    // A line taken out of an unsaved bill (`void`) and the rows of a bill cleared without saving
    // (`aborted`), kept in the journal; where the database keeps none, nothing is stored.
    Stored recordVoid(const CartLine& line, const platform::LocalTime& at);
    Stored recordAborted(const std::vector<CartLine>& lines, const platform::LocalTime& at);

  private:
    class Write;

    db::Settings m_database;
    std::string m_till;
    std::string m_user;
    db::WaitHook m_whileWaiting;
    // bill_payment has been seen in the database.
    bool m_keepsPayments = false;
};

}  // namespace pos
