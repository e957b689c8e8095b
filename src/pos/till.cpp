#include "pos/till.h"

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "db/schema.h"
#include "journal/journal.h"
#include "journal/tax_by_rate.h"
#include "pos/bill.h"
#include "pos/pos_sql.h"

namespace pos {

namespace {

Sums sumsOf(const std::vector<CartLine>& lines) {
    Sums sums;
    for (const CartLine& line : lines) sums.add(line.amount, line.tax);
    return sums;
}

// The `lines` of a void or an aborted bill: each cart row as the netstrings of its item, qty, amount,
// rate and tax, one after another.
std::string cartLinesText(const std::vector<CartLine>& lines) {
    std::string text;
    for (const CartLine& line : lines)
        for (const std::string& cell : line.cells()) journal::appendNetstring(text, cell);
    return text;
}

}  // namespace

// One write of the till, stored whole or not at all. Whether the database keeps payments is read first,
// outside the transaction (the tables only ever appear, by an upgrade), unless the till has seen it already;
// whether it keeps the journal is asked in the transaction where its record is due, in the statement that
// takes the till's journal lock on the server. The transaction takes SQLite's write lock at its start
// (db::Transaction::Writing), waiting for other tills, so the journal's next seq it reads stays the till's
// until it commits. Every record of the write is added between the opening and commit() (a later record of
// the sale, made from what `m_stored` says was stored, goes there too); one that fails rolls back all the
// others with it.
class Till::Write {
  public:
    Write(Till& till, const platform::LocalTime& at)
        : m_owner(till),
          m_at(at),
          m_connection(till.m_database, till.m_whileWaiting),
          m_keepsPayments(till.m_keepsPayments || db::hasTable(m_connection, "bill_payment")),
          m_transaction(m_connection, db::Transaction::Writing{}) {
        till.m_keepsPayments = m_keepsPayments;
        m_stored.billNo = billNumber(at);
        m_stored.billDate = billDate(at);
    }

    // The lines, each kept as inserted for the sale's record; `cart` outlives the write.
    void lines(const std::vector<CartLine>& cart) {
        db::Statement insert(m_connection, pos_sql::kInsertBillItem);
        m_stored.lineIds.reserve(cart.size());
        m_inserted.reserve(cart.size());
        // One set of parameters for every line: each text is copied into the buffer the last line left.
        db::Params params{m_stored.billNo, m_stored.billDate, std::string(),
                          std::string(),   std::string(),     std::string()};
        const auto text = [&params](std::size_t column, std::string_view value) {
            std::get<std::string>(params[column]).assign(value);
        };
        for (const CartLine& line : cart) {
            const journal::InsertedLine row{0,        m_stored.billNo, m_stored.billDate, line.item,
                                            line.qty, line.amount,     line.rate};
            text(2, row.item);
            text(3, row.qty);
            text(4, row.amount);
            text(5, row.tax);
            m_stored.lineIds.push_back(insert.insert(params));
            m_inserted.push_back(row);
            m_inserted.back().id = m_stored.lineIds.back();
        }
    }

    void payment(const Payment& paid) {
        if (!m_keepsPayments) return;
        // One statement run once: on the server, unprepared, it is one round trip where a prepared one is
        // two.
        const auto inserted = m_connection.fetchFirst(
            pos_sql::kInsertPayment,
            {m_stored.billNo, m_stored.billDate, platform::format(m_at, "%Y-%m-%d %H:%M:%S"), m_owner.m_till,
             m_owner.m_user, paid.method, paid.total, paid.tendered, paid.change});
        if (!inserted) throw db::Error("the payment was not stored");
        m_stored.paymentId = (*inserted)[0].integer;
    }

    // The write's journal record, with the payment stored before it.
    void record(std::string_view kind, std::string total, std::string taxByRate, std::string lines) {
        if (!keepsJournal()) return;
        m_stored.record = journal::append(
            m_connection,
            {m_owner.m_till, std::string(kind), platform::format(m_at, "%Y-%m-%d %H:%M:%S"), m_owner.m_user,
             m_stored.paymentId, std::move(total), std::move(taxByRate), std::move(lines)},
            journal::Locked{});
    }

    void sale(const std::vector<CartLine>& cart, const Payment& paid) {
        if (!keepsJournal()) return;
        std::vector<journal::TaxedLine> taxed;
        taxed.reserve(cart.size());
        for (const CartLine& line : cart) taxed.push_back({line.amount, line.rate, line.tax});
        record(journal::kSale, m_stored.paymentId ? paid.total : totals(sumsOf(cart)).total,
               journal::TaxByRate::ofLines(taxed).text(), journal::saleLines(m_inserted));
    }

    Stored commit() {
        m_transaction.commit();
        return std::move(m_stored);
    }

  private:
    // Asked once, with the till's journal lock taken (journal::presentAndLocked).
    bool keepsJournal() {
        if (!m_keepsJournal) m_keepsJournal = journal::presentAndLocked(m_connection, m_owner.m_till);
        return *m_keepsJournal;
    }

    Till& m_owner;
    platform::LocalTime m_at;
    db::Connection m_connection;
    bool m_keepsPayments;
    db::Transaction m_transaction;
    std::optional<bool> m_keepsJournal;
    Stored m_stored;
    std::vector<journal::InsertedLine> m_inserted;  // views of the cart and of m_stored.billDate
};

Till::Till(db::Settings database, std::string till, std::string user, db::WaitHook whileWaiting)
    : m_database(std::move(database)),
      m_till(std::move(till)),
      m_user(std::move(user)),
      m_whileWaiting(std::move(whileWaiting)) {}

std::vector<db::Row> Till::activeCategories() const {
    db::Connection connection(m_database, m_whileWaiting);
    return connection.fetchAll(pos_sql::kActiveCategories);
}

std::vector<db::Row> Till::productsOf(const db::Row& category) const {
    if (category.size() < 2 || category[1].isNull()) return {};
    db::Connection connection(m_database, m_whileWaiting);
    return connection.fetchAll(pos_sql::kProductsOfCategory, {category[1].display()});
}

std::optional<db::Row> Till::productByCode(const std::string& code) const {
    db::Connection connection(m_database, m_whileWaiting);
    return connection.fetchFirst(pos_sql::kProductByCode, {code});
}

Stored Till::saveBill(const std::vector<CartLine>& lines, const Payment& payment,
                      const platform::LocalTime& at) {
    Write write(*this, at);
    write.lines(lines);
    write.payment(payment);
    write.sale(lines, payment);
    return write.commit();
}

Stored Till::recordNoSale(const platform::LocalTime& at) {
    Write write(*this, at);
    write.payment({"No Sale", "0.00", std::string(), std::string()});
    write.record(journal::kNoSale, "0.00", {}, {});
    return write.commit();
}

Stored Till::recordVoid(const CartLine& line, const platform::LocalTime& at) {
    Write write(*this, at);
    write.record(journal::kVoid, "0.00", {}, cartLinesText({line}));
    return write.commit();
}

Stored Till::recordAborted(const std::vector<CartLine>& lines, const platform::LocalTime& at) {
    Write write(*this, at);
    write.record(journal::kAborted, "0.00", {}, cartLinesText(lines));
    return write.commit();
}

}  // namespace pos
