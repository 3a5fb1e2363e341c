#pragma once

#include "solver/budget.h"
#include "solver/clause_arena.h"
#include "solver/puzzle.h"
#include "solver/sat_search.h"
#include "solver/stepper.h"
#include "solver/variable_order.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace qv {

// A search with learning over the cells that the deductions left open,
// one variable per cell and candidate, that knows the rules itself: a
// number set in a cell leaves the cell's other numbers, the room's other
// places of it and the cells within its reach, listed once per variable
// in one flat vector instead of a clause for each pair (taking them from
// the board at each step measured slower); "some number in each cell" and
// "each number somewhere in its room" are counters. Clauses are the
// implied ones of shared reach, the learnt ones and those that block each
// solution found, all in one arena.
//
// On thinned 31 x 45 and 50 x 64 puzzles most conflicts (26,400 of 31,800
// over nine of them) come before the first solution. Matching each room's
// cells to its numbers at every step, which finds every set of cells that
// fills a set of numbers, spared only 9 % of the conflicts and took 30 %
// more time; starting the activities from the numbers' size, the cells'
// or the places' counts moved the conflicts by 15 % at most.
class RuleSearch {
public:
    // Candidates as the deductions left them, every decided cell's reach
    // already taken out; the search holds on to all three.
    RuleSearch(const Puzzle& puzzle, const Candidates& settled, const SolveBudget& budget);

    // On Found, `solution` holds one decided candidate per cell. Stopped
    // when the budget is spent; the search stays usable.
    SatAnswer Find(Candidates& solution);
    // Every later solution differs from `solution` in some open cell.
    void Block(const Candidates& solution);

private:
    static constexpr std::size_t Slots = 16;

    // Why a variable holds its value, or what a conflict found all false.
    enum class Why : std::uint8_t {
        Decision,   // or the root
        Clause,     // Of: the clause
        Apart,      // Of: the variable set that the rules keep apart from this one
        Cell,       // Of: the cell, its other numbers out
        Place,      // Of: room * Slots + k, the room's other places of k out
    };
    struct Reason {
        Why Kind = Why::Decision;
        int Of = 0;
    };
    struct Conflict {
        Reason All;     // every literal false
        int With = 0;   // for Apart, the other variable set
    };

    struct Watch {
        int Ref;       // the clause
        int Blocker;   // another of its literals: true, the clause needs no look
    };

    // Literals are 2 var for "holds", 2 var + 1 for "does not hold".
    static int Holds(int var) { return 2 * var; }
    static int Negated(int literal) { return literal ^ 1; }
    static int VarOf(int literal) { return literal >> 1; }

    // Number-major, so that the cells of a row lie side by side.
    int Var(int cell, int k) const { return var_[std::size_t(k) * settled_.size() + std::size_t(cell)]; }
    int CellOf(int var) const { return slot_[std::size_t(var)] / int(Slots); }
    int NumberOf(int var) const { return slot_[std::size_t(var)] % int(Slots); }
    int PlacesOf(int var) const { return puzzle_.Room[std::size_t(CellOf(var))] * int(Slots) + NumberOf(var); }
    // 1 true, -1 false, 0 open.
    int Value(int literal) const { return value_[std::size_t(literal)]; }
    bool Open(int var) const { return value_[std::size_t(Holds(var))] == 0; }
    bool Set(int var) const { return value_[std::size_t(Holds(var))] > 0; }
    int Level() const { return int(levelStart_.size()); }

    void ListApart();
    void CountLeft();
    // Leaves out of `literals` what the root has decided.
    void AddClause(std::vector<int>& literals);
    void AddSharedReach();
    void Watch2(int ref);
    void Assign(int literal, Reason reason)
    {
        const std::size_t var = std::size_t(VarOf(literal));
        value_[std::size_t(literal)] = 1;
        value_[std::size_t(Negated(literal))] = -1;
        level_[var] = Level();
        reason_[var] = reason;
        trail_.push_back(literal);
    }
    // False on a conflict, which conflict_ then holds.
    bool Propagate();
    bool ExcludeFrom(int var);
    bool Left(Reason some);
    bool Watched(int falsified);
    void Backtrack(int level);

    // The literals of a reason or a conflict but `except`'s.
    template <typename F>
    void ForEachLiteral(Reason reason, int except, F f);
    void Analyse();
    bool Redundant(int literal, std::uint32_t levels);
    int DistinctLevels();
    void LearnAndJump();
    void Reduce();

    SatAnswer Search();
    void ReadSolution(Candidates& solution) const;

    const Puzzle& puzzle_;
    const Candidates& settled_;
    const SolveBudget& budget_;

    std::vector<int> var_;    // per number and cell, -1 where it has none
    std::vector<int> slot_;   // per variable, cell * Slots + k
    std::vector<int> open_;   // cells with a variable
    // Per variable, the variables that the rules keep from holding with it.
    std::vector<int> apart_;
    std::vector<int> apartStart_;

    std::vector<std::int8_t> value_;   // per literal
    std::vector<int> level_;
    std::vector<Reason> reason_;
    std::vector<bool> phase_;          // last value, tried first again
    std::vector<int> trail_;
    std::vector<int> levelStart_;      // trail index of each decision
    std::size_t head_ = 0;             // next trail literal to propagate
    Conflict conflict_;
    // Per open cell its numbers not out, per room and number its places
    // not out, as far as propagation has gone, Holding more while one of
    // them is set; a room's number that a decided cell holds counts as
    // never short.
    static constexpr int Holding = 1 << 20;
    std::vector<int> cellLeft_;
    std::vector<int> placesLeft_;

    ClauseArena arena_;
    std::vector<int> problem_;   // the implied clauses and the blocks
    std::vector<int> learnt_;
    std::vector<std::vector<Watch>> watches_;   // per literal
    VariableOrder order_;

    // Scratch of the conflict analysis.
    std::vector<std::uint8_t> seen_;
    std::vector<int> learning_;
    std::vector<int> stack_;
    std::vector<int> cleared_;
    std::vector<int> levelStamp_;
    int stamp_ = 0;

    long long conflicts_ = 0;
    long long decisions_ = 0;
    int restartIndex_ = 0;
    long long nextRestart_ = 0;
    std::size_t learntLimit_ = 0;
    bool exhausted_ = false;
};

template <typename F>
void RuleSearch::ForEachLiteral(Reason reason, int except, F f)
{
    switch (reason.Kind) {
    case Why::Decision: return;
    case Why::Clause:
        for (int literal : arena_.View(reason.Of))
            if (VarOf(literal) != except)
                f(literal);
        return;
    case Why::Apart: f(Negated(Holds(reason.Of))); return;
    case Why::Cell:
        for (std::uint16_t left = settled_[std::size_t(reason.Of)]; left != 0; left &= left - 1)
            if (const int var = Var(reason.Of, std::countr_zero(left)); var != except)
                f(Holds(var));
        return;
    case Why::Place: {
        const int k = reason.Of % int(Slots);
        for (int cell : puzzle_.Rooms[std::size_t(reason.Of) / Slots])
            if (const int var = Var(cell, k); var >= 0 && var != except)
                f(Holds(var));
        return;
    }
    }
}

}  // namespace qv
