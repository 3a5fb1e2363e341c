#pragma once

#include "files/clock.h"

namespace qv {

// The system's local time and date.
class QtClock final : public Clock {
public:
    double Now() const override;
    std::string TodayShortDate() const override;
};

}  // namespace qv
