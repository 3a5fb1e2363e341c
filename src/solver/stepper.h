#pragma once

#include "solver/budget.h"
#include "solver/puzzle.h"
#include "solver/step.h"
#include "solver/technique.h"
#include "solver/work_queue.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

// The numbers each cell may still hold, bit k for k; one bit left means the
// cell is decided.
using Candidates = std::vector<std::uint16_t>;

// The candidate bit of k.
constexpr std::uint16_t Bit(int k) { return std::uint16_t(1u << k); }

// The number of each decided cell (0 where several are left), and the
// candidates of numbers.
std::vector<std::uint8_t> NumbersOf(const Candidates& decided);
Candidates CandidatesOf(const std::vector<std::uint8_t>& numbers);
// The cells with more than one candidate left.
std::ptrdiff_t OpenCells(const Candidates& candidates);

enum class StepOutcome : std::uint8_t { Progress, Stuck, Contradiction, Stopped };

// The one engine of deductions: it narrows candidates step by step, each
// step by the plainest technique that applies, up to a hardest one. The
// verdict runs it to the end, the hint and the explanation record its
// steps, the grade names the hardest technique it needed, the generator
// asks whether it still finishes a puzzle.
class Stepper {
public:
    explicit Stepper(const Puzzle& puzzle, Technique hardest = HardestTechnique);

    // Steps between looks at the budget while running.
    static constexpr int PollEvery = 64;
    // A trial tries its number with the deductions up to this one.
    static constexpr Technique TrialHardest = Technique::CommonReach;

    // Every cell open to 1..n of its room of n cells, then `numbers` (reading
    // order, 0 for none) placed as they stand, or the givens. False when they
    // break the rules at once or a room has more than 14 cells.
    bool Start(const std::vector<std::uint8_t>& numbers);
    bool Start() { return Start(puzzle_.Givens); }

    // Candidates some deductions left, each decided cell's reach taken out
    // already: a search goes on from there.
    void StartFrom(const Candidates& settled);

    // From now on up to `hardest` as well, for a run that goes on where a
    // plainer one got stuck; outside a window and a supposition.
    void Deepen(Technique hardest);

    // Polled by Run and between trials.
    void SetBudget(const SolveBudget& budget) { budget_ = budget; }

    // Makes one step; when `record` is given it receives the step.
    StepOutcome Next(Step* record = nullptr);
    // Steps until no technique applies: Stuck, Contradiction or Stopped.
    StepOutcome Run();

    // Takes k from `cell` outside any step, for a search that supposes it;
    // false when that empties the cell. Run settles what follows.
    bool Exclude(int cell, int k);

    // For a search that supposes numbers: from Suppose on, every change is
    // kept, so that TakeBack returns the board to a mark taken where no
    // deduction was left to make.
    struct Mark {
        std::size_t Cells = 0;
        std::size_t Placed = 0;
    };
    Mark Here() const { return {cellTrail_.size(), placedTrail_.size()}; }
    // Places k in `cell`; false when that breaks the rules at once. Run
    // settles what follows.
    bool Suppose(int cell, int k);
    void TakeBack(Mark mark) { Undo(mark.Cells, mark.Placed); }

    // Checks of one cell at a time, for thinning givens: the board stays
    // as it starts, its givens placed and every other cell open to every
    // number of its room, and a check works only inside a square around its
    // cell, so that it costs what the square holds. What it decides is what
    // the whole board would decide, or less.
    void Freeze();
    // Whether the deductions inside the square of `reach` cells around
    // `cell` decide it; the board is put back as it was.
    bool DecidesNear(int cell, int reach);
    // From now on `cell` holds the given k, or no given for 0.
    void SetGiven(int cell, int k);

    const Candidates& State() const { return candidates_; }
    bool Solved() const;
    // How the candidates broke the rules, after a Contradiction.
    const Conflict& Failure() const { return failure_; }
    // The steps each technique has made since Start.
    const std::array<int, TechniqueCount>& StepCounts() const { return counts_; }

private:
    enum class Found : std::uint8_t { Nothing, Step, Conflict, Stopped };
    static constexpr std::size_t RoomTechniques = 5;
    static constexpr std::uint16_t AllNumbers = std::uint16_t(~0u);

    // Empty queues and counts, nothing failed.
    void Clear();
    Found FindStep();
    Found Try(Technique technique);
    Found FindReach();
    Found FindOnlyPlace();
    Found FindOnlyNumber();
    Found FindSharedReach(bool line);
    // The cells that every place of k in spots_ reaches, into targets_.
    bool FindSharedTargets(int k, bool oneLine);
    Found FindCellSubset();
    Found FindNumberSubset();
    // Takes k from every cell of targets_.
    Found TakeFromTargets(int k);
    // A subset's step: bits of uses and targets stand for cells of places_.
    Found SubsetStep(Technique technique, std::uint16_t numbers, std::uint16_t uses, std::uint16_t targets,
                     std::uint16_t keep);
    Found FindCounting();
    Found FindCountingAlong(int k, bool columns);
    // How many copies of k the line can hold: as many as its places allow
    // k cells apart, and no more than the rooms that have a place on it.
    int LineCapacity(int k, bool columns, int line);
    // The most copies of k before each cell of the line (and, when asked,
    // from each cell on) into lineBefore_ and lineAfter_; the rooms with a
    // place on the line.
    int LinePlaces(int k, bool columns, int line, bool after);
    // Every line to be counted afresh.
    void ResetLineCapacities();
    // The places of `numbers` on the row and column of `cell` changed.
    void LinesChanged(int cell, std::uint16_t numbers);
    Found FindTrial();
    // The numbers of `cell` worth a trial: both of a cell left with two, and
    // any left with two places in the room.
    std::uint16_t TrialNumbers(int cell) const;
    // Whether k in `cell` fails under the plainer deductions; the board is
    // left as it was, and the rooms the try changed join the cell's zone.
    bool TrialFails(int cell, int k, Conflict& why);
    // Trials with nothing to find since: the cell's last tries failed
    // nothing, and no change since came near enough to its zone to be read.
    void ResetTrialZones();
    bool TrialQuiet(int cell) const;
    // A change of `removed` in `cell` outside a trial, for the zones that
    // could read it.
    void TrialZonesChanged(int cell, std::uint16_t removed);
    void Undo(std::size_t cellsMark, std::size_t placedMark);

    // A cell that a check within a window of the board leaves as it is.
    bool Outside(int cell) const { return !frozen_.empty() && frozen_[std::size_t(cell)]; }
    // Keeps only the candidates of `cell` in `keep`; false when none is left.
    bool Narrow(int cell, std::uint16_t keep);
    bool PlaceCell(int cell, int k);
    Found Fail(Conflict conflict);
    Step* Begin(Technique technique);
    // The cells whose placed numbers keep each of `numbers` from `cell`.
    void AddBlockers(int cell, std::uint16_t numbers, std::vector<int>& uses) const;
    // The rooms changed since a technique that looks at rooms last looked.
    MarkedQueue& RoomQueue(Technique technique);
    // The room joins the queue of every room technique in use, for these
    // numbers.
    void QueueRoom(int room, std::uint16_t numbers);

    const Puzzle& puzzle_;
    Technique hardest_;
    SolveBudget budget_;
    Candidates candidates_;
    std::vector<char> placed_;   // decided and announced; its reach taken out once
    std::vector<char> frozen_;   // by cell, while checks look at windows; empty otherwise
    std::vector<int> window_;    // the cells a check may narrow
    WorkQueue reach_;            // placed cells whose reach is still to be taken out
    WorkQueue singles_;          // cells left with one candidate
    std::array<MarkedQueue, RoomTechniques> rooms_;   // marked with the numbers whose places changed
    std::uint16_t countingDirty_ = 0;   // numbers changed since counting looked
    std::vector<int> roomsNeeding_;     // by k: the rooms of k cells or more
    int trialNext_ = 0;
    int trialQuiet_ = 0;         // cells tried in a row without a step
    // A trial reads the rooms its try changes and the cells within reach
    // of them, nothing else; tried again with none of those changed, it
    // makes the same deductions and fails nothing again.
    int trialClock_ = 0;                      // counts the cells tried
    std::vector<int> triedQuiet_;             // by cell: the clock of its last tries, -1 for none since
    std::vector<std::vector<int>> trialZone_; // by cell: the rooms its last tries changed
    std::vector<int> roomChanged_;            // by room: the clock of the last change a zone of it could read
    std::vector<int> zoneMark_;               // by room: the clock of the cell whose zone holds it
    Step* record_ = nullptr;
    Conflict failure_;
    bool failed_ = false;
    std::array<int, TechniqueCount> counts_{};
    // While trying a number: what to put back.
    bool trying_ = false;
    std::vector<Removal> cellTrail_;
    std::vector<int> placedTrail_;
    // Room for the techniques' working, kept between steps.
    std::vector<int> places_;
    struct Spot {
        int Row = 0;
        int Col = 0;
    };
    std::vector<Spot> spots_;     // places_ by row and column
    std::vector<int> targets_;
    std::vector<int> numbers_;
    std::vector<std::uint16_t> masks_;
    std::vector<int> lineBefore_;
    std::vector<int> lineAfter_;
    std::vector<int> roomMark_;   // by room: the stamp of the line that counted it
    // What counting found of each line, by rows (0) and columns (1), then k,
    // then line; worked out again only for the numbers a line's dirty bits name.
    std::array<std::vector<std::uint16_t>, 2> lineDirty_;
    std::array<std::array<std::vector<int>, MaxNumber + 1>, 2> lineCapacity_;
    std::array<std::array<int, MaxNumber + 1>, 2> capacityTotal_{};
    int roomStamp_ = 0;
};

}  // namespace qv
