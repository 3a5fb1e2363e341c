#pragma once

#include "model/board.h"
#include "model/board_observer.h"
#include "model/pencil_marks.h"
#include "model/refusal.h"

#include <cstdint>
#include <vector>

namespace qv {

// Undo and redo over the moves of the MoveLog and the changes of pencil
// marks, in the order they were made. Steps 1..done are made, the steps
// above it up to top are the ones undone, ready to be made again; a new
// step drops them. The MoveLog is the record of the moves: a move step
// only says that it was one, an undone move stays in the log above
// MoveCount until redone or overwritten by a new move. Every play-mode
// change of the board goes through here.
class PlayHistory {
public:
    static constexpr std::size_t StepCapacity = 1u << 17;
    static constexpr std::size_t ChangeCapacity = 1u << 19;

    PlayHistory(Board& board, PencilMarks& marks, BoardObserver& observer);
    PlayHistory(const PlayHistory&) = delete;
    PlayHistory& operator=(const PlayHistory&) = delete;

    void SetObserver(BoardObserver& observer) { observer_ = &observer; }

    // A placed number also leaves the marks of its room and of the cells
    // within its distance in the row and the column.
    bool AutoRemoval = false;

    // Board::PlaceNumber outside edit mode, as one step with the marks it
    // clears. Reason None when the move was taken.
    Refusal PlaceNumber(int row, int col, int k);
    // Notes k (1..14) in an empty cell, or takes the note away; false when
    // the cell holds a number or the history is full.
    bool ToggleMark(int row, int col, int k);
    void Undo();
    void Redo();
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < top_; }
    // Changes with every step made, undone or redone and every restart, so
    // that work begun on one board can tell that it has changed since.
    std::uint32_t Version() const { return version_; }

    // After a read or a new start: the MoveLog's moves become the steps,
    // the marks are cleared and nothing is left to redo. The caller redraws.
    void Restart();

private:
    struct MarkChange {
        std::uint8_t Row = 0;
        std::uint8_t Col = 0;
        NumberSet Before;
        NumberSet After;
    };
    struct Step {
        bool IsMove = false;
        std::uint32_t ChangesEnd = 0;   // this step's changes end here, the previous step's end where they begin
    };

    bool Fits(std::size_t changes) const;
    void BeginStep(bool isMove);
    void EndStep();
    void ChangeMarks(int row, int col, NumberSet marks);
    void ShowMarks(int row, int col, NumberSet marks);
    void RemoveMarkAround(int row, int col, int k);

    Board& board_;
    PencilMarks& marks_;
    BoardObserver* observer_;
    // Grown as steps come, up to the capacities: a new history costs a few
    // pages, not the megabytes of a full one, so a session is cheap to make.
    std::vector<Step> steps_;
    std::vector<MarkChange> changes_;
    std::uint32_t done_ = 0;
    std::uint32_t top_ = 0;
    std::uint32_t changeCount_ = 0;   // while a step is being made
    std::uint32_t version_ = 0;
};

}  // namespace qv
