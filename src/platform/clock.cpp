#include "platform/clock.h"

#include <ctime>

namespace platform {

LocalTime SystemClock::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

LocalTime SetClock::now() const { return m_source ? m_source() : SystemClock().now(); }

void SetClock::set(const LocalTime& time) {
    m_source = [time] { return time; };
}

void SetClock::follow(std::function<LocalTime()> source) { m_source = std::move(source); }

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
