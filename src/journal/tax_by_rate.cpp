#include "journal/tax_by_rate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "num/number.h"

namespace journal {
namespace {

double readBack(std::string_view text) {
    if (const auto value = num::read(text)) return *value;
    throw std::invalid_argument("could not convert string to float: '" + std::string(text) + "'");
}

std::optional<std::int64_t> readCents(std::string_view text) {
    bool negative = false;
    if (text.starts_with('-')) {
        negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() - point != 3 || point > 15)
        return std::nullopt;
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    const auto readDigits = [](std::string_view digits, std::int64_t& value) {
        if (!std::all_of(digits.begin(), digits.end(), num::isDigit)) return false;
        return std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
    };
    if (!readDigits(text.substr(0, point), whole) || !readDigits(text.substr(point + 1), fraction))
        return std::nullopt;
    const std::int64_t cents = whole * 100 + fraction;
    return negative ? -cents : cents;
}

// "%.2f" of the value, the screen's own rounding, as whole cents.
std::int64_t roundedCents(double value) {
    const std::string shown = num::twoDecimals(value);
    const auto cents = readCents(shown);
    if (!cents) throw std::invalid_argument("an amount out of range: " + shown);
    return *cents;
}

// Rounds each exact sum to the nearest cent, then moves single cents until the rounded values add up to
// `target`: where a cent is missing, to the value whose remainder lies highest above its rounding; where
// one is too many, from the value whose remainder lies lowest. `exact` is in units, `target` and the result
// in cents.
std::vector<std::int64_t> apportion(const std::vector<double>& exact, std::int64_t target) {
    std::vector<std::int64_t> rounded;
    std::int64_t sum = 0;
    for (double value : exact) {
        rounded.push_back(roundedCents(value));
        sum += rounded.back();
    }
    while (sum != target && !exact.empty()) {
        const bool up = sum < target;
        std::size_t pick = 0;
        double best = 0.0;
        for (std::size_t i = 0; i < exact.size(); ++i) {
            const double remainder = exact[i] * 100.0 - static_cast<double>(rounded[i]);
            const double score = up ? remainder : -remainder;
            if (i == 0 || score > best) {
                best = score;
                pick = i;
            }
        }
        rounded[pick] += up ? 1 : -1;
        sum += up ? 1 : -1;
    }
    return rounded;
}

}  // namespace

std::string centsText(std::int64_t cents) {
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    std::string text = cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += static_cast<char>('0' + magnitude % 100 / 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

std::string rateText(double rate) { return num::shortest(rate); }

TaxByRate TaxByRate::ofLines(const std::vector<TaxedLine>& lines) {
    // In cart order, as the screen adds them: the whole bill, and each rate apart.
    double amount = 0.0;
    double tax = 0.0;
    std::map<double, std::pair<double, double>> byRate;
    for (const TaxedLine& line : lines) {
        const double lineAmount = readBack(line.amount);
        const double lineTax = readBack(line.tax);
        amount += lineAmount;
        tax += lineTax;
        auto& sums = byRate[readBack(line.rate) + 0.0];  // -0 and 0 are one rate
        sums.first += lineAmount;
        sums.second += lineTax;
    }
    std::vector<double> bases;
    std::vector<double> taxes;
    for (const auto& [rate, sums] : byRate) {
        bases.push_back(sums.first);
        taxes.push_back(sums.second);
    }
    const std::vector<std::int64_t> baseCents = apportion(bases, roundedCents(amount));
    const std::vector<std::int64_t> taxCents = apportion(taxes, roundedCents(tax));
    TaxByRate result;
    std::size_t i = 0;
    for (const auto& entry : byRate) {
        result.m_rates.push_back({entry.first, baseCents[i], taxCents[i]});
        ++i;
    }
    return result;
}

std::optional<TaxByRate> TaxByRate::parse(std::string_view text) {
    TaxByRate result;
    bool more = !text.empty();
    while (more) {
        const std::size_t end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        more = end != std::string_view::npos;
        text = more ? text.substr(end + 1) : std::string_view();
        const std::size_t first = entry.find(':');
        const std::size_t second = first == std::string_view::npos ? first : entry.find(':', first + 1);
        if (second == std::string_view::npos) return std::nullopt;
        const auto rate = num::read(entry.substr(0, first));
        const auto base = readCents(entry.substr(first + 1, second - first - 1));
        const auto tax = readCents(entry.substr(second + 1));
        if (!rate || !std::isfinite(*rate) || !base || !tax) return std::nullopt;
        TaxByRate one;
        one.m_rates.push_back({*rate + 0.0, *base, *tax});
        result.add(one);
    }
    return result;
}

void TaxByRate::add(const TaxByRate& other) {
    for (const RateTotal& entry : other.m_rates) {
        auto at = std::lower_bound(m_rates.begin(), m_rates.end(), entry.rate,
                                   [](const RateTotal& have, double rate) { return have.rate < rate; });
        if (at != m_rates.end() && at->rate == entry.rate) {
            at->baseCents += entry.baseCents;
            at->taxCents += entry.taxCents;
        } else {
            m_rates.insert(at, entry);
        }
    }
}

std::int64_t TaxByRate::baseCents() const {
    std::int64_t sum = 0;
    for (const RateTotal& rate : m_rates) sum += rate.baseCents;
    return sum;
}

std::int64_t TaxByRate::taxCents() const {
    std::int64_t sum = 0;
    for (const RateTotal& rate : m_rates) sum += rate.taxCents;
    return sum;
}

std::string TaxByRate::text() const {
    std::string out;
    for (const RateTotal& rate : m_rates) {
        if (!out.empty()) out += ';';
        out += rateText(rate.rate) + ":" + centsText(rate.baseCents) + ":" + centsText(rate.taxCents);
    }
    return out;
}

}  // namespace journal
