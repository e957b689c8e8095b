#include "cashup/summary.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace cashup {
namespace {

// Whole cents up to a billion billion: far beyond any till, and safe from overflow when added up.
constexpr std::size_t kMaxWholeDigits = 15;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

// Digits, then optionally a point and up to two digits; `exactDecimals` asks for digits before the point
// and exactly two after it, as "%.2f" writes them.
std::optional<std::int64_t> unsignedCents(std::string_view text, bool exactDecimals) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!allDigits(whole) || !allDigits(decimals) || whole.size() > kMaxWholeDigits || decimals.size() > 2)
        return std::nullopt;
    if (exactDecimals ? whole.empty() || decimals.size() != 2 : whole.empty() && decimals.empty())
        return std::nullopt;
    std::int64_t cents = 0;
    for (char c : whole) cents = cents * 10 + (c - '0');
    cents *= 100;
    if (!decimals.empty()) cents += (decimals[0] - '0') * 10;
    if (decimals.size() == 2) cents += decimals[1] - '0';
    return cents;
}

}  // namespace

std::int64_t idOf(std::string_view text) {
    std::int64_t id = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (failure != std::errc() || end != text.data() + text.size())
        throw db::Error("not a row id: " + std::string(text));
    return id;
}

std::optional<std::int64_t> storedCents(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::optional<std::int64_t> cents = unsignedCents(negative ? text.substr(1) : text, true);
    if (!cents) return std::nullopt;
    return negative ? -*cents : *cents;
}

std::optional<std::int64_t> typedCents(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return unsignedCents(text, false);
}

std::string amountText(std::int64_t cents) {
    const bool negative = cents < 0;
    // The magnitude as unsigned: the lowest int64 has no positive counterpart.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string text = std::to_string(magnitude / 100);
    const unsigned rest = static_cast<unsigned>(magnitude % 100);
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return negative ? "-" + text : text;
}

Summary::Summary() : methods{{"Cash"}, {"Visa Card"}, {"Master Card"}} {}

std::int64_t Summary::cash() const { return methods.front().total; }

void Summary::add(std::int64_t id, std::string_view savedAt, std::string_view method,
                  std::string_view totalText) {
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
    const std::optional<std::int64_t> cents = storedCents(totalText);
    if (!cents)
        throw db::Error("the payment " + std::to_string(id) +
                        " has a total that is not an amount: " + std::string(totalText));
    auto line =
        std::find_if(methods.begin(), methods.end(), [&](const MethodLine& m) { return m.method == method; });
    if (line == methods.end()) line = methods.insert(methods.end(), MethodLine{std::string(method)});
    ++line->count;
    line->total += *cents;
    ++bills;
    total += *cents;
}

void Summary::addAll(db::Query& query) {
    while (query.step()) add(idOf(query.text(0)), query.text(1), query.text(2), query.text(3));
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
    for (const MethodLine& line : summary.methods)
        lines.push_back(line.method + ": " + std::to_string(line.count) + " " + amountText(line.total));
    lines.push_back("No Sale: " + std::to_string(summary.noSales));
    lines.push_back("Total: " + amountText(summary.total));
    lines.push_back("Opening Float: " + amountText(count.openingFloat));
    lines.push_back("Expected Cash: " + amountText(count.expected(summary)));
    lines.push_back("Counted Cash: " + amountText(count.counted));
    lines.push_back("Difference: " + amountText(count.difference(summary)));
    return lines;
}

}  // namespace cashup
