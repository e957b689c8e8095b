#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pos {

// A local date and time as the cashier screen reads it (month 1-12, 24-hour clock).
struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// The one clock of the cashier screen: the clock line, the bill number and the bill date all read it.
class Clock {
  public:
    // The fixed time when one is set, otherwise the local time now.
    static LocalTime now();
    // Fixes every later reading to `time`, or lets the real clock run again (nothing). For tests.
    static void fix(std::optional<LocalTime> time);
};

// strftime patterns over a local time ("%H:%M:%S", "%d%m%Y", ...).
std::string format(const LocalTime& time, const char* pattern);

// The time "%H%M%S" and the date "%d%m%Y", each read as a whole number, added up.
std::int64_t billNumber(const LocalTime& time);
// "%Y%m%d"
std::string billDate(const LocalTime& time);

}  // namespace pos
