#pragma once

#include "files/clock.h"
#include "files/game_state.h"
#include "files/puzzle_reader.h"
#include "model/board.h"
#include "model/pencil_marks.h"
#include "model/refusal.h"
#include "platform/boxes.h"
#include "platform/controls.h"
#include "platform/mouse.h"
#include "solver/check.h"
#include "solver/hint.h"
#include "session/game_session.h"
#include "session/opened_text.h"
#include "solver/solver.h"
#include "ui/assist_worker.h"
#include "ui/error_text.h"
#include "ui/game_saver.h"
#include "ui/number_keys.h"
#include "ui/path_list.h"
#include "ui/path_worker.h"
#include "ui/verdict_worker.h"
#include "view/board_geometry.h"
#include "view/board_renderer.h"
#include "view/cell_highlights.h"
#include "view/my_image.h"
#include "view/screen_board.h"
#include "view/viewport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class BoardImageWidget;
class DifferenceOverlay;
class TipsOverlay;

// The program's one window; it owns for the whole run the game session,
// the board's drawing surface and the view, and shows what the session is.
class TFormMain : public QWidget, public BoardObserver, public ViewControls {
    Q_OBJECT
    // First, as the session needs the clock.
    std::unique_ptr<Boxes> boxes_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<GameSession> session_;

public:
    // Boxes and clock may be scripted; the window's own Qt boxes and the
    // system clock when null.
    explicit TFormMain(std::unique_ptr<Boxes> boxes = nullptr, std::unique_ptr<Clock> clock = nullptr);
    ~TFormMain() override;

    // Controls, by the names the window has always given them.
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
    TPanel* PanelView;
    TButton* ButtonFit;
    QTimer* Timer;
    BoardImageWidget* BoardImageHost;

    // Added later, shown with the solving group: redo, the
    // switch for the automatic removal of pencil marks, and a status line.
    TPanel* PanelHojo;
    TButton* ButtonRedo;
    TButton* ButtonCheck;
    TButton* ButtonHint;
    QCheckBox* CheckBoxMemo;
    QLabel* LabelStatus;

    // A short help of each mode's aids, from a "?" in the title of its panel.
    TButton* ButtonTipsMondai = nullptr;
    TButton* ButtonTipsHojo = nullptr;
    TipsOverlay* TipsMondai = nullptr;
    TipsOverlay* TipsHojo = nullptr;

    std::array<TButton*, 9> ButtonTable{};
    std::unique_ptr<TMyImage> BoardImage;

private:
    // Interaction state of the pointer and the clock.
    bool StrokeActive = false;
    NodePos StrokeStart;
    NodePos StrokeEnd;
    CellPos ListCell;

public:
    // Shows the whole board, as ButtonFit does; Home was free.
    static constexpr Qt::Key FitKey = Qt::Key_Home;

    Board& Model() { return session_->Puzzle(); }
    const Board& Model() const { return session_->Puzzle(); }
    Viewport& View() { return *view_; }
    const PencilMarks& Marks() const { return session_->Marks(); }
    // The puzzle's name, its best time, the clock and whether anything is unsaved.
    const GameState& State() const { return session_->Records(); }
    // The file of this window's own where its game in progress is kept
    // between runs.
    const std::string& GameInProgressPath() const { return saver_->Path(); }

    // Commands.
    void RadioGroupMenuClick();
    void ButtonNewClick();
    void RadioGroupSizeClick();
    void ButtonOpenClick(int tag);
    // A file from outside (the command line, a drop on the window) opens in
    // solving mode as the game-open button opens it.
    void OpenFromOutside(const QString& path);
    void ButtonSaveClick(int tag);
    void ButtonCloseClick();
    void PanelSetsumeiMouseDown(Qt::MouseButton button);
    void PanelSetsumeiMouseUp(Qt::MouseButton button);
    void ButtonStartClick();
    void ButtonPauseClick();
    void ButtonContinueClick();
    void ButtonUndoClick();
    // The whole board in view, as after it was read.
    void ButtonFitClick();
    void TimerTimer();
    void ButtonRedoClick();
    void CheckBoxMemoClick();
    void ButtonCheckClick();
    void ButtonHintClick();

    // The board's pointer.
    void BoardImageMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void BoardImageMouseMove(TShiftState shift, int x, int y);
    void BoardImageMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void ToggleEdgeRun(NodePos from, NodePos to);
    void ShowNumberList(int px, int py, int row, int col);
    void RadioGroupKazuClick();

    // Drawing, forwarded to the board surface and shown at once.
    void DrawFrame() override;
    void DrawEdge(std::uint8_t i, std::uint8_t j);
    void DrawCell(std::uint8_t i, std::uint8_t j) override;
    void DrawBoard() override;

    // What the board asks of the window.
    void FillNumberList(std::uint16_t n) override;
    void SetUndoEnabled(bool enabled) override;
    void SetRedoEnabled(bool enabled) override;

    // Reading a puzzle shows it in this order: the board fitted, drawn,
    // the completion of a replayed game, then the buttons and the clock.
    void ShowRead(const PuzzleRead& read);
    void FitBoard();
    void ProcessMessages();
    void ButtonMask(std::uint16_t mask);
    void ShowButtons() { ButtonMask(session_->Buttons()); }
    void CheckCompletion();
    void ShowClock(std::int32_t seconds);
    // The program, the puzzle's name and its best time.
    static QString TitleText(const std::string& puzzleName, std::int32_t bestTime);
    void ShowTitle();

    // The zoom track bar and the scroll bars, as the view moves them.
    int TrackBarPosition() const override;
    void SetTrackBarPosition(int position) override;
    void SetScrollRanges(int rows, int cols) override;
    int ScrollTatePosition() const override;
    int ScrollYokoPosition() const override;
    void SetScrollPositions(int tate, int yoko) override;

    // Composing: a verdict on the board being drawn, worked out off the
    // window's thread after every change of a border or a given.
    TPanel* PanelVerdict = nullptr;
    QLabel* LabelVerdict = nullptr;
    TButton* ButtonDiffer = nullptr;
    TButton* ButtonProposal = nullptr;
    DifferenceOverlay* Differences = nullptr;
private:
    std::vector<SolutionGrid> VerdictSolutions;   // two, when there are several
    // With several solutions, the given the proposal places: the one
    // weighed, or until then the first cell where the two differ.
    ProposedGiven Proposal;
    std::unique_ptr<VerdictWorker> VerdictWork;
    std::uint64_t VerdictTicket = 0;
public:
    void BuildVerdictPanel();
    void RequestVerdict();
    void ShowVerdict(std::uint64_t ticket, const ComposingVerdict& verdict);
    // Where two solutions differ, and a given from one of them.
    void ButtonDifferClick();
    void ShowProposal();
    // Where a cell lies on the board's image.
    QRect CellPixels(CellPos cell) const;
    CellPos ProposedCell() const;
    void ButtonProposalClick();
    // A given placed in edit mode, by the list or by the proposal.
    void PlaceGiven(int row, int col, int k);
    // A new puzzle of a chosen grade and largest room, and of the size then
    // chosen in the size group, made off the window's thread.
    QComboBox* ComboLevel = nullptr;
    QLabel* LabelMaxRoom = nullptr;
    QComboBox* ComboMaxRoom = nullptr;   // the most cells a room may have
    TButton* ButtonGenerate = nullptr;
private:
    std::unique_ptr<GeneratorWorker> GenerateWork;
    std::uint64_t GenerateTicket = 0;
    bool GenerateOnSize = false;
    int GeneratingSize = 0;
public:
    void ButtonGenerateClick();
    // Check and hint, off the window's thread; an answer counts only for the
    // board it was asked about.
private:
    std::unique_ptr<AssistWorker> AssistWork;
    std::uint64_t AssistTicket = 0;   // of the answer awaited; 0 when none is
    std::uint32_t AssistVersion = 0;   // of the play history when asked
public:
    // Work awaited off the window's thread.
    bool AssistAwaited() const { return AssistTicket != 0; }
    bool Generating() const { return GenerateTicket != 0; }
    bool PathAwaited() const { return PathTicket != 0; }
    // The two solutions the differences show, with several.
    const std::vector<SolutionGrid>& ShownSolutions() const { return VerdictSolutions; }
    void StartGenerating(int sizeIndex);
    void ShowGenerated(std::uint64_t ticket, const MadePuzzle& made);
    // The size of the list of givens for a cell, from its room as drawn.
    int EditListSize(int row, int col) const;
    // The solving path of a puzzle with one solution, stepped through in a
    // list while the board outlines each step and shows the numbers decided
    // so far; the board itself is never changed.
    TButton* ButtonPath = nullptr;
    PathList* PathSteps = nullptr;
private:
    std::unique_ptr<PathWorker> PathWork;
    std::uint64_t PathTicket = 0;   // of the path awaited; 0 when none is
    Puzzle PathPuzzle;
    SolvingPath PathShown;
    // The board's origin before a step out of view moved it, and where
    // the last such move left it.
    std::optional<TPoint> PathViewFrom;
    TPoint PathViewTo;
public:
    void BuildPathControl();
    // Enabled for a puzzle with one solution only.
    void OfferPath(const ComposingVerdict& verdict);
    // A changed board ends the path, shown or awaited.
    void DropPath();
    void ButtonPathClick();
    void ShowPath(std::uint64_t ticket, const WorkedPath& worked);
    void ShowPathStep(int step);
    // Brings the step's cells into view when none of them is.
    void FollowPathStep(const std::vector<CellPos>& cells);
    // Closing the list puts the view back where it was; a change to the
    // board, made where the user looks, leaves it.
    void PutPathViewBack();
    void ClosePath();

    // Printing, a PDF and the clipboard, from a menu under the view's button.
    TButton* ButtonShare = nullptr;
    QAction* ActionPrint = nullptr;
    QAction* ActionSavePdf = nullptr;
    QAction* ActionCopy = nullptr;
    QAction* ActionPaste = nullptr;
    void ActionPrintClick();
    void ActionSavePdfClick();
    // The puzzle's text, as its file holds it, to and from the clipboard.
    void ActionCopyClick();
    void ActionPasteClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void BuildImagePanel();
    void BuildMainPanel();
    void BuildHojoPanel();
    // Tooltips of the added controls and the aids' short helps.
    void BuildTips();
    void PlaceHelp();
    void ConnectHandlers();
    // The first resize creates the board surface and reads the sample.
    void FormResize();
    void CreateBoardImage();
    // The board drawn at the pixel ratio of the screen it shows on.
    void FollowPixelRatio();
    FileDialogSetup OpenDialogSetup() const;
    bool ConfirmOpen();
    // Everything the open command does once it has a file name.
    void OpenPuzzleFile(const QString& path, int tag);
    // The same with a text read aside; marks are looked for beside a file only.
    void OpenText(OpenedText text, int tag);
    void OpenGameFromOutside(const QString& path);
    FileDialogSetup SaveDialogSetup(const QString& fileName) const;
    // Runs an event handler; an error shows the standard error box and the program goes on.
    template <typename F>
    void Guard(F&& handler)
    {
        try {
            handler();
        } catch (const std::exception& e) {
            boxes_->ShowError(ErrorText(e));
        }
    }

    std::unique_ptr<ScreenBoard> renderer_;
    std::unique_ptr<Viewport> view_;
    int saveFilterIndex_ = 1;

    // Playing aids added later: keys, redo, pencil marks,
    // refusals and the game kept for resuming.
    std::optional<CellPos> PointerCell() const;
    // True for a key that playing takes: digits, erasing, undo and redo.
    bool PlayKeyDown(const QKeyEvent& key);
    void FlushWaitingKey();
    void EnterKeyEntry(const KeyEntry& entry);
    // A move of the player's, by click, list or key, as the session took
    // it; a refusal is shown.
    void ShowMove(const Refusal& refusal, int row, int col, int k);
    // The window's one-second tick runs while the session's clock does.
    void FollowClock();
    void AfterPlayChange();
    void SetStatus(const QString& text);
    void ShowRefusal(const Refusal& refusal, int row, int col, int k);
    void Highlight(CellPos cell, CellHighlight highlight);
    void ClearHighlights();
    void AutosaveNow();
    void OfferResume();
    // True once the game kept there is taken up.
    bool OfferKeptGame(const std::string& path);
    void SetAside(const std::string& path, const std::exception& error);
    void NameResumedPuzzle(const std::string& name);
    void LoadMarksBeside(const std::string& gamePath);
    void BuildShareMenu();
    VectorDrawing PrintedBoard() const;
    // Copy and paste keys; true for one of them.
    bool ClipboardKeyDown(const QKeyEvent& key);
    void StartAssist(bool check);
    void ShowAssist(std::uint64_t ticket, const AssistAnswer& answer);
    // Ends an awaited check or hint that can no longer be answered, saying why.
    enum class AssistDrop : std::uint8_t { Paused, BoardChanged, NotPlaying };
    static QString AssistDropText(AssistDrop why);
    void DropAssist(AssistDrop why);
    // Finishes a board solved while the clock runs: true when it did, and
    // the move that asked is then not made.
    bool RefuseOnSolvedBoard();
    void MarkAssisted();

    CellHighlights highlights_;
    NumberKeys numberKeys_;
    std::optional<TPoint> pointer_;   // over the board image
    QTimer* keyWaitTimer_;
    QTimer* refusalTimer_;
    QTimer* autosaveTimer_;
    std::unique_ptr<GameSaver> saver_;
};

}  // namespace qv
