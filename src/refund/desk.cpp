#include "refund/desk.h"

#include <algorithm>
#include <utility>

#include "db/refund_schema.h"
#include "journal/journal.h"
#include "journal/tax_by_rate.h"
#include "num/number.h"
#include "refund/desk_sql.h"

namespace refund {
namespace {

// Ids asked for in one statement: well inside both engines' limits on bound parameters.
constexpr std::size_t kIdsPerStatement = 500;

// The rows of `select` (which ends in "in ") for every id of `ids`, a few hundred ids a statement.
template <class Each>
void forIds(db::Connection& connection, const char* select, const std::vector<std::int64_t>& ids, Each each) {
    for (std::size_t from = 0; from < ids.size(); from += kIdsPerStatement) {
        const std::size_t to = std::min(ids.size(), from + kIdsPerStatement);
        std::string marks = "(";
        db::Params params;
        for (std::size_t i = from; i < to; ++i) {
            marks += i == from ? "?" : ",?";
            params.emplace_back(ids[i]);
        }
        for (const db::Row& row : connection.fetchAll(std::string(select) + marks + ")", params)) each(row);
    }
}

double readAmount(const std::string& text) {
    if (const auto value = num::read(text)) return *value;
    throw std::invalid_argument("could not convert string to float: '" + text + "'");
}

// A bill's number and date as a till makes them from the time of its save (pos/bill.h).
std::int64_t billNumber(const platform::LocalTime& at) {
    return std::stoll(platform::format(at, "%H%M%S")) + std::stoll(platform::format(at, "%d%m%Y"));
}

// The bill a receipt number names, read on `connection` (inside the refund's transaction when it stores).
Bill readBill(db::Connection& connection, const std::string& receipt) {
    // The refunds' tables and the journal, asked in one statement.
    const std::int64_t tables = (*connection.fetchFirst(
        connection.engine() == db::Engine::SQLite ? desk_sql::kSqliteTables : desk_sql::kPostgresTables))[0]
                                    .integer;
    if ((tables & 3) != 3) throw Refused(Problem::NoRefundTables);
    const auto number = journal::parseReceiptNumber(receipt);
    if (!number || (tables & 4) == 0) throw Refused(Problem::NoSuchReceipt);
    const auto record = journal::findByReceipt(connection, *number);
    if (!record) throw Refused(Problem::NoSuchReceipt);
    if (record->kind == journal::kRefund) throw Refused(Problem::RefundOfRefund);
    if (record->kind != journal::kSale) throw Refused(Problem::NoSuchReceipt);
    if (!record->paymentId) throw Refused(Problem::BeforePayments);
    const auto payment = connection.fetchFirst(desk_sql::kPayment, {*record->paymentId});
    if (!payment) throw Refused(Problem::BeforePayments);
    const auto ids = journal::parseSaleLines(record->lines);
    if (!ids) throw db::Error("the journal record " + number->text() + " lists no bill lines");

    Bill bill{*number,
              record->at,
              record->till,
              (*payment)[0].display(),
              (*payment)[1].display(),
              *record->paymentId,
              {}};
    std::vector<BillLine> found;
    forIds(connection, desk_sql::kLines, ids->ids, [&](const db::Row& row) {
        found.push_back({row[0].integer, row[1].display(), row[2].display(), row[3].display(),
                         row[4].display(), !row[5].isNull()});
    });
    // In the order the record lists them.
    for (const std::int64_t id : ids->ids) {
        const auto line =
            std::find_if(found.begin(), found.end(), [&](const BillLine& l) { return l.id == id; });
        if (line == found.end()) throw db::Error("the bill line " + std::to_string(id) + " is not stored");
        bill.lines.push_back(*line);
    }
    return bill;
}

// The refund written in the caller's transaction; throws Refused before anything is written.
Stored write(db::Connection& connection, const journal::ReceiptNumber& of, const Request& request,
             const platform::LocalTime& at, const std::string& till, const std::string& user) {
    const Bill bill = readBill(connection, of.text());
    if (!bill.anyLeft()) throw Refused(Problem::NothingLeft);
    std::vector<const BillLine*> given;
    for (const BillLine& line : bill.lines)
        if (std::find(request.lineIds.begin(), request.lineIds.end(), line.id) != request.lineIds.end())
            given.push_back(&line);
    if (given.empty()) throw Refused(Problem::NothingMarked);
    for (const BillLine* line : given)
        if (line->refunded) throw Refused(Problem::AlreadyRefunded);

    const std::int64_t billNo = billNumber(at);
    const std::string billDate = platform::format(at, "%Y%m%d");
    const std::string savedAt = platform::format(at, "%Y-%m-%d %H:%M:%S");
    Stored stored;
    stored.of = of;
    stored.method = request.method;
    std::vector<std::string> taxes;
    double amounts = 0.0;
    double tax = 0.0;
    db::Statement insertLine(connection, desk_sql::kInsertLine);
    for (const BillLine* line : given) {
        BillLine negative{0, line->item, "-1", negated(line->amount), line->rate, false};
        const double amount = readAmount(negative.amount);
        const double lineTax = amount * readAmount(line->rate) / 100.0;
        amounts += amount;
        tax += lineTax;
        taxes.push_back(num::shortest(lineTax));
        const auto id = connection.fetchFirst(
            desk_sql::kInsertLine,
            {billNo, billDate, negative.item, negative.qty, negative.amount, negative.rate});
        if (!id) throw db::Error("the refund's line was not stored");
        negative.id = (*id)[0].integer;
        stored.lines.push_back(std::move(negative));
    }
    stored.total = num::twoDecimals(amounts + tax);
    std::vector<journal::TaxedLine> taxed;
    for (std::size_t i = 0; i < stored.lines.size(); ++i)
        taxed.push_back({stored.lines[i].amount, stored.lines[i].rate, taxes[i]});
    stored.taxByRate = journal::TaxByRate::ofLines(taxed).text();

    const auto payment = connection.fetchFirst(
        desk_sql::kInsertPayment, {billNo, billDate, savedAt, till, user, request.method, stored.total});
    if (!payment) throw db::Error("the refund's payment was not stored");
    stored.paymentId = (*payment)[0].integer;
    const auto refundRow = connection.fetchFirst(
        desk_sql::kInsertRefund,
        {stored.paymentId, bill.paymentId, user, request.approver, request.reason, savedAt});
    if (!refundRow) throw db::Error("the refund was not stored");
    stored.refundId = (*refundRow)[0].integer;
    // The links go in a few statements of many rows: one round trip to a server for a whole bill.
    std::vector<std::int64_t> ids;
    for (std::size_t from = 0; from < given.size(); from += kIdsPerStatement) {
        const std::size_t to = std::min(given.size(), from + kIdsPerStatement);
        std::string rows;
        db::Params params;
        for (std::size_t i = from; i < to; ++i) {
            rows += i == from ? "(?,?,?)" : ",(?,?,?)";
            params.insert(params.end(), {stored.refundId, given[i]->id, stored.lines[i].id});
        }
        connection.execute(std::string(desk_sql::kInsertRefundLines) + rows, params);
    }
    for (const BillLine& line : stored.lines) ids.push_back(line.id);
    const journal::Record record =
        journal::append(connection, {till, std::string(journal::kRefund), savedAt, user, stored.paymentId,
                                     stored.total, stored.taxByRate, journal::saleLines(connection, ids)});
    stored.number = {record.till, record.seq};
    return stored;
}

}  // namespace

std::string message(Problem problem) {
    switch (problem) {
        case Problem::NoSuchReceipt:
            return "No such receipt";
        case Problem::NothingLeft:
            return "Nothing left to refund";
        case Problem::NothingMarked:
            return "Please select an item to refund";
        case Problem::RefundOfRefund:
            return "A refund cannot be refunded";
        case Problem::BeforePayments:
            return "This bill was saved before payments were kept";
        case Problem::AlreadyRefunded:
            return "This item was already refunded";
        case Problem::NoRefundTables:
            return "This database keeps no refunds yet: run pos_setup --upgrade";
    }
    return "No such receipt";
}

bool Bill::anyLeft() const {
    return std::any_of(lines.begin(), lines.end(), [](const BillLine& line) { return !line.refunded; });
}

std::string negated(const std::string& amount) {
    if (!amount.empty() && amount.front() == '-') return amount.substr(1);
    std::string negative(1, '-');
    const bool plus = !amount.empty() && amount.front() == '+';
    negative.append(amount, plus ? 1 : 0, std::string::npos);
    if (amount.empty()) negative += '0';
    return negative;
}

Desk::Desk(db::Settings database, std::string till, std::string user, db::WaitHook whileWaiting)
    : m_database(std::move(database)),
      m_till(std::move(till)),
      m_user(std::move(user)),
      m_whileWaiting(std::move(whileWaiting)) {}

bool Desk::keepsRefunds() const {
    db::Connection connection(m_database, m_whileWaiting);
    return db::keepsRefunds(connection);
}

Bill Desk::find(const std::string& receipt) const {
    db::Connection connection(m_database, m_whileWaiting);
    return readBill(connection, receipt);
}

Stored Desk::refund(const journal::ReceiptNumber& bill, const Request& request,
                    const platform::LocalTime& at) {
    db::Connection connection(m_database, m_whileWaiting);
    try {
        db::Transaction transaction(connection, db::Transaction::Writing{});
        Stored stored = write(connection, bill, request, at, m_till, m_user);
        transaction.commit();
        return stored;
    } catch (const Refused&) {
        throw;
    } catch (const std::exception&) {
        // Another till's refund of one of these lines, committed while this one waited on the unique
        // index, fails the insert: that is a line already given back, not a fault of the database.
        const Bill now = readBill(connection, bill.text());
        for (const BillLine& line : now.lines)
            if (line.refunded &&
                std::find(request.lineIds.begin(), request.lineIds.end(), line.id) != request.lineIds.end())
                throw Refused(Problem::AlreadyRefunded);
        throw;
    }
}

}  // namespace refund
