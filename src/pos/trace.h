#pragma once

#include <iostream>
#include <string>

namespace pos {

// One line on standard output, as the shop's staff follow the cashier screen's actions.
inline void trace(const std::string& line) { std::cout << line << std::endl; }

}  // namespace pos
