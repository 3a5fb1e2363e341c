#pragma once

#include <cstdint>

namespace qv {

// What the board model asks of the window after it changes something.
// The model never draws by itself; the window draws, tests record.
class BoardObserver {
public:
    virtual ~BoardObserver() = default;
    virtual void DrawCell(std::uint8_t i, std::uint8_t j) = 0;
    virtual void DrawBoard() = 0;
    virtual void FillNumberList(std::uint16_t n) = 0;
    virtual void SetUndoEnabled(bool enabled) = 0;
    // Only a window with a redo command listens.
    virtual void SetRedoEnabled(bool) {}
};

// For a board that nobody watches (tools, benchmarks).
class NullBoardObserver final : public BoardObserver {
public:
    void DrawCell(std::uint8_t, std::uint8_t) override {}
    void DrawBoard() override {}
    void FillNumberList(std::uint16_t) override {}
    void SetUndoEnabled(bool) override {}
};

}  // namespace qv
