#include "sold.h"

#include "journal/journal.h"
#include "journal/tax_by_rate.h"
#include "num/number.h"

namespace support {

journal::ReceiptNumber sell(db::Connection& connection, const std::string& till, const std::string& at,
                            const std::vector<SoldLine>& lines, const std::string& method, bool keepPayment) {
    db::Transaction transaction(connection, db::Transaction::Writing{});
    std::vector<std::int64_t> ids;
    std::vector<std::string> taxes;
    double sum = 0.0;
    for (const SoldLine& line : lines) {
        const auto id = connection.fetchFirst(
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values "
            "(?,?,?,?,?,?) returning id",
            {std::int64_t{20260101120000}, std::string("20260101"), line.name, std::string("1"), line.amount,
             line.rate});
        ids.push_back((*id)[0].integer);
        const double tax = *num::read(line.amount) * *num::read(line.rate) / 100.0;
        taxes.push_back(num::shortest(tax));
        sum += *num::read(line.amount) + tax;
    }
    std::vector<journal::TaxedLine> taxed;
    for (std::size_t i = 0; i < lines.size(); ++i)
        taxed.push_back({lines[i].amount, lines[i].rate, taxes[i]});
    const std::string total = num::twoDecimals(sum);
    std::optional<std::int64_t> payment;
    if (keepPayment)
        payment = (*connection.fetchFirst(
            "insert into bill_payment (bill_no,bill_date,saved_at,till,uid,method,total,tendered,change) "
            "values "
            "(?,?,?,?,?,?,?,'','') returning id",
            {std::int64_t{20260101120000}, std::string("20260101"), at, till, std::string("emp"), method,
             total}))[0]
                      .integer;
    const journal::Record record = journal::append(
        connection, {till, std::string(journal::kSale), at, "emp", payment, total,
                     journal::TaxByRate::ofLines(taxed).text(), journal::saleLines(connection, ids)});
    transaction.commit();
    return {record.till, record.seq};
}

std::int64_t rowsOf(db::Connection& connection, const std::string& table) {
    return (*connection.fetchFirst("select count(*) from " + table))[0].integer;
}

}  // namespace support
