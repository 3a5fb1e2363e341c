/*
 * Holds the candidates of a board and narrows them one deduction at a time. Start or StartFrom
 * must load a board first; Next then makes one step, and Run repeats that until nothing applies,
 * the rules break or the budget is spent. Deductions go through Narrow, which queues the rooms and
 * cells it touched, so that the room techniques look again where something changed. PlaceCell
 * queues a decided cell for FindReach. Once failed_ is set, Next, Suppose and Exclude refuse to go
 * on.
 */
#include "solver/stepper.h"

#include "model/board.h"
#include "model/number_set.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

constexpr std::array<Technique, 5> RoomTechniqueOrder{Technique::OnlyPlace, Technique::LineReach,
                                                      Technique::CommonReach, Technique::CellSubset,
                                                      Technique::NumberSubset};
// QueueRoom stops at the first technique above hardest_; out of order, a plainer one behind it
// would get no rooms.
static_assert(std::ranges::is_sorted(RoomTechniqueOrder));

}  // namespace

std::vector<std::uint8_t> NumbersOf(const Candidates& decided)
{
    std::vector<std::uint8_t> numbers(decided.size());
    std::ranges::transform(decided, numbers.begin(), [](std::uint16_t options) {
        return std::uint8_t(std::has_single_bit(options) ? std::countr_zero(options) : 0);
    });
    return numbers;
}

std::ptrdiff_t OpenCells(const Candidates& candidates)
{
    return std::ranges::count_if(candidates, [](std::uint16_t options) { return !std::has_single_bit(options); });
}

Candidates CandidatesOf(const std::vector<std::uint8_t>& numbers)
{
    Candidates candidates(numbers.size());
    std::ranges::transform(numbers, candidates.begin(), Bit);
    return candidates;
}

// Keeps a reference, so the puzzle must outlive the stepper.
Stepper::Stepper(const Puzzle& puzzle, Technique hardest)
    : puzzle_(puzzle), hardest_(std::max(hardest, Technique::OnlyNumber)), roomsNeeding_(MaxNumber + 1, 0)
{
    // Rooms of 3 and 5 cells give 2 for k up to 3, and 1 for 4 and 5. The cap keeps larger rooms
    // inside the array.
    for (const std::vector<int>& room : puzzle.Rooms)
        for (int k = 1; k <= std::min<int>(int(room.size()), MaxNumber); ++k)
            ++roomsNeeding_[std::size_t(k)];
}

// The technique must be one of RoomTechniqueOrder: for another the index runs past rooms_.
MarkedQueue& Stepper::RoomQueue(Technique technique)
{
    return rooms_[std::size_t(std::ranges::find(RoomTechniqueOrder, technique) - RoomTechniqueOrder.begin())];
}

void Stepper::QueueRoom(int room, std::uint16_t numbers)
{
    // The deductions' innermost loop: each queue by its place.
    for (std::size_t i = 0; i < RoomTechniques && RoomTechniqueOrder[i] <= hardest_; ++i)
        rooms_[i].Push(room, numbers);
}

void Stepper::Clear()
{
    const auto cells = std::size_t(puzzle_.CellCount());
    frozen_.clear();
    reach_.Reset(cells);
    singles_.Reset(cells);
    for (MarkedQueue& queue : rooms_)
        queue.Reset(puzzle_.Rooms.size());
    countingDirty_ = 0;
    if (hardest_ >= Technique::Counting)
        ResetLineCapacities();
    trialNext_ = 0;
    trialQuiet_ = 0;
    if (hardest_ >= Technique::Trial)
        ResetTrialZones();
    failed_ = false;
    failure_ = {};
    counts_ = {};
    trying_ = false;
    cellTrail_.clear();
    placedTrail_.clear();
}

// Decided cells are marked placed and the queues stay empty, so a deduction still open in
// `settled` is not looked for until some change queues its room or cell.
void Stepper::StartFrom(const Candidates& settled)
{
    Clear();
    candidates_ = settled;
    placed_.resize(settled.size());
    std::ranges::transform(settled, placed_.begin(), [](std::uint16_t options) { return std::has_single_bit(options); });
}

void Stepper::Deepen(Technique hardest)
{
    const Technique before = hardest_;
    if (hardest <= before)
        return;
    hardest_ = hardest;
    // Techniques above the old limit were told of no changes, because QueueRoom and Narrow skip
    // them, so they start with every room or number marked. The plainer ones keep what they have
    // queued.
    for (Technique technique : RoomTechniqueOrder)
        if (technique > before && technique <= hardest)
            for (int room = 0; room < int(puzzle_.Rooms.size()); ++room)
                RoomQueue(technique).Push(room, AllNumbers);
    if (before < Technique::Counting && hardest >= Technique::Counting) {
        ResetLineCapacities();
        countingDirty_ = NumberSet::Range(MaxNumber).Bits();
    }
    if (before < Technique::Trial && hardest >= Technique::Trial)
        ResetTrialZones();
}

bool Stepper::Suppose(int cell, int k)
{
    // Goes up first, so that this placement lands on the trails too.
    trying_ = true;
    return !failed_ && PlaceCell(cell, k);
}

bool Stepper::Start(const std::vector<std::uint8_t>& numbers)
{
    const int cells = puzzle_.CellCount();
    Clear();
    candidates_.assign(std::size_t(cells), 0);
    placed_.assign(std::size_t(cells), 0);
    countingDirty_ = hardest_ >= Technique::Counting ? NumberSet::Range(MaxNumber).Bits() : 0;
    for (int room = 0; room < int(puzzle_.Rooms.size()); ++room) {
        const std::vector<int>& members = puzzle_.Rooms[std::size_t(room)];
        if (members.size() > std::size_t(MaxNumber)) {
            Fail({ConflictKind::RoomTooLarge, members.front(), int(members.size())});
            return false;
        }
        for (int cell : members) {
            candidates_[std::size_t(cell)] = NumberSet::Range(unsigned(members.size())).Bits();
            // Such a cell opens with 1 alone, so Narrow never gets to queue it.
            if (members.size() == 1)
                singles_.Push(cell);
        }
        QueueRoom(room, AllNumbers);
    }
    // Givens come after every room is open, since opening overwrites candidates. A 5 given in a
    // room of 4 leaves 0b11110 & 0b100000 = 0 and fails here; two equal givens in one room pass
    // and fail in FindReach.
    for (int cell = 0; cell < cells; ++cell) {
        const int k = numbers[std::size_t(cell)];
        if (k != 0 && !PlaceCell(cell, k))
            return false;
    }
    return true;
}

// Shows that the rules are kept only once Run has nothing left to do: two clashing givens both
// look decided until FindReach gets to them.
bool Stepper::Solved() const
{
    return !failed_ && std::ranges::all_of(candidates_, [](std::uint16_t options) { return std::has_single_bit(options); });
}

StepOutcome Stepper::Next(Step* record)
{
    if (failed_)
        return StepOutcome::Contradiction;
    // Set only while a step is sought, so that changes by Start, Suppose or Exclude go into no
    // record.
    record_ = record;
    const Found found = FindStep();
    record_ = nullptr;
    switch (found) {
    case Found::Step: return StepOutcome::Progress;
    case Found::Conflict: return StepOutcome::Contradiction;
    case Found::Stopped: return StepOutcome::Stopped;
    case Found::Nothing: break;
    }
    return StepOutcome::Stuck;
}

StepOutcome Stepper::Run()
{
    for (int steps = 0;; ++steps) {
        if (steps % PollEvery == 0 && budget_.Spent())
            return StepOutcome::Stopped;
        if (const StepOutcome outcome = Next(); outcome != StepOutcome::Progress)
            return outcome;
    }
}

bool Stepper::Exclude(int cell, int k) { return !failed_ && Narrow(cell, std::uint16_t(~Bit(k))); }

Stepper::Found Stepper::FindStep()
{
    // The search starts over from the first technique for every step, which keeps each step the
    // plainest one. The break relies on Techniques() listing them by rising Id.
    for (const TechniqueInfo& info : Techniques()) {
        if (info.Id > hardest_)
            break;
        const Found found = Try(info.Id);
        if (found == Found::Nothing)
            continue;
        // Steps made under a supposition stay out of the counts. A real one may change what trials
        // would find, so their quiet run starts over.
        if (found == Found::Step && !trying_) {
            ++counts_[std::size_t(info.Id)];
            trialQuiet_ = 0;
        }
        return found;
    }
    return Found::Nothing;
}

Stepper::Found Stepper::Try(Technique technique)
{
    switch (technique) {
    case Technique::Reach: return FindReach();
    case Technique::OnlyPlace: return FindOnlyPlace();
    case Technique::OnlyNumber: return FindOnlyNumber();
    case Technique::LineReach: return FindSharedReach(true);
    case Technique::CommonReach: return FindSharedReach(false);
    case Technique::CellSubset: return FindCellSubset();
    case Technique::NumberSubset: return FindNumberSubset();
    case Technique::Counting: return FindCounting();
    case Technique::Trial: return FindTrial();
    }
    return Found::Nothing;
}

// Null when nobody records, so callers gather details only behind a check. It must come before the
// step's first Narrow, since it wipes the record, Removed included.
Step* Stepper::Begin(Technique technique)
{
    if (record_ != nullptr) {
        *record_ = Step{};
        record_->Kind = technique;
    }
    return record_;
}

Stepper::Found Stepper::Fail(Conflict conflict)
{
    failed_ = true;
    failure_ = conflict;
    return Found::Conflict;
}

// With 1, 2 and 3 open (0b1110) and 2 missing from `keep`, 0b1010 stays and 0b0100 is what gets
// recorded and queued. No change returns early and queues nothing, which lets the queues run dry.
bool Stepper::Narrow(int cell, std::uint16_t keep)
{
    std::uint16_t& options = candidates_[std::size_t(cell)];
    const std::uint16_t before = options;
    const std::uint16_t after = before & keep;
    if (after == before)
        return true;
    // Saved before the check for an empty cell, so that an emptied cell can be put back as well.
    if (trying_)
        cellTrail_.push_back({cell, before});
    if (record_ != nullptr)
        record_->Removed.push_back({cell, std::uint16_t(before & ~after)});
    options = after;
    if (after == 0) {
        Fail({ConflictKind::EmptyCell, cell, 0});
        return false;
    }
    QueueRoom(puzzle_.Room[std::size_t(cell)], before & ~after);
    if (std::has_single_bit(after) && !placed_[std::size_t(cell)])
        singles_.Push(cell);
    LinesChanged(cell, before & ~after);
    // Counting looks at whole lines, which a window leaves as they are.
    if (hardest_ >= Technique::Counting && frozen_.empty())
        countingDirty_ |= before & ~after;
    // A trial lowers the deductions while it narrows.
    if (hardest_ >= Technique::Trial && frozen_.empty())
        TrialZonesChanged(cell, before & ~after);
    return true;
}

// Looks at no other cell: a clash shows only when FindReach takes k from them. A k no longer open
// in the cell empties it and fails.
bool Stepper::PlaceCell(int cell, int k)
{
    if (!Narrow(cell, Bit(k)))
        return false;
    placed_[std::size_t(cell)] = 1;
    if (trying_)
        placedTrail_.push_back(cell);
    reach_.Push(cell);
    return true;
}

Stepper::Found Stepper::FindReach()
{
    for (; !reach_.Empty(); reach_.Pop()) {
        const int cell = reach_.Front();
        const std::uint16_t bit = candidates_[std::size_t(cell)];
        const int k = std::countr_zero(bit);
        const auto others = std::uint16_t(~bit);
        bool changed = false;
        bool ok = true;
        const auto take = [&](int other) {
            // After a conflict nothing more is taken. A cell met both in the room and in reach has
            // lost its bit by the second visit.
            if (!ok || other == cell || (candidates_[std::size_t(other)] & bit) == 0 || Outside(other))
                return;
            // Begin only on the first removal; a second call would wipe the removals recorded so
            // far.
            Step* step = changed ? nullptr : Begin(Technique::Reach);
            if (step != nullptr) {
                step->Cell = cell;
                step->Number = k;
                step->Uses = {cell};
            }
            changed = true;
            ok = Narrow(other, others);
        };
        for (int other : puzzle_.Rooms[std::size_t(puzzle_.Room[std::size_t(cell)])])
            take(other);
        puzzle_.ForEachInReach(cell, k, take);
        if (changed) {
            reach_.Pop();
            return ok ? Found::Step : Found::Conflict;
        }
    }
    return Found::Nothing;
}

Stepper::Found Stepper::FindOnlyPlace()
{
    MarkedQueue& queue = RoomQueue(Technique::OnlyPlace);
    for (; !queue.Empty(); queue.Pop()) {
        const int room = queue.Front();
        const std::vector<int>& cells = puzzle_.Rooms[std::size_t(room)];
        std::uint16_t once = 0;
        std::uint16_t twice = 0;
        // Masks 0b0110, 0b1100 and 0b0100 end with once = 0b1110 and twice = 0b0100, so 1 and 3
        // have a single place each. A number of the room missing from `once` has no place left.
        for (int cell : cells) {
            twice |= once & candidates_[std::size_t(cell)];
            once |= candidates_[std::size_t(cell)];
        }
        const std::uint16_t all = NumberSet::Range(unsigned(cells.size())).Bits();
        if (const auto missing = std::uint16_t(all & ~once); missing != 0)
            return Fail({ConflictKind::NoPlaceInRoom, cells.front(), std::countr_zero(missing)});
        // A number whose places stayed as they were is placed already.
        std::uint16_t& marks = queue.Marks();
        for (std::uint16_t single = once & ~twice & marks; single != 0; single &= single - 1) {
            const int k = std::countr_zero(single);
            // Marks go one by one and the room stays at the front after a step, so the next call
            // takes up its remaining numbers.
            marks &= std::uint16_t(~Bit(k));
            const int cell = *std::ranges::find_if(cells, [&](int c) { return (candidates_[std::size_t(c)] & Bit(k)) != 0; });
            if (placed_[std::size_t(cell)] || Outside(cell))
                continue;
            if (Step* step = Begin(Technique::OnlyPlace)) {
                step->Cell = cell;
                step->Number = k;
                for (int other : cells)
                    if (other != cell && !placed_[std::size_t(other)])
                        AddBlockers(other, Bit(k), step->Uses);
            }
            return PlaceCell(cell, k) ? Found::Step : Found::Conflict;
        }
    }
    return Found::Nothing;
}

Stepper::Found Stepper::FindOnlyNumber()
{
    for (; !singles_.Empty(); singles_.Pop()) {
        const int cell = singles_.Front();
        const std::uint16_t bit = candidates_[std::size_t(cell)];
        // PlaceCell narrows before it sets placed_, so cells it placed are queued here too and
        // must be passed over.
        if (placed_[std::size_t(cell)] || !std::has_single_bit(bit))
            continue;
        const int k = std::countr_zero(bit);
        if (Step* step = Begin(Technique::OnlyNumber)) {
            step->Cell = cell;
            step->Number = k;
            const std::size_t size = puzzle_.Rooms[std::size_t(puzzle_.Room[std::size_t(cell)])].size();
            // In a room of 4 with 3 left, 0b11110 & ~0b01000 = 0b10110: the blockers of 1, 2 and 4
            // are wanted.
            AddBlockers(cell, NumberSet::Range(unsigned(size)).Bits() & ~bit, step->Uses);
        }
        singles_.Pop();
        // The cell is already down to k, so this removes nothing; it marks the cell placed and
        // queues its reach.
        return PlaceCell(cell, k) ? Found::Step : Found::Conflict;
    }
    return Found::Nothing;
}

void Stepper::AddBlockers(int cell, std::uint16_t numbers, std::vector<int>& uses) const
{
    const auto add = [&](int other) {
        if (std::ranges::find(uses, other) == uses.end())
            uses.push_back(other);
    };
    for (; numbers != 0; numbers &= numbers - 1) {
        const int k = std::countr_zero(numbers);
        const auto holds = [&](int other) {
            return other != cell && placed_[std::size_t(other)] && candidates_[std::size_t(other)] == Bit(k);
        };
        // One blocker is enough for each number, and one in the room goes before one in reach. A
        // number that another kind of deduction took out may have none and adds nothing.
        int blocker = -1;
        for (int other : puzzle_.Rooms[std::size_t(puzzle_.Room[std::size_t(cell)])])
            if (blocker < 0 && holds(other))
                blocker = other;
        puzzle_.ForEachInReach(cell, k, [&](int other) {
            if (blocker < 0 && holds(other))
                blocker = other;
        });
        if (blocker >= 0)
            add(blocker);
    }
}

}  // namespace qv
