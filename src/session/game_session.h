#pragma once

#include "files/clock.h"
#include "files/game_in_progress.h"
#include "files/game_state.h"
#include "files/pencil_marks_file.h"
#include "files/puzzle_reader.h"
#include "model/board.h"
#include "model/board_observer.h"
#include "model/pencil_marks.h"
#include "model/play_history.h"
#include "model/refusal.h"
#include "session/game_clock.h"
#include "session/game_phase.h"
#include "session/opened_text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The game as one object: the board, its pencil marks, the play history,
// the clock and the notes, with the transitions a player makes. It draws
// nothing; the board and the history tell the observer what changed.
class GameSession {
public:
    GameSession(BoardObserver& observer, const Clock& calendar);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Board& Puzzle() { return *board_; }
    const Board& Puzzle() const { return *board_; }
    const PencilMarks& Marks() const { return *marks_; }
    const PlayHistory& History() const { return *history_; }
    GameState& Records() { return state_; }
    const GameState& Records() const { return state_; }
    GamePhase Phase() const { return phase_; }
    // The lines of the text the board was read from.
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Unsaved() const { return state_.UnsavedChanges; }
    bool ClockRuns() const { return clock_.Running(); }
    // A check or a hint helped this game, so its time is not kept.
    bool Helped() const { return helped_; }

    // The buttons the window enables: those of the phase, but a solved
    // board goes on no more.
    std::uint16_t Buttons() const;
    // Starting again would drop moves that no file holds.
    bool StartLosesMoves() const;
    // A board found solved while the clock runs (a puzzle of givens alone
    // after Start, a resumed game undone back to its solution) is to be
    // finished before any other move; once finished, moves go on with the
    // clock stopped.
    bool SolvedWhileRunning() const;
    // There is a game to come back to: a move or a mark on a board not solved.
    bool WorthKeeping() const;
    // The numbers of the board in reading order, 0 for an empty cell.
    std::vector<std::uint8_t> Numbers() const;
    // The cells the player entered, by place in reading order, earliest
    // first: a cell counts as entered at its last move.
    std::vector<int> EnteredCells() const;

    void Compose();
    // Composing: a thin line at node (i, j) becomes thick and a thick one
    // thin; a cell or corner stays as it is.
    void ToggleEdge(int i, int j);
    // A given put in, changed or taken out; false when the cell stays as it was.
    bool PlaceGiven(int row, int col, int k);
    // A stroke or a click on the board being composed is a change to save.
    void Edited() { state_.UnsavedChanges = true; }
    void ChooseSolving();
    // An empty board of that size.
    void New(BoardSize size);
    // An empty board of a preset size, named as a new puzzle of it.
    void New(std::size_t sizeIndex);
    // A puzzle the generator laid on the board, to be composed further.
    void TakeMade(std::size_t sizeIndex);

    // Opening, in the two halves the window draws between: the puzzle laid,
    // then the play log replayed, if the text had one.
    void Lay(const PuzzleRead& puzzle);
    void Replay(const PlayLog& log);
    // Both halves, and the history restarted; the moves the rules took
    // are in the MoveLog.
    void Open(const PuzzleRead& puzzle);
    // The history starts from the moves on the board.
    void Restart();
    // After an opened text is shown: the history starts from it, and its
    // lines are the game's.
    void Adopt(std::vector<std::string> lines);
    // The marks kept beside a game file; throws when they cannot be read.
    void TakeNotesBeside(const std::string& gamePath);
    // Named after where the text came from, with nothing to save.
    void Opened(const std::string& name);
    // A kept game, once shown: its lines and notes are the game's, which no
    // file of the player's holds.
    void TakeUp(const GameInProgress& game);
    // Names a taken-up game, false for the sample, which has no name. The
    // records are needed only when the game is solved: a records file that
    // cannot be read costs the game nothing but its best time, so the name
    // is kept and the error thrown to be told.
    bool NameResumed(const std::string& name);
    // The records file, read or created.
    void LoadRecords();
    // A file to open: its lines, then the records, then what the lines
    // hold, so that a text that does not read has still loaded the records,
    // as opening always has. withLog reads the play log too, as the
    // game-open button does.
    OpenedText ReadToOpen(const std::string& path, bool withLog);
    // Names the puzzle after a path and looks up its best time.
    void Name(const std::string& path);

    void Start();
    void Pause();
    void Resume();
    std::int32_t Tick() { return clock_.Tick(); }

    // A move of the player's, with the marks it clears; a refusal says why.
    Refusal Place(int row, int col, int k);
    // The number in a cell becomes the current number; false for an empty
    // cell, which has none to give.
    bool ChooseNumberOf(int row, int col);
    // A click on a cell enters the current number; tried or not, the game
    // counts as changed.
    Refusal Click(int row, int col);
    // A number chosen from a cell's list becomes the current number and goes
    // to the cell; the game is changed when the cell is.
    Refusal Choose(int row, int col, int k);
    // A number typed for a cell: it becomes the current number, as choosing
    // it would, and then goes to the cell. Unlike a click it never takes the
    // same number back: nothing when the cell holds it already.
    std::optional<Refusal> Type(int row, int col, int k);
    bool ToggleMark(int row, int col, int k);
    // True when the step leaves the board solved while the clock runs: the
    // game is then to be finished. With the clock stopped a solved game is
    // over already.
    bool Undo();
    bool Redo();
    void MarkHelped() { helped_ = true; }
    // A placed number also takes its number off the marks around it.
    void SetAutoRemoval(bool on) { history_->AutoRemoval = on; }

    // True when the board is solved; the clock then stops, and a game
    // solved while it ran is finished.
    bool Finish();
    // Stores the time of a finished game when it beats the best time and
    // no aid helped.
    void KeepBestTime();

    // Writes the puzzle, or the game with its notes beside it; a saved
    // puzzle is named after its file.
    void Save(const std::string& path, bool asGame);
    // The file name a save dialog proposes.
    std::string SaveName(bool asGame) const;
    // The puzzle as its file holds it, without a play log.
    std::string PuzzleText() const;
    GameNotes Notes() const;
    void TakeNotes(const GameNotes& notes);
    // The text that keeps this game for resuming.
    std::string InProgressText() const;

private:
    BoardObserver& observer_;
    const Clock& calendar_;
    std::unique_ptr<Board> board_;
    std::unique_ptr<PencilMarks> marks_;
    std::unique_ptr<PlayHistory> history_;
    GameState state_;
    std::vector<std::string> lines_;
    GameClock clock_;
    bool helped_ = false;
    GamePhase phase_ = GamePhase::PuzzleRead;
};

}  // namespace qv
