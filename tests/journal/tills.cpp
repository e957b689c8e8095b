#include "tills.h"

#include "journal/journal.h"
#include "journal/tax_by_rate.h"

namespace support {

journal::Record saveSale(db::Connection& connection, const std::string& till, const std::string& at,
                         const std::vector<StoredLine>& lines) {
    db::Transaction transaction(connection, db::Transaction::Writing{});
    std::vector<std::int64_t> ids;
    std::vector<std::string> taxes;
    for (const StoredLine& line : lines) {
        const auto id = connection.fetchFirst(
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) values "
            "(?,?,?,?,?,?) returning id",
            {std::int64_t{20260101120000}, std::string("20260101"), line.name, std::string("1"), line.amount,
             line.tax});
        ids.push_back((*id)[0].integer);
    }
    std::vector<journal::TaxedLine> taxed;
    std::vector<std::string> lineTaxes;
    lineTaxes.reserve(lines.size());
    for (const StoredLine& line : lines)
        lineTaxes.push_back(std::to_string(std::stod(line.amount) * std::stod(line.tax) / 100.0));
    for (std::size_t i = 0; i < lines.size(); ++i)
        taxed.push_back({lines[i].amount, lines[i].tax, lineTaxes[i]});
    const journal::TaxByRate byRate = journal::TaxByRate::ofLines(taxed);
    const journal::Record stored =
        journal::append(connection, {till, std::string(journal::kSale), at, "emp", std::nullopt,
                                     journal::centsText(byRate.baseCents() + byRate.taxCents()),
                                     byRate.text(), journal::saleLines(connection, ids)});
    transaction.commit();
    return stored;
}

journal::Record record(db::Connection& connection, const std::string& till, const std::string& at,
                       std::string_view kind, const std::string& lines) {
    db::Transaction transaction(connection, db::Transaction::Writing{});
    const journal::Record stored =
        journal::append(connection, {till, std::string(kind), at, "admin", std::nullopt, "0.00", "", lines});
    transaction.commit();
    return stored;
}

void dropGuards(db::Connection& connection, bool index) {
    if (connection.engine() == db::Engine::SQLite)
        connection.run("DROP TRIGGER journal_no_update; DROP TRIGGER journal_no_delete");
    else
        connection.run("DROP TRIGGER journal_no_change ON journal");
    if (index) connection.run("DROP INDEX journal_till_seq");
}

}  // namespace support
