#pragma once

#include "files/clock.h"
#include "files/game_state.h"

#include <cstdint>
#include <limits>

namespace qv {

// A game file holds the time in 32 bits, so the clock stops at the largest
// such time.
inline constexpr std::int32_t LargestGameTime = std::numeric_limits<std::int32_t>::max();

// The game's clock over the calendar: it counts on from ElapsedBase while
// it runs; ElapsedSeconds is what it showed last.
class GameClock {
public:
    GameClock(const Clock& calendar, GameState& state) : calendar_(calendar), state_(state) {}

    bool Running() const { return running_; }
    // From zero.
    void Start();
    void Stop();
    // From ElapsedBase.
    void Resume();
    // Brings ElapsedSeconds up to now; a calendar set back takes it no lower than 0.
    std::int32_t Tick();

private:
    const Clock& calendar_;
    GameState& state_;
    double startTime_ = 0;
    bool running_ = false;
};

}  // namespace qv
