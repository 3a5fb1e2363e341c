/*
 * Carries one game from a board that is composed, opened or taken up, through play against the
 * clock, to saving. Start, Pause and Resume set the board's mode, the clock and the phase
 * together, and the phase decides the button mask. Moves go through the history, while state_
 * holds the times, the puzzle's name and the unsaved flag that the clock, the records and the file
 * writers work with. Opening has an order to keep: lay the puzzle, replay its log, restart the
 * history and only then take the notes, because the restart clears the helped flag.
 */
#include "session/game_session.h"

#include "files/best_time_records.h"
#include "files/game_in_progress.h"
#include "files/puzzle_naming.h"
#include "files/puzzle_writer.h"
#include "files/text_file.h"

#include <algorithm>
#include <utility>

namespace qv {

// Members are built in the order the class declares them, so the board and the marks exist before
// the history is built on them, and state_ before the clock receives it.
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
    // Only Continue is taken off: a solved board in the Paused phase still offers Start, SaveGame
    // and the others.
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

std::vector<std::uint8_t> GameSession::Numbers() const
{
    std::vector<std::uint8_t> numbers;
    for (int r = 1; r <= board_->RowCount; ++r)
        for (int c = 1; c <= board_->ColCount; ++c)
            numbers.push_back(board_->Cell(r, c).Number);
    return numbers;
}

std::vector<int> GameSession::EnteredCells() const
{
    std::vector<int> entered;
    std::vector<char> seen(std::size_t(board_->RowCount) * std::size_t(board_->ColCount), 0);
    // Walking back from the last move makes the first sight of a cell its latest entry, and the
    // reversal below restores the order of play. Moves in cells 4, 7, 4 are collected as 4, 7 and
    // returned as 7, 4.
    for (int move = board_->MoveCount; move >= 1; --move) {
        const MoveEntry& entry = board_->MoveLog[std::size_t(move)];
        const int cell = (entry.Row - 1) * board_->ColCount + (entry.Col - 1);
        if (!std::exchange(seen[std::size_t(cell)], 1))
            entered.push_back(cell);
    }
    std::ranges::reverse(entered);
    return entered;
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
    // This has to be a copy: a reference would show the cell after the move, and the comparison
    // below would find no change.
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

void GameSession::New(std::size_t sizeIndex)
{
    New(SizePresets.at(sizeIndex));
    Name(NewPuzzleName(sizeIndex));
}

void GameSession::TakeMade(std::size_t sizeIndex)
{
    Compose();
    Restart();
    Name(NewPuzzleName(sizeIndex));
    state_.UnsavedChanges = true;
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
    // With a log of 90 seconds, KeepBestTime would now test 90 < 90, which fails.
    ReplayMoves(*board_, log);
    phase_ = GamePhase::GameRead;
}

void GameSession::Open(const PuzzleRead& puzzle)
{
    Lay(puzzle);
    if (puzzle.Log)
        Replay(*puzzle.Log);
    // Comes last so that the history starts from the replayed moves as well.
    Restart();
}

void GameSession::Restart()
{
    history_->Restart();
    helped_ = false;
}

void GameSession::Adopt(std::vector<std::string> lines)
{
    Restart();
    lines_ = std::move(lines);
}

void GameSession::TakeNotesBeside(const std::string& gamePath)
{
    TakeNotes(ReadMarksFile(gamePath, lines_));
}

void GameSession::Opened(const std::string& name)
{
    Name(name);
    state_.UnsavedChanges = false;
}

void GameSession::TakeUp(const GameInProgress& game)
{
    // Adopt goes first: its Restart clears helped_, which TakeNotes then sets from the kept notes.
    Adopt(game.GameLines);
    TakeNotes(game.Notes);
    state_.UnsavedChanges = true;
}

bool GameSession::NameResumed(const std::string& name)
{
    if (name.empty()) {
        // No elapsed time of zero or more is below 0, so KeepBestTime stores nothing for the
        // sample.
        state_.BestTime = 0;   // the sample, as at start
        return false;
    }
    try {
        LoadRecords();
        Name(name);
        return true;
    } catch (const std::exception&) {
        // The exception may have come before Name was reached, so the name is taken straight from
        // the path, without a lookup in the records.
        state_.PuzzleName = PuzzleNameFromPath(name);
        state_.BestTime = NoRecordTime;
        throw;
    }
}

void GameSession::LoadRecords()
{
    // The qualifier is needed because the member of the same name hides the free function here.
    qv::LoadRecords(state_);
}

OpenedText GameSession::ReadToOpen(const std::string& path, bool withLog)
{
    std::vector<std::string> lines = LoadTextLines(path);
    LoadRecords();
    PuzzleRead read = ReadPuzzleText(lines, withLog);
    return {std::move(lines), std::move(read), path, true};
}

void GameSession::Name(const std::string& path)
{
    SetPuzzleName(state_, path);
}

void GameSession::Start()
{
    board_->ResetPlay();
    // The count must be zero before Restart, which starts the history from the moves on the board.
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
    // The seconds reached become the base, just as Replay does with the seconds of a log.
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

bool GameSession::ChooseNumberOf(int row, int col)
{
    const std::uint8_t k = board_->Cell(row, col).Number;
    if (k > 0)
        board_->SelectNumber(k);
    return k > 0;
}

Refusal GameSession::Click(int row, int col)
{
    const Refusal refusal = Place(row, col, board_->CurrentNumber);
    state_.UnsavedChanges = true;
    return refusal;
}

Refusal GameSession::Choose(int row, int col, int k)
{
    // Kept to tell whether the move changed the cell; if not, the unsaved flag stays as it was,
    // whereas Click sets it regardless.
    const std::uint8_t before = board_->Cell(row, col).Number;
    board_->SelectNumber(k);
    const Refusal refusal = Place(row, col, board_->CurrentNumber);
    if (board_->Cell(row, col).Number != before)
        state_.UnsavedChanges = true;
    return refusal;
}

std::optional<Refusal> GameSession::Type(int row, int col, int k)
{
    // A k of 0 passes both tests by: the current number stays, and the 0 goes on to Place.
    if (k > 0 && k != board_->CurrentNumber)
        board_->SelectNumber(k);
    // Typing 5 over a 5 ends here, with 5 now the current number and the unsaved flag untouched.
    if (k > 0 && board_->Cell(row, col).Number == k)
        return std::nullopt;
    const Refusal refusal = Place(row, col, k);
    state_.UnsavedChanges = true;
    return refusal;
}

bool GameSession::ToggleMark(int row, int col, int k)
{
    return history_->ToggleMark(row, col, k);
}

bool GameSession::Undo()
{
    history_->Undo();
    return SolvedWhileRunning();
}

bool GameSession::Redo()
{
    history_->Redo();
    return SolvedWhileRunning();
}

bool GameSession::Finish()
{
    if (!board_->IsSolved())
        return false;
    // Asked before the clock is stopped, or it would always be false. A board solved with the
    // clock already stopped still returns true but keeps its phase.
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
    // The marks are written after the game and together with the text just written for it. Saving
    // a game leaves the puzzle's name as it was.
    if (asGame)
        WriteMarksFile(path, saved, Notes());
    else
        Name(path);
}

std::string GameSession::SaveName(bool asGame) const
{
    return asGame ? SavedGameFileName(state_.PuzzleName) : state_.PuzzleName;
}

std::string GameSession::PuzzleText() const
{
    return qv::PuzzleText(*board_, 0, false);
}

GameNotes GameSession::Notes() const
{
    return {MarksOf(*board_, *marks_), helped_};
}

void GameSession::TakeNotes(const GameNotes& notes)
{
    PutMarks(*board_, *marks_, notes.Marks);
    // Replaces the flag instead of adding to it, so notes without help clear it.
    helped_ = notes.Helped;
}

std::string GameSession::InProgressText() const
{
    return CurrentGameText(*board_, state_, Notes());
}

}  // namespace qv
