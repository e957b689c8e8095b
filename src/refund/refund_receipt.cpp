#include "refund/refund_receipt.h"

#include "journal/tax_by_rate.h"

namespace refund {

std::vector<print::Line> receiptLines(const Stored& stored, const std::string& reason) {
    std::vector<print::Line> lines;
    lines.push_back(print::textLine("Refund of Receipt " + stored.of.text()));
    lines.push_back(print::textLine("Receipt " + stored.number.text()));
    lines.push_back(print::textLine("Qty Item Amount"));
    for (const BillLine& line : stored.lines) {
        print::Line item = print::itemLine(line.item, line.amount);
        item.quantity = line.qty;
        lines.push_back(std::move(item));
    }
    const auto byRate = journal::TaxByRate::parse(stored.taxByRate);
    if (byRate) {
        lines.push_back(print::textLine("Sub-Total: " + journal::centsText(byRate->baseCents())));
        lines.push_back(print::textLine("Tax: " + journal::centsText(byRate->taxCents())));
    }
    lines.push_back(print::textLine("Total: " + stored.total));
    lines.push_back(print::textLine("Refund Method: " + stored.method));
    lines.push_back(print::textLine("Reason: " + reason));
    if (byRate)
        for (const journal::RateTotal& rate : byRate->rates())
            lines.push_back(print::textLine("Tax " + journal::rateText(rate.rate) +
                                            "%: " + journal::centsText(rate.baseCents) + " " +
                                            journal::centsText(rate.taxCents)));
    return lines;
}

std::string receiptText(const std::vector<print::Line>& lines) {
    std::string text;
    for (const print::Line& line : lines) {
        if (line.item)
            text += line.quantity + " x " + line.name + " " + line.amount + "\n";
        else
            text += line.text + "\n";
    }
    return text;
}

}  // namespace refund
