#include "pos/bill.h"

namespace pos {

std::int64_t billNumber(const platform::LocalTime& time) {
    return std::stoll(platform::format(time, "%H%M%S")) + std::stoll(platform::format(time, "%d%m%Y"));
}

std::string billDate(const platform::LocalTime& time) { return platform::format(time, "%Y%m%d"); }

}  // namespace pos
