#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/connection.h"
#include "journal/receipt_number.h"
#include "platform/clock.h"

// Refunds without a window: a sold bill found by its receipt number, and a refund of some of its lines
// stored whole or not at all. A saved bill stays exactly as it is: a refund is a new bill of negative
// lines (bill_items), its own payment row of a negative total (bill_payment), the links to what it gives
// back (bill_refund, refund_line; db/refund_schema.h) and its journal record of kind "refund".
namespace refund {

// Why a refund cannot be made; each has the box text `message` gives.
enum class Problem {
    NoSuchReceipt,    // "No such receipt"
    NothingLeft,      // "Nothing left to refund"
    NothingMarked,    // "Please select an item to refund"
    RefundOfRefund,   // "A refund cannot be refunded"
    BeforePayments,   // "This bill was saved before payments were kept"
    AlreadyRefunded,  // "This item was already refunded"
    NoRefundTables,   // "This database keeps no refunds yet: run pos_setup --upgrade"
};
std::string message(Problem problem);

class Refused : public std::runtime_error {
  public:
    explicit Refused(Problem problem) : std::runtime_error(message(problem)), m_problem(problem) {}
    Problem problem() const { return m_problem; }

  private:
    Problem m_problem;
};

// The reasons a cashier chooses from.
inline const std::vector<std::string> kReasons = {"Returned", "Damaged", "Wrong item", "Other"};

// One line of a sold bill as bill_items holds it.
struct BillLine {
    std::int64_t id = 0;
    std::string item;
    std::string qty;
    std::string amount;
    std::string rate;  // the Tax % of the line (bill_tax)
    bool refunded = false;
};

// A sold bill as its journal record names it: the lines its record lists, by id, never by bill_no.
struct Bill {
    journal::ReceiptNumber number;
    std::string soldAt;  // the record's time, "%Y-%m-%d %H:%M:%S"
    std::string till;    // where it was sold
    std::string method;  // its method of payment
    std::string total;
    std::int64_t paymentId = 0;
    std::vector<BillLine> lines;

    bool anyLeft() const;
};

// What the cashier asks for.
struct Request {
    std::vector<std::int64_t> lineIds;  // of the bill's lines, those given back
    std::string reason;
    std::string method;    // of the refund: "Cash", "Visa Card", "Master Card"
    std::string approver;  // the administrator who approved it
};

// What a refund stored.
struct Stored {
    journal::ReceiptNumber number;  // of the refund's own journal record
    journal::ReceiptNumber of;      // of the bill it refunds
    std::int64_t paymentId = 0;
    std::int64_t refundId = 0;
    std::vector<BillLine> lines;  // the negative lines, as stored
    std::string total;            // negative, "%.2f"
    std::string taxByRate;        // negative per rate
    std::string method;
};

// The negative of an amount in the same number form: "12.50" gives "-12.50", "-3" gives "3".
std::string negated(const std::string& amount);

// One desk of one till, working on `database` for `user`. Every call opens its own connection and lets it
// go before it returns. Failures of the engine throw its exception with its message; refusals throw Refused;
// neither stores anything.
class Desk {
  public:
    Desk(db::Settings database, std::string till, std::string user, db::WaitHook whileWaiting = {});

    // Whether the database has the refunds' tables.
    bool keepsRefunds() const;
    // The bill a receipt number names, typed or scanned, with whether each line was given back.
    Bill find(const std::string& receipt) const;
    // Stores the refund of the request's lines of `bill` at `at`, in one transaction: it reads the bill
    // again inside it, so a line given back meanwhile (by any till) refuses it with AlreadyRefunded.
    Stored refund(const journal::ReceiptNumber& bill, const Request& request, const platform::LocalTime& at);

  private:
    db::Settings m_database;
    std::string m_till;
    std::string m_user;
    db::WaitHook m_whileWaiting;
};

}  // namespace refund
