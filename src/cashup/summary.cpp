#include "cashup/summary.h"

#include <algorithm>

namespace cashup {

Summary::Summary() : methods{{"Cash"}, {"Visa Card"}, {"Master Card"}} {}

Cents Summary::cash() const { return methods.front().net(); }

void Summary::add(std::int64_t id, std::string_view savedAt, std::string_view method,
                  std::string_view totalText, bool refund) {
    if (firstId == 0) {
        firstId = id;
        firstTime = savedAt;
    }
    lastId = id;
    lastTime = savedAt;
    if (method == kNoSale) {
        ++noSales;
        return;
    }
    const std::optional<Cents> cents = storedCents(totalText);
    if (!cents) {
        ++unreadable;
        return;
    }
    auto line =
        std::find_if(methods.begin(), methods.end(), [&](const MethodLine& m) { return m.method == method; });
    if (line == methods.end()) line = methods.insert(methods.end(), MethodLine{std::string(method)});
    if (refund) {
        ++line->refundCount;
        line->refunds += *cents;
        ++refunds;
    } else {
        ++line->count;
        line->total += *cents;
        ++bills;
    }
    total += *cents;
}

void Summary::addMethod(std::string_view method, long long count, const Cents& sum, bool refund) {
    if (method == kNoSale) {
        noSales += count;
        return;
    }
    auto line =
        std::find_if(methods.begin(), methods.end(), [&](const MethodLine& m) { return m.method == method; });
    if (line == methods.end()) line = methods.insert(methods.end(), MethodLine{std::string(method)});
    if (refund) {
        line->refundCount += count;
        line->refunds += sum;
        refunds += count;
    } else {
        line->count += count;
        line->total += sum;
        bills += count;
    }
    total += sum;
}

std::string unreadableLine(long long unreadable) {
    if (unreadable <= 0) return {};
    return std::to_string(unreadable) + (unreadable == 1 ? " payment" : " payments") + " could not be read";
}

std::vector<std::string> reportLines(const ReportHeading& heading, const std::string& till,
                                     const Summary& summary, const Count& count) {
    std::vector<std::string> lines;
    switch (heading.kind) {
        case ReportHeading::Kind::X:
            lines.push_back("X report");
            break;
        case ReportHeading::Kind::Z:
            lines.push_back("Z report " + std::to_string(heading.number));
            break;
        case ReportHeading::Kind::ZCopy:
            lines.push_back("Z report " + std::to_string(heading.number) + " Copy");
            break;
    }
    lines.push_back("Till: " + till);
    if (heading.kind != ReportHeading::Kind::X) lines.push_back("Closed: " + heading.closedAt);
    lines.push_back("User: " + heading.user);
    if (summary.empty()) {
        lines.push_back("No payments");
    } else {
        lines.push_back("From: " + summary.firstTime);
        lines.push_back("To: " + summary.lastTime);
    }
    lines.push_back("Bills: " + std::to_string(summary.bills));
    if (summary.refunds > 0) lines.push_back("Refunds: " + std::to_string(summary.refunds));
    for (const MethodLine& line : summary.methods) {
        lines.push_back(line.method + ": " + std::to_string(line.count) + " " + amountText(line.total));
        if (summary.refunds == 0) continue;
        lines.push_back(line.method + " refunds: " + std::to_string(line.refundCount) + " " +
                        amountText(line.refunds));
        lines.push_back(line.method + " net: " + amountText(line.net()));
    }
    if (summary.unreadable > 0) lines.push_back(unreadableLine(summary.unreadable));
    lines.push_back("No Sale: " + std::to_string(summary.noSales));
    lines.push_back("Total: " + amountText(summary.total));
    lines.push_back("Opening Float: " + amountText(count.openingFloat));
    lines.push_back("Expected Cash: " + amountText(count.expected(summary)));
    lines.push_back("Counted Cash: " + amountText(count.counted));
    lines.push_back("Difference: " + amountText(count.difference(summary)));
    return lines;
}

}  // namespace cashup
