#pragma once

#include <functional>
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

// Where the screens read the time: the clock lines of the cashier screen and the dashboard, the
// bill number and the bill date. `main` hands the system clock to the screens; tests hand a clock
// they set.
class Clock {
  public:
    Clock() = default;
    virtual ~Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    virtual LocalTime now() const = 0;
};

// The machine's local time.
class SystemClock final : public Clock {
  public:
    LocalTime now() const override;
};

// A clock that reads what it is set to: a fixed time, or a function that may throw. Until it is
// set it runs as the system clock.
class SetClock final : public Clock {
  public:
    LocalTime now() const override;
    void set(const LocalTime& time);
    void follow(std::function<LocalTime()> source);

  private:
    std::function<LocalTime()> m_source;
};

// strftime patterns over a local time ("%H:%M:%S", "%d%m%Y", ...).
std::string format(const LocalTime& time, const char* pattern);

}  // namespace platform
