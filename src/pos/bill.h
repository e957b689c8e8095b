#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace pos {

// The time "%H%M%S" and the date "%d%m%Y", each read as a whole number, added up.
std::int64_t billNumber(const platform::LocalTime& time);
// "%Y%m%d"
std::string billDate(const platform::LocalTime& time);

}  // namespace pos
