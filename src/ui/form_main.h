#pragma once

#include "platform/boxes.h"
#include "platform/controls.h"

#include <QPlainTextEdit>
#include <QSlider>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace qv {

// The program's one window; it owns everything for the whole run.
class TFormMain : public QWidget {
    Q_OBJECT
public:
    // boxes: where questions and dialogs go; the window's own Qt boxes when null.
    explicit TFormMain(std::unique_ptr<Boxes> boxes = nullptr);
    ~TFormMain() override;

    // Controls, named as the window's design names them.
    TPanel* PanelImage;
    QSlider* TrackBarUnit;
    QPlainTextEdit* MemoSetsumei;
    TScrollBar* ScrollBarYoko;
    TScrollBar* ScrollBarTate;
    TRadioGroup* RadioGroupKazu;
    TPanel* PanelMain;
    TRadioGroup* RadioGroupMenu;
    TPanel* PanelMondai;
    TButton* ButtonOpen;
    TButton* ButtonNew;
    TButton* ButtonSave;
    TPanel* PanelPuzzle;
    TButton* ButtonOpenAll;
    TButton* ButtonStart;
    TButton* ButtonContinue;
    TButton* ButtonUndo;
    TButton* ButtonPause;
    TButton* ButtonSaveAll;
    TPanel* PanelTime;
    TRadioGroup* RadioGroupSize;
    TPanel* PanelClose;
    TPanel* PanelSetsumei;
    TButton* ButtonClose;

    std::array<TButton*, 9> ButtonTable{};

    void ButtonMask(std::uint16_t mask);

    void RadioGroupMenuClick();
    void ButtonCloseClick();
    void PanelSetsumeiMouseDown(Qt::MouseButton button);
    void PanelSetsumeiMouseUp(Qt::MouseButton button);

    Boxes& Dialogs() { return *boxes_; }

private:
    void FormCreate();
    void BuildImagePanel();
    void BuildMainPanel();
    void ConnectHandlers();
    // Runs a handler; an error shows the standard error box and the program goes on.
    template <typename F>
    void Guard(F&& handler);

    std::unique_ptr<Boxes> boxes_;
};

}  // namespace qv
