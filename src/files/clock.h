#pragma once

#include <string>

namespace qv {

// The calendar as the program sees it, so that timing and dates can be
// scripted in tests.
class Clock {
public:
    virtual ~Clock() = default;
    // Days, with the time of day as the fraction; only differences matter.
    virtual double Now() const = 0;
    // Today's date in the system's short date format.
    virtual std::string TodayShortDate() const = 0;
};

}  // namespace qv
