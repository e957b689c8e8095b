#pragma once

#include <QString>
#include <iostream>
#include <string>
#include <string_view>

// What the cashier screen's files share: its trace lines, texts and the cart's columns.
namespace pos {

// One line on standard output, as the shop's staff follow the screen's actions.
inline void trace(const std::string& line) { std::cout << line << std::endl; }

inline QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Columns of the cart grid: "Item", "Qty", "Amount", "Tax %", "Tax".
enum CartColumn { kItem, kQty, kAmount, kRate, kTax };

}  // namespace pos
