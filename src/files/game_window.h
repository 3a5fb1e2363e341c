#pragma once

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

}  // namespace qv
