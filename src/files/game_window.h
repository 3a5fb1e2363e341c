#pragma once

#include "model/board_observer.h"

#include <cstdint>
#include <string>

namespace qv {

// What reading a puzzle and naming it ask of the main window. The window
// is the board's observer as well; DrawBoard and SetUndoEnabled mean the
// same there.
class GameWindow {
public:
    virtual ~GameWindow() = default;
    virtual void FitBoard() = 0;
    virtual void DrawBoard() = 0;
    virtual void ProcessMessages() = 0;
    virtual void ButtonMask(std::uint16_t mask) = 0;
    virtual void SetUndoEnabled(bool enabled) = 0;
    virtual void CheckCompletion() = 0;
    virtual void SetTimeCaption(const std::string& caption) = 0;
    virtual void SetTitle(const std::string& title) = 0;
};

// A window that nobody sees (tools, benchmarks, fuzzing), observing the
// board as well.
class NullGameWindow final : public BoardObserver, public GameWindow {
public:
    void DrawCell(std::uint8_t, std::uint8_t) override {}
    void DrawBoard() override {}
    void FillNumberList(std::uint16_t) override {}
    void SetUndoEnabled(bool) override {}
    void FitBoard() override {}
    void ProcessMessages() override {}
    void ButtonMask(std::uint16_t) override {}
    void CheckCompletion() override {}
    void SetTimeCaption(const std::string&) override {}
    void SetTitle(const std::string&) override {}
};

}  // namespace qv
