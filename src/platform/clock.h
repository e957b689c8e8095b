#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// A local date and time (month 1-12, 24-hour clock).
struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// The program's one clock: the clock lines of the cashier screen and the dashboard, the bill number
// and the bill date all read it.
class Clock {
  public:
    // The local time now, or what a source set for tests gives (which may throw).
    static LocalTime now();
    // Every later reading comes from `source`; an empty function lets the real clock run again.
    static void setSource(std::function<LocalTime()> source);
    // Fixes every later reading to `time`, or lets the real clock run again (nothing).
    static void fix(std::optional<LocalTime> time);
};

// strftime patterns over a local time ("%H:%M:%S", "%d%m%Y", ...).
std::string format(const LocalTime& time, const char* pattern);

}  // namespace platform
