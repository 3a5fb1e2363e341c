#pragma once

#include "solver/budget.h"
#include "solver/clause_arena.h"
#include "solver/puzzle.h"
#include "solver/sat_search.h"
#include "solver/stepper.h"
#include "solver/variable_order.h"

#include <cstdint>
#include <vector>

namespace qv {

// A search with learning over the cells that the deductions left open,
// one variable per cell and candidate, that knows the rules itself: a
// number set in a cell leaves the cell's other numbers, the room's other
// places of it and the cells within its reach, straight from the board,
// so none of those pairs is stored. Only "some number in each cell" and
// "each number somewhere in its room" are clauses, beside the learnt ones
// and those that block each solution found.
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
    // Each candidate of a cell with at most `maxOptions` supposed in turn:
    // where that alone meets a conflict, the candidate goes for good.
    // False when the budget ran out first.
    bool ProbeFailed(int maxOptions);

private:
    static constexpr std::size_t Slots = 16;
    static constexpr int NoReason = -1;
    static constexpr int NoConflict = -1;
    // A conflict between two numbers that the rules keep apart, both set.
    static constexpr int PairConflict = -2;

    struct Watch {
        int Ref;       // the clause
        int Blocker;   // another of its literals: true, the clause needs no look
    };

    // Literals are 2 var for "holds", 2 var + 1 for "does not hold".
    static int Holds(int var) { return 2 * var; }
    static int Negated(int literal) { return literal ^ 1; }
    static int VarOf(int literal) { return literal >> 1; }
    // The reason of a number taken out because `var` was set.
    static int ExcludedBy(int var) { return -2 - var; }

    int Var(int cell, int k) const { return var_[std::size_t(cell) * Slots + std::size_t(k)]; }
    // 1 true, -1 false, 0 open.
    int Value(int literal) const { return value_[std::size_t(literal)]; }
    bool Open(int var) const { return value_[std::size_t(Holds(var))] == 0; }
    bool Set(int var) const { return value_[std::size_t(Holds(var))] > 0; }
    int Level() const { return int(levelStart_.size()); }

    void AddClause(std::vector<int> literals);
    void AddSharedReach();
    void Watch2(int ref);
    void Assign(int literal, int reason);
    int Propagate();
    bool ExcludeFrom(int var);
    void ListApart();
    void Backtrack(int level);

    // Conflict analysis, in rule_search_learning.cpp.
    template <typename F>
    void ForEachReasonLiteral(int var, F f);
    void Analyse(int conflict);
    bool Redundant(int literal, std::uint32_t levels);
    int DistinctLevels();
    void LearnAndJump();
    void Reduce();

    SatAnswer Search();
    void ReadSolution(Candidates& solution) const;

    const Puzzle& puzzle_;
    const Candidates& settled_;
    const SolveBudget& budget_;

    std::vector<int> var_;    // per cell and number, -1 where it has none
    std::vector<int> slot_;   // per variable, cell * Slots + k
    std::vector<int> open_;   // cells with a variable
    // Per variable, the variables that the rules keep from holding with it.
    std::vector<int> apart_;
    std::vector<int> apartStart_;

    std::vector<std::int8_t> value_;   // per literal
    std::vector<int> level_;
    std::vector<int> reason_;          // a clause, ExcludedBy, or NoReason
    std::vector<bool> phase_;          // last value, tried first again
    std::vector<int> trail_;
    std::vector<int> levelStart_;      // trail index of each decision
    std::size_t head_ = 0;             // next trail literal to propagate
    std::vector<int> pair_;            // the two variables of a PairConflict

    ClauseArena arena_;
    std::vector<int> problem_;   // clauses of the rules and the blocks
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

}  // namespace qv
