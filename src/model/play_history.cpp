/*
 * Keeps one undo history over moves and pencil marks, as steps that each own a run of changes_. A
 * new step passes Fits, then BeginStep, its ChangeMarks calls and EndStep; Undo and Redo replay a
 * finished run through ShowMarks, which records nothing. The numbers themselves are left to the
 * board and its MoveLog, so a move step and MoveCount must go forward and back together.
 */
#include "model/play_history.h"

#include "model/distance_walk.h"
#include "model/errors.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

void CheckMark(const Board& board, int row, int col, int k)
{
    if (row < 1 || row > board.RowCount || col < 1 || col > board.ColCount)
        throw RangeError("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") is outside the board");
    if (k < 1 || k > MaxNumber)
        throw RangeError("pencil mark " + std::to_string(k) + " is outside 1..14");
}

// Room for a few hundred steps from the start, so that a game seldom
// allocates while it is played.
constexpr std::size_t FirstSteps = 1024;
constexpr std::size_t FirstChanges = 4096;

// Overwrites entry n, or grows the vector to reach it. Entries above n may be left from undone
// steps; they are not erased, only out of reach once top_ drops.
template <typename T>
void Put(std::vector<T>& items, std::size_t n, const T& item)
{
    if (n >= items.size())
        items.resize(n + 1);
    items[n] = item;
}

}  // namespace

// Step 0 is never a real step: its ChangesEnd of 0 marks where the changes of step 1 begin.
PlayHistory::PlayHistory(Board& board, PencilMarks& marks, BoardObserver& observer)
    : board_(board), marks_(marks), observer_(&observer), steps_(1)
{
    steps_.reserve(FirstSteps);
    changes_.reserve(FirstChanges);
}

// Asked before anything changes, with the most marks the step could touch, because a step once
// begun has no way to fail.
bool PlayHistory::Fits(std::size_t changes) const
{
    return done_ < StepCapacity && steps_[done_].ChangesEnd + changes <= ChangeCapacity;
}

void PlayHistory::BeginStep(bool isMove)
{
    // New changes overwrite those of undone steps: if step 3 ends at 7 and step 4 was undone, the
    // new step 4 begins at 7 again.
    changeCount_ = steps_[done_].ChangesEnd;
    Put(steps_, done_ + 1, {isMove, changeCount_});
}

void PlayHistory::EndStep()
{
    steps_[++done_].ChangesEnd = changeCount_;
    // Whatever was undone above this step can no longer be redone.
    top_ = done_;
    ++version_;
    observer_->SetUndoEnabled(true);
    observer_->SetRedoEnabled(false);
}

void PlayHistory::ShowMarks(int row, int col, NumberSet marks)
{
    marks_.Set(row, col, marks);
    observer_->DrawCell(std::uint8_t(2 * row - 1), std::uint8_t(2 * col - 1));
}

void PlayHistory::ChangeMarks(int row, int col, NumberSet marks)
{
    const NumberSet before = marks_.At(row, col);
    // An unchanged set takes no entry. A cell that RemoveMarkAround meets twice, in the room and
    // in the row, therefore costs one entry, which keeps the step within the bound PlaceNumber
    // asks Fits for.
    if (before == marks)
        return;
    Put(changes_, changeCount_++, {std::uint8_t(row), std::uint8_t(col), before, marks});
    ShowMarks(row, col, marks);
}

void PlayHistory::RemoveMarkAround(int row, int col, int k)
{
    const auto remove = [this, k](int r, int c) {
        ChangeMarks(r, c, marks_.At(r, c) - NumberSet::Of(unsigned(k)));
        return true;
    };
    ForEachCellOfRoom(board_, row, col, remove);
    WalkWithinDistance(ExtentOf(board_), row, col, k, remove);
}

Refusal PlayHistory::PlaceNumber(int row, int col, int k)
{
    // Every cell may lose a mark, and the placed cell all of them.
    if (!Fits(1 + (AutoRemoval ? std::size_t(board_.RowCount) * board_.ColCount : 0))) {
        Refusal full;
        full.Add(RefusalReason::LogFull);
        return full;
    }
    // The board reports a refusal only by leaving MoveCount where it was.
    const std::uint16_t movesBefore = board_.MoveCount;
    board_.PlaceNumber(row, col, k);
    if (board_.MoveCount == movesBefore)
        return WhyRefused(board_, row, col, k);
    BeginStep(true);
    // Read back from the board, since k may have taken its own equal away; the cell is then empty
    // and no marks are cleared.
    const int placed = board_.Cell(row, col).Number;
    if (placed > 0) {
        ChangeMarks(row, col, NumberSet());
        if (AutoRemoval)
            RemoveMarkAround(row, col, placed);
    }
    EndStep();
    return {};
}

bool PlayHistory::ToggleMark(int row, int col, int k)
{
    CheckMark(board_, row, col, k);
    const GridNode& cell = board_.Cell(row, col);
    if (cell.Number != 0 || !cell.Editable || !Fits(1))
        return false;
    BeginStep(false);
    const NumberSet mark = NumberSet::Of(unsigned(k));
    const NumberSet marks = marks_.At(row, col);
    ChangeMarks(row, col, marks.Contains(unsigned(k)) ? marks - mark : marks + mark);
    EndStep();
    return true;
}

void PlayHistory::Undo()
{
    if (!CanUndo())
        return;
    const Step& step = steps_[done_];
    // If the previous step ends at 7 and this one at 10, entries 9, 8 and 7 get their Before sets
    // back.
    for (std::uint32_t n = step.ChangesEnd; n > steps_[done_ - 1].ChangesEnd; --n) {
        const MarkChange& change = changes_[n - 1];
        ShowMarks(change.Row, change.Col, change.Before);
    }
    if (step.IsMove)
        board_.Undo();
    --done_;
    ++version_;
    observer_->SetUndoEnabled(CanUndo());
    observer_->SetRedoEnabled(true);
}

void PlayHistory::Redo()
{
    if (!CanRedo())
        return;
    const Step& step = steps_[done_ + 1];
    if (step.IsMove) {
        const std::uint16_t movesBefore = board_.MoveCount;
        // The undone move still lies just above MoveCount. It is copied because PlaceNumber writes
        // that same entry again.
        const MoveEntry move = board_.MoveLog[movesBefore + 1];
        board_.PlaceNumber(move.Row, move.Col, move.NewNumber);
        // The board is as the undo left it, so this holds unless a full
        // log refuses the move.
        if (board_.MoveCount == movesBefore) {
            // The step stays undone and CanRedo turns false; version_ keeps its value, as nothing
            // has changed.
            top_ = done_;
            observer_->SetRedoEnabled(false);
            return;
        }
    }
    for (std::uint32_t n = steps_[done_].ChangesEnd; n < step.ChangesEnd; ++n) {
        const MarkChange& change = changes_[n];
        ShowMarks(change.Row, change.Col, change.After);
    }
    ++done_;
    ++version_;
    observer_->SetUndoEnabled(true);
    observer_->SetRedoEnabled(CanRedo());
}

void PlayHistory::Restart()
{
    // One more than MoveCount, for step 0; the vector never shrinks here.
    steps_.resize(std::max<std::size_t>(steps_.size(), board_.MoveCount + 1u));
    // Moves from the log come without marks: an end of 0 gives each an empty run, and the next
    // step's changes start at 0.
    std::fill_n(steps_.begin() + 1, board_.MoveCount, Step{true, 0});
    done_ = top_ = board_.MoveCount;
    changeCount_ = 0;
    ++version_;
    marks_.Clear();
    observer_->SetRedoEnabled(false);
}

}  // namespace qv
