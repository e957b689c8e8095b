#include "platform/clock.h"

#include <ctime>

namespace platform {

namespace {
std::function<LocalTime()>& source() {
    static std::function<LocalTime()> clock;
    return clock;
}
}  // namespace

LocalTime Clock::now() {
    if (source()) return source()();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Clock::setSource(std::function<LocalTime()> clock) { source() = std::move(clock); }

void Clock::fix(std::optional<LocalTime> time) {
    if (time) {
        setSource([fixed = *time] { return fixed; });
    } else {
        setSource({});
    }
}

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

}  // namespace platform
