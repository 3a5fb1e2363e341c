#pragma once

#include <cstdint>

namespace qv {

// Where a game stands, which is what the command buttons offer.
enum class GamePhase : std::uint8_t {
    Composing,     // the editing group is shown
    Solving,       // the solving group is shown, nothing read yet
    PuzzleRead,    // a puzzle, or a game opened as one
    GameRead,      // a saved game with its play log, ready to go on
    Running,       // the clock runs
    Paused,        // stopped by the player, or a kept game taken up
    Finished,      // solved while the clock ran
};

// The ButtonMask bits in the order of the window's button table.
namespace ButtonBit {
inline constexpr std::uint16_t New = 1u << 0;
inline constexpr std::uint16_t Open = 1u << 1;
inline constexpr std::uint16_t Save = 1u << 2;
inline constexpr std::uint16_t Start = 1u << 3;
inline constexpr std::uint16_t Undo = 1u << 4;
inline constexpr std::uint16_t Pause = 1u << 5;
inline constexpr std::uint16_t Continue = 1u << 6;
inline constexpr std::uint16_t SaveGame = 1u << 7;
inline constexpr std::uint16_t OpenGame = 1u << 8;
}  // namespace ButtonBit

// The buttons a phase enables. Undo is never among them: the history
// switches it on and off by itself.
constexpr std::uint16_t ButtonMaskOf(GamePhase phase)
{
    using namespace ButtonBit;
    switch (phase) {
    case GamePhase::Composing: return New | Open | Save;
    case GamePhase::Solving: return Start | SaveGame | OpenGame;
    case GamePhase::PuzzleRead: return New | Open | Start | OpenGame;
    case GamePhase::GameRead: return New | Open | Start | Continue | OpenGame;
    case GamePhase::Running: return Pause;
    case GamePhase::Paused: return New | Open | Start | Continue | SaveGame | OpenGame;
    case GamePhase::Finished: return New | Open | Start | SaveGame | OpenGame;
    }
    return 0;
}

}  // namespace qv
