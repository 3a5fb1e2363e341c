/*
 * Derives game time from calendar days elapsed since startTime_, plus ElapsedBase; ticks
 * accumulate nothing, so their spacing causes no drift.
 */
#include "session/game_clock.h"

#include <algorithm>
#include <cmath>

namespace qv {

void GameClock::Start()
{
    state_.ElapsedBase = 0;
    Resume();
}

void GameClock::Stop()
{
    running_ = false;
}

void GameClock::Resume()
{
    startTime_ = calendar_.Now();
    running_ = true;
}

std::int32_t GameClock::Tick()
{
    constexpr double SecondsPerDay = 24.0 * 3600.0;
    // Clamped while still a double, since converting an out-of-range value to an integer is
    // undefined.
    const double run = std::clamp((calendar_.Now() - startTime_) * SecondsPerDay, -double(LargestGameTime),
                                  double(LargestGameTime));
    // Halves go to the even second, as everywhere a time is rounded.
    const std::int64_t seconds = std::int64_t(state_.ElapsedBase) + std::int64_t(std::nearbyint(run));
    // A base of 100 with the calendar set back 130 seconds gives -30, stored as 0.
    state_.ElapsedSeconds = std::int32_t(std::clamp<std::int64_t>(seconds, 0, LargestGameTime));
    return state_.ElapsedSeconds;
}

}  // namespace qv
