#include "pos/clock.h"

#include <ctime>

namespace pos {

namespace {
std::optional<LocalTime>& fixedTime() {
    static std::optional<LocalTime> time;
    return time;
}
}  // namespace

LocalTime Clock::now() {
    if (fixedTime()) return *fixedTime();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Clock::fix(std::optional<LocalTime> time) { fixedTime() = time; }

std::string format(const LocalTime& time, const char* pattern) {
    std::tm tm{};
    tm.tm_year = time.year - 1900;
    tm.tm_mon = time.month - 1;
    tm.tm_mday = time.day;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, pattern, &tm);
    return std::string(text, length);
}

std::int64_t billNumber(const LocalTime& time) {
    return std::stoll(format(time, "%H%M%S")) + std::stoll(format(time, "%d%m%Y"));
}

std::string billDate(const LocalTime& time) { return format(time, "%Y%m%d"); }

}  // namespace pos
