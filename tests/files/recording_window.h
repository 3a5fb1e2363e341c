#pragma once

#include "files/game_window.h"
#include "model/board_fixture.h"

#include <functional>

namespace qv::test {

// The window as the board and the puzzle files see it: one list of calls
// in the order they came. CheckCompletion runs onCompletion, if set, as
// the real window would run its completion flow.
class RecordingWindow : public RecordingObserver, public GameWindow {
public:
    std::string timeCaption;
    std::string title;
    std::function<void()> onCompletion;

    void FitBoard() override { calls.push_back("FitBoard"); }
    void DrawBoard() override { RecordingObserver::DrawBoard(); }
    void ProcessMessages() override { calls.push_back("ProcessMessages"); }
    void ButtonMask(std::uint16_t mask) override { calls.push_back("ButtonMask " + std::to_string(mask)); }
    void SetUndoEnabled(bool enabled) override { RecordingObserver::SetUndoEnabled(enabled); }
    void CheckCompletion() override
    {
        calls.push_back("CheckCompletion");
        if (onCompletion)
            onCompletion();
    }
    void SetTimeCaption(const std::string& caption) override
    {
        timeCaption = caption;
        calls.push_back("PanelTime " + caption);
    }
    void SetTitle(const std::string& text) override
    {
        title = text;
        calls.push_back("Title " + text);
    }
};

}  // namespace qv::test
