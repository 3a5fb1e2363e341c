/*
 * A conflict-driven search for solutions, with one variable for each number an open cell may still
 * hold. The room and distance rules are not written out as clauses: Propagate applies them through
 * the apart lists and two sets of counters, and uses watched clauses for the rest. Search
 * alternates Propagate with decisions, and on a conflict calls Analyse and LearnAndJump. Backtrack
 * must undo exactly what Propagate counted. Once exhausted_ is set it stays set, and Find and
 * Block return at once; to get a different solution, call Block between two calls of Find.
 */
#include "solver/rule_search.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

// Conflicts between looks at the budget, and decisions between looks where
// few conflicts come.
constexpr long long PollConflicts = 64;
constexpr long long PollDecisions = 1024;

// Conflicts of the shortest run between restarts, times the Luby sequence.
constexpr long long RestartUnit = 100;

// The Luby sequence from i = 0: 1, 1, 2, 1, 1, 2, 4 and so on. The first loop finds the block of
// 2^n - 1 terms that holds i, the second descends into its halves. For i = 3 the block of 7
// shrinks to 3 and then 1, giving 1; i = 6 ends its block and gives 4.
long long Luby(int i)
{
    long long size = 1;
    int seq = 0;
    while (size < i + 1) {
        ++seq;
        size = 2 * size + 1;
    }
    long long power = 1;
    while (size - 1 != i) {
        size = (size - 1) >> 1;
        --seq;
        i = int(i % size);
    }
    for (; seq > 0; --seq)
        power *= 2;
    return power;
}

}  // namespace

RuleSearch::RuleSearch(const Puzzle& puzzle, const Candidates& settled, const SolveBudget& budget)
    : puzzle_(puzzle), settled_(settled), budget_(budget), var_(settled.size() * Slots, -1)
{
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        const std::uint16_t options = settled[std::size_t(cell)];
        if (options == 0) {
            exhausted_ = true;
            return;
        }
        // Decided cells get no variable, so they take nothing out of other cells here: the
        // candidates must come in already narrowed by them.
        if (std::has_single_bit(options))
            continue;
        open_.push_back(cell);
        for (std::uint16_t left = options; left != 0; left &= left - 1) {
            const int k = std::countr_zero(left);
            var_[std::size_t(k) * settled.size() + std::size_t(cell)] = int(slot_.size());
            slot_.push_back(cell * int(Slots) + k);
        }
    }
    const std::size_t count = slot_.size();
    value_.assign(2 * count, 0);
    level_.assign(count, 0);
    reason_.assign(count, {});
    // A number set is the strong choice: it takes out dozens of others.
    phase_.assign(count, true);
    seen_.assign(count, 0);
    watches_.resize(2 * count);
    order_.Reset(int(count));
    levelStamp_.assign(count + 1, 0);
    trail_.reserve(count);
    learntLimit_ = std::max<std::size_t>(2000, count);
    nextRestart_ = RestartUnit;
    ListApart();
    CountLeft();
    AddSharedReach();
    exhausted_ = exhausted_ || !Propagate();
}

// A room's number with one place left is set at the root, with none the
// board has no solution.
void RuleSearch::CountLeft()
{
    cellLeft_.assign(settled_.size(), 0);
    for (int cell : open_)
        cellLeft_[std::size_t(cell)] = std::popcount(settled_[std::size_t(cell)]);
    // Never short: decremented once for each place at most.
    const int never = int(MaxNumber) + 1;
    placesLeft_.assign(puzzle_.Rooms.size() * Slots, never);
    for (std::size_t room = 0; room < puzzle_.Rooms.size(); ++room) {
        const std::vector<int>& cells = puzzle_.Rooms[room];
        for (int k = 1; k <= int(cells.size()); ++k) {
            const bool decided = std::ranges::any_of(
                cells, [&](int cell) { return settled_[std::size_t(cell)] == Bit(k); });
            if (decided)
                continue;
            const int places = int(std::ranges::count_if(cells, [&](int cell) { return Var(cell, k) >= 0; }));
            placesLeft_[room * Slots + std::size_t(k)] = places;
            // Left only puts the literal on the trail. A cell that is the last place for two
            // numbers gets both here, and the clash comes out in the constructor's Propagate.
            if (places == 0 || (places == 1 && !Left({Why::Place, int(room * Slots) + k}))) {
                exhausted_ = true;
                return;
            }
        }
    }
}

// At the root only: what the root has decided is left out, and a clause it
// satisfies is not kept.
void RuleSearch::AddClause(std::vector<int>& literals)
{
    if (exhausted_)
        return;
    if (std::ranges::any_of(literals, [&](int literal) { return Value(literal) > 0; }))
        return;
    std::erase_if(literals, [&](int literal) { return Value(literal) < 0; });
    if (literals.empty()) {
        exhausted_ = true;
        return;
    }
    // A single literal cannot be watched in pairs, so it becomes a root assignment; its
    // consequences wait for the caller's Propagate.
    if (literals.size() == 1) {
        Assign(literals.front(), {});
        return;
    }
    problem_.push_back(arena_.Add(literals, false, 0));
    Watch2(problem_.back());
}

void RuleSearch::Watch2(int ref)
{
    const int* literals = arena_.Literals(ref);
    watches_[std::size_t(literals[0])].push_back({ref, literals[1]});
    watches_[std::size_t(literals[1])].push_back({ref, literals[0]});
}

// A number set takes itself out of its cell's other numbers, its room's
// other cells and the cells within its reach.
bool RuleSearch::ExcludeFrom(int var)
{
    const Reason reason{Why::Apart, var};
    const int* end = apart_.data() + apartStart_[std::size_t(var) + 1];
    for (const int* other = apart_.data() + apartStart_[std::size_t(var)]; other != end; ++other) {
        const int value = Value(Holds(*other));
        if (value == 0)
            Assign(Negated(Holds(*other)), reason);
        else if (value > 0) {
            conflict_ = {reason, *other};
            return false;
        }
    }
    return true;
}

void RuleSearch::ListApart()
{
    // One flat array for all variables: the list of var runs from apartStart_[var] up to
    // apartStart_[var + 1], hence the extra entry.
    apartStart_.reserve(slot_.size() + 1);
    apartStart_.push_back(0);
    for (std::size_t var = 0; var < slot_.size(); ++var) {
        const int cell = slot_[var] / int(Slots);
        const int k = slot_[var] % int(Slots);
        const auto add = [&](int other) {
            if (other >= 0 && other != int(var))
                apart_.push_back(other);
        };
        for (std::uint16_t left = settled_[std::size_t(cell)]; left != 0; left &= left - 1)
            add(Var(cell, std::countr_zero(left)));
        // Room cells within reach are left to the walk below, so that none is listed twice.
        for (int other : puzzle_.Rooms[std::size_t(puzzle_.Room[std::size_t(cell)])])
            if (!puzzle_.InReach(cell, other, k))
                add(Var(other, k));
        puzzle_.ForEachInReach(cell, k, [&](int other) { add(Var(other, k)); });
        apartStart_.push_back(int(apart_.size()));
    }
}

// With one of a cell's numbers or a room's places left, that one holds.
bool RuleSearch::Left(Reason some)
{
    // The counters lag behind the trail, as they change only when a literal is propagated. The
    // last candidate may thus already be true or false, so the values are read afresh: a true one
    // satisfies the rule, an open one is forced, and with neither there is a conflict.
    int open = -1;
    bool holds = false;
    ForEachLiteral(some, -1, [&](int literal) {
        const int value = Value(literal);
        holds = holds || value > 0;
        if (value == 0)
            open = literal;
    });
    if (holds)
        return true;
    if (open < 0) {
        conflict_ = {some, 0};
        return false;
    }
    Assign(open, some);
    return true;
}

bool RuleSearch::Propagate()
{
    while (head_ < trail_.size()) {
        const int literal = trail_[head_++];
        const int var = VarOf(literal);
        if ((literal & 1) == 0) {
            cellLeft_[std::size_t(CellOf(var))] += Holding;
            placesLeft_[std::size_t(PlacesOf(var))] += Holding;
            if (!ExcludeFrom(var))
                return false;
        } else {
            // Both counted before either may stop at a conflict: taking back
            // a propagated literal restores both.
            const int cell = CellOf(var);
            const int places = PlacesOf(var);
            const bool cellShort = --cellLeft_[std::size_t(cell)] <= 1;
            const bool placesShort = --placesLeft_[std::size_t(places)] <= 1;
            if ((cellShort && !Left({Why::Cell, cell})) || (placesShort && !Left({Why::Place, places})))
                return false;
        }
        if (!watches_[std::size_t(Negated(literal))].empty() && !Watched(Negated(literal)))
            return false;
    }
    return true;
}

bool RuleSearch::Watched(int falsified)
{
    std::vector<Watch>& watches = watches_[std::size_t(falsified)];
    std::size_t kept = 0;
    std::size_t i = 0;
    bool fine = true;
    for (; i < watches.size() && fine; ++i) {
        const Watch watch = watches[i];
        if (Value(watch.Blocker) > 0) {
            watches[kept++] = watch;
            continue;
        }
        int* literals = arena_.Literals(watch.Ref);
        // The falsified literal goes to position 1, so that position 0 is the other watch and, if
        // the clause forces it, the implied literal. With (a, b, c) and a false, the order becomes
        // (b, a, c); an open c takes over the watch, a false c forces b.
        if (literals[0] == falsified)
            std::swap(literals[0], literals[1]);
        const int first = literals[0];
        if (first != watch.Blocker && Value(first) > 0) {
            watches[kept++] = {watch.Ref, first};
            continue;
        }
        const int size = arena_.Size(watch.Ref);
        int* next = std::find_if(literals + 2, literals + size, [&](int other) { return Value(other) >= 0; });
        if (next != literals + size) {
            std::swap(literals[1], *next);
            // The new literal is not false, so its list is never the one being walked, and the
            // reference to that one stays valid.
            watches_[std::size_t(literals[1])].push_back({watch.Ref, first});
            continue;
        }
        watches[kept++] = {watch.Ref, first};
        if (Value(first) < 0) {
            conflict_ = {{Why::Clause, watch.Ref}, 0};
            fine = false;
        } else {
            Assign(first, {Why::Clause, watch.Ref});
        }
    }
    // After a conflict the unvisited watches must move down too, or their clauses would no longer
    // be watched.
    for (; i < watches.size(); ++i)
        watches[kept++] = watches[i];
    watches.resize(kept);
    return fine;
}

void RuleSearch::Backtrack(int level)
{
    if (Level() <= level)
        return;
    const std::size_t start = std::size_t(levelStart_[std::size_t(level)]);
    for (std::size_t i = start; i < trail_.size(); ++i) {
        const int var = VarOf(trail_[i]);
        // Counted only once propagated.
        if (i < head_) {
            const int change = (trail_[i] & 1) != 0 ? 1 : -Holding;
            cellLeft_[std::size_t(CellOf(var))] += change;
            placesLeft_[std::size_t(PlacesOf(var))] += change;
        }
        phase_[std::size_t(var)] = Set(var);
        value_[std::size_t(Holds(var))] = 0;
        value_[std::size_t(Negated(Holds(var)))] = 0;
        reason_[std::size_t(var)] = {};
        order_.Insert(var);
    }
    trail_.resize(start);
    // A level opens only after Propagate has emptied the queue, so everything before start has
    // been propagated and counted.
    head_ = start;
    levelStart_.resize(std::size_t(level));
}

SatAnswer RuleSearch::Find(Candidates& solution)
{
    if (exhausted_)
        return SatAnswer::Exhausted;
    Backtrack(0);
    const SatAnswer answer = Search();
    if (answer == SatAnswer::Found)
        ReadSolution(solution);
    return answer;
}

SatAnswer RuleSearch::Search()
{
    if (budget_.Spent())
        return SatAnswer::Stopped;
    for (;;) {
        if (!Propagate()) {
            ++conflicts_;
            if (Level() == 0) {
                exhausted_ = true;
                return SatAnswer::Exhausted;
            }
            Analyse();
            LearnAndJump();
            order_.Decay();
            if (conflicts_ % PollConflicts == 0 && budget_.Spent())
                return SatAnswer::Stopped;
            continue;
        }
        if (conflicts_ >= nextRestart_) {
            nextRestart_ = conflicts_ + RestartUnit * Luby(++restartIndex_);
            Backtrack(0);
            // Reduce waits for the return to the root, where no assignment above it can still name
            // a learnt clause as its reason.
            if (learnt_.size() >= learntLimit_)
                Reduce();
        }
        if (++decisions_ % PollDecisions == 0 && budget_.Spent())
            return SatAnswer::Stopped;
        int var = -1;
        // Variables set by propagation stay in the order until popped here and are skipped;
        // Backtrack puts them back once they are open again. An empty order therefore means that
        // every variable has a value without conflict.
        while (!order_.Empty() && var < 0) {
            const int next = order_.PopMax();
            if (Open(next))
                var = next;
        }
        if (var < 0)
            return SatAnswer::Found;
        levelStart_.push_back(int(trail_.size()));
        Assign(phase_[std::size_t(var)] ? Holds(var) : Negated(Holds(var)), {});
    }
}

// Rules out one solution by a clause that at least one open cell differs: with 3 and 1 in two open
// cells, the first is not 3 or the second is not 1. With no open cells the clause is empty and the
// search is exhausted, as that solution was the only one.
void RuleSearch::Block(const Candidates& solution)
{
    if (exhausted_)
        return;
    Backtrack(0);
    std::vector<int> differ;
    for (int cell : open_) {
        const int var = Var(cell, std::countr_zero(solution[std::size_t(cell)]));
        // Outside the candidates it is no solution that the search could find.
        if (var < 0)
            return;
        differ.push_back(Negated(Holds(var)));
    }
    AddClause(differ);
    exhausted_ = exhausted_ || !Propagate();
}

void RuleSearch::ReadSolution(Candidates& solution) const
{
    // Decided cells have no variable and keep their number from settled_; for the open ones, the
    // variable that is set replaces the whole set of options.
    solution = settled_;
    for (int var = 0; var < std::ssize(slot_); ++var)
        if (Set(var))
            solution[std::size_t(CellOf(var))] = Bit(NumberOf(var));
}

}  // namespace qv
