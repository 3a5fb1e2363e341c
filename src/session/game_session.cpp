#include "session/game_session.h"

#include "files/best_time_records.h"
#include "files/game_in_progress.h"
#include "files/puzzle_writer.h"

namespace qv {

GameSession::GameSession(BoardObserver& observer, const Clock& calendar)
    : observer_(observer),
      calendar_(calendar),
      board_(std::make_unique<Board>(observer)),
      marks_(std::make_unique<PencilMarks>()),
      history_(std::make_unique<PlayHistory>(*board_, *marks_, observer)),
      clock_(calendar, state_)
{
}

std::uint16_t GameSession::Buttons() const
{
    const std::uint16_t mask = ButtonMaskOf(phase_);
    return board_->IsSolved() ? std::uint16_t(mask & ~ButtonBit::Continue) : mask;
}

bool GameSession::StartLosesMoves() const
{
    return board_->MoveCount > 0 && state_.UnsavedChanges;
}

bool GameSession::SolvedWhileRunning() const
{
    return board_->AppMode == Mode::Play && clock_.Running() && board_->IsSolved();
}

bool GameSession::WorthKeeping() const
{
    return (board_->MoveCount > 0 || !marks_->Empty()) && !board_->IsSolved();
}

void GameSession::Compose()
{
    board_->AppMode = Mode::Edit;
    phase_ = GamePhase::Composing;
}

void GameSession::ToggleEdge(int i, int j)
{
    std::uint8_t& style = board_->BoardGrid[std::size_t(i)][std::size_t(j)].Style;
    if (style == ThinLine || style == ThickLine)
        style = style == ThinLine ? ThickLine : ThinLine;
}

bool GameSession::PlaceGiven(int row, int col, int k)
{
    const GridNode before = board_->Cell(row, col);
    board_->PlaceNumber(row, col, k);
    const GridNode& after = board_->Cell(row, col);
    if (after.Number == before.Number && after.Editable == before.Editable)
        return false;
    state_.UnsavedChanges = true;
    return true;
}

void GameSession::ChooseSolving()
{
    board_->AppMode = Mode::Idle;
    phase_ = GamePhase::Solving;
}

void GameSession::New(BoardSize size)
{
    board_->SetSize(size.Rows, size.Cols);
    board_->ResetGrid();
    history_->Restart();
}

void GameSession::Lay(const PuzzleRead& puzzle)
{
    LayPuzzle(*board_, puzzle);
    state_.UnsavedChanges = false;
    phase_ = GamePhase::PuzzleRead;
}

void GameSession::Replay(const PlayLog& log)
{
    observer_.SetUndoEnabled(false);
    // A replay that solves the board then stores no record: a new best
    // time has to be strictly smaller.
    state_.ElapsedBase = state_.ElapsedSeconds = state_.BestTime = log.Seconds;
    ReplayMoves(*board_, log);
    phase_ = GamePhase::GameRead;
}

void GameSession::Open(const PuzzleRead& puzzle)
{
    Lay(puzzle);
    if (puzzle.Log)
        Replay(*puzzle.Log);
    Restart();
}

void GameSession::Restart()
{
    history_->Restart();
    helped_ = false;
}

void GameSession::LoadRecords()
{
    qv::LoadRecords(state_);
}

void GameSession::Name(const std::string& path)
{
    SetPuzzleName(state_, path);
}

void GameSession::Start()
{
    board_->ResetPlay();
    board_->MoveCount = 0;
    Restart();
    board_->AppMode = Mode::Play;
    clock_.Start();
    phase_ = GamePhase::Running;
}

void GameSession::Pause()
{
    board_->AppMode = Mode::Idle;
    clock_.Stop();
    state_.ElapsedBase = state_.ElapsedSeconds;
    phase_ = GamePhase::Paused;
}

void GameSession::Resume()
{
    board_->AppMode = Mode::Play;
    clock_.Resume();
    phase_ = GamePhase::Running;
}

Refusal GameSession::Place(int row, int col, int k)
{
    return history_->PlaceNumber(row, col, k);
}

std::optional<Refusal> GameSession::Type(int row, int col, int k)
{
    if (k > 0 && k != board_->CurrentNumber)
        board_->SelectNumber(k);
    if (k > 0 && board_->Cell(row, col).Number == k)
        return std::nullopt;
    return Place(row, col, k);
}

bool GameSession::ToggleMark(int row, int col, int k)
{
    return history_->ToggleMark(row, col, k);
}

void GameSession::Undo()
{
    history_->Undo();
}

void GameSession::Redo()
{
    history_->Redo();
}

bool GameSession::Finish()
{
    if (!board_->IsSolved())
        return false;
    if (clock_.Running())
        phase_ = GamePhase::Finished;
    clock_.Stop();
    return true;
}

void GameSession::KeepBestTime()
{
    if (!helped_ && state_.ElapsedSeconds < state_.BestTime)
        StoreBestTime(*board_, state_, calendar_);
}

void GameSession::Save(const std::string& path, bool asGame)
{
    const std::string saved = WritePuzzleFile(*board_, state_, path, asGame);
    if (asGame)
        WriteMarksFile(path, saved, Notes());
    else
        Name(path);
}

GameNotes GameSession::Notes() const
{
    return {MarksOf(*board_, *marks_), helped_};
}

void GameSession::TakeNotes(const GameNotes& notes)
{
    PutMarks(*board_, *marks_, notes.Marks);
    helped_ = notes.Helped;
}

std::string GameSession::InProgressText() const
{
    return CurrentGameText(*board_, state_, Notes());
}

}  // namespace qv
