#include "receipt/numbered.h"

#include <iterator>
#include <utility>

#include "journal/tax_by_rate.h"

namespace print {

namespace {

constexpr const char* kStoredLine = "select item_name, bill_amount from bill_items where id = ?";

}  // namespace

std::vector<std::string> taxByRateLines(const std::string& taxByRate) {
    std::vector<std::string> lines;
    const std::optional<journal::TaxByRate> parsed = journal::TaxByRate::parse(taxByRate);
    if (!parsed) return lines;
    for (const journal::RateTotal& rate : parsed->rates())
        lines.push_back("Tax " + journal::rateText(rate.rate) + "%: " + journal::centsText(rate.baseCents) +
                        " " + journal::centsText(rate.taxCents));
    return lines;
}

std::vector<Line> numberedReceipt(const journal::Record& record, std::vector<Line> items, bool copy) {
    const std::string number = journal::ReceiptNumber{record.till, record.seq}.text();
    std::vector<Line> lines{textLine("Receipt " + number), textLine(record.hash.substr(0, 8)),
                            barcodeLine(number)};
    if (copy) lines.push_back(textLine("Copy"));
    lines.push_back(textLine("Qty Item Amount"));
    lines.insert(lines.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    // The totals as Print writes them: only the Total when the tax is nil.
    const journal::TaxByRate byRate =
        journal::TaxByRate::parse(record.taxByRate).value_or(journal::TaxByRate());
    const std::string tax = journal::centsText(byRate.taxCents());
    if (tax != "0.00") {
        lines.push_back(textLine("Sub-Total: " + journal::centsText(byRate.baseCents())));
        lines.push_back(textLine("Tax: " + tax));
    }
    lines.push_back(textLine("Total: " + record.total));
    for (const std::string& line : taxByRateLines(record.taxByRate)) lines.push_back(textLine(line));
    return lines;
}

std::vector<Line> saleReceipt(db::Connection& connection, const journal::Record& record, bool copy) {
    std::vector<Line> items;
    if (const std::optional<journal::SaleLines> ids = journal::parseSaleLines(record.lines))
        for (const std::int64_t id : ids->ids)
            if (const std::optional<db::Row> row = connection.fetchFirst(kStoredLine, {id}))
                items.push_back(itemLine((*row)[0].display(), (*row)[1].display()));
    return numberedReceipt(record, std::move(items), copy);
}

std::optional<std::vector<Line>> reprintReceipt(db::Connection& connection,
                                                const journal::ReceiptNumber& number, const std::string& uid,
                                                const std::string& at) {
    db::Transaction transaction(connection, db::Transaction::Writing{});
    const std::optional<journal::SaleBill> sale = journal::findSale(connection, number);
    if (!sale) return std::nullopt;
    journal::append(connection, {number.till,
                                 std::string(journal::kCopy),
                                 at,
                                 uid,
                                 sale->paymentId,
                                 "0.00",
                                 {},
                                 "receipt=" + number.text()});
    std::vector<Line> lines = saleReceipt(connection, sale->record, true);
    transaction.commit();
    return lines;
}

}  // namespace print
