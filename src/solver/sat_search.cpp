/*
 * Turns the open cells into clauses for CaDiCaL and reads its models back as candidates. The
 * constructor numbers the variables and encodes the rules; all queries then share that one
 * incremental solver, where added clauses stay for good and assumptions last for a single solve. A
 * budget spent while encoding sets stopped_, after which Find, FindWithin and FindAssuming answer
 * Stopped without solving, since rules may be missing. Block sets exhausted_, which Find alone
 * heeds.
 */
#include "solver/sat_search.h"

#include <cadical.hpp>

#include <bit>

namespace qv {

// Polled by the solver while it works: once the budget is spent, solve gives up and returns
// neither 10 nor 20. It holds a reference, so the budget must outlive the search.
struct SatSearch::Stopper : CaDiCaL::Terminator {
    explicit Stopper(const SolveBudget& budget) : budget(budget) {}
    bool terminate() override { return budget.Spent(); }
    const SolveBudget& budget;
};

SatSearch::SatSearch(const Puzzle& puzzle, const Candidates& candidates, const SolveBudget& budget,
                     const SatScope& scope, const char* configuration)
    : puzzle_(puzzle), candidates_(candidates), budget_(budget), var_(candidates.size() * Slots, 0),
      sat_(std::make_unique<CaDiCaL::Solver>()), stopper_(std::make_unique<Stopper>(budget))
{
    // CaDiCaL takes a configuration only before the first clause is added, so this has to come
    // ahead of Encode.
    if (configuration != nullptr)
        sat_->configure(configuration);
    sat_->set("quiet", 1);
    sat_->connect_terminator(stopper_.get());
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
        if (scope.Settled && std::has_single_bit(candidates[cell]))
            continue;
        open_.push_back(cell);
        // Bit k of the mask stands for number k, and each pass clears the lowest bit. Cell 3 with
        // mask 0b10100 fills var_[50] and var_[52]. Counting starts at 1 because 0 ends a clause
        // and marks a missing variable.
        for (std::uint16_t options = candidates[cell]; options != 0; options &= options - 1)
            var_[std::size_t(cell) * Slots + std::size_t(std::countr_zero(options))] = ++variables_;
    }
    Encode(scope.CutRooms);
    if (scope.SharedReach)
        EncodeSharedReach(scope.CutRooms);
}

// Defined here, where the solver and Stopper are complete types, as their unique_ptr members need
// for deletion.
SatSearch::~SatSearch() = default;

void SatSearch::Clause(const std::vector<int>& literals)
{
    for (int literal : literals)
        sat_->add(literal);
    sat_->add(0);
}

void SatSearch::Exclude(int a, int b)
{
    sat_->add(-a);
    sat_->add(-b);
    sat_->add(0);
}

void SatSearch::Encode(const std::vector<bool>& cutRooms)
{
    std::vector<int> some;
    const auto atMostOne = [&] {
        for (std::size_t a = 0; a < some.size(); ++a)
            for (std::size_t b = a + 1; b < some.size(); ++b)
                Exclude(some[a], some[b]);
    };
    // Large boards take long enough here for a deadline to matter.
    const auto spent = [&] { return stopped_ = stopped_ || budget_.Spent(); };
    for (int cell : open_) {
        if (spent())
            return;
        some.clear();
        for (int k = 1; k <= MaxNumber; ++k) {
            const int own = Var(cell, k);
            if (own == 0)
                continue;
            some.push_back(own);
            puzzle_.ForEachInReach(cell, k, [&](int other) {
                // Only the lower cell of a pair writes the clause, so a pair that reaches both
                // ways is not encoded twice.
                if (other > cell && Var(other, k) != 0)
                    Exclude(own, Var(other, k));
            });
        }
        // A cell without candidates yields an empty clause here, which leaves the solver with no
        // solution at all.
        Clause(some);
        atMostOne();
    }
    for (std::size_t room = 0; room < puzzle_.Rooms.size() && !spent(); ++room) {
        // Rooms past the end of cutRooms count as whole. A cut room still allows each number at
        // most once but need not contain it.
        const bool whole = room >= cutRooms.size() || !cutRooms[room];
        for (int k = 1; k <= MaxNumber; ++k) {
            some.clear();
            for (int cell : puzzle_.Rooms[room])
                if (Var(cell, k) != 0)
                    some.push_back(Var(cell, k));
            // A number that a decided cell holds has left the others already.
            if (some.empty())
                continue;
            if (whole)
                Clause(some);
            atMostOne();
        }
    }
}

SatAnswer SatSearch::Find(Candidates& solution)
{
    if (stopped_)
        return SatAnswer::Stopped;
    if (exhausted_)
        return SatAnswer::Exhausted;
    const int answer = sat_->solve();
    if (answer == 20)
        return SatAnswer::Exhausted;
    // A conflict limit ends up here as well as the budget, and stopped_ then holds for every later
    // Find.
    if (answer != 10) {
        stopped_ = true;
        return SatAnswer::Stopped;
    }
    ReadSolution(candidates_, solution);
    return SatAnswer::Found;
}

void SatSearch::Block(const Candidates& solution)
{
    std::vector<int> differ;
    // With 4 and 7 in two open cells, the clause reads "not 4 here or not 7 there". Each number
    // needs a variable, as a 0 would end the clause early.
    for (int cell : open_)
        differ.push_back(-Var(cell, std::countr_zero(solution[cell])));
    // Nothing open means the one solution is the candidates themselves.
    exhausted_ = differ.empty();
    if (!exhausted_)
        Clause(differ);
}

void SatSearch::Prefer(const Candidates& solution)
{
    // Sets only the value tried first; no solution is ruled out.
    for (int cell : open_)
        sat_->phase(Var(cell, std::countr_zero(solution[cell])));
}

void SatSearch::LimitConflicts(int conflicts) { sat_->limit("conflicts", conflicts); }

void SatSearch::Require(int cell, int k)
{
    // The cell needs a variable for k: a 0 here would close an empty clause.
    sat_->add(Var(cell, k));
    sat_->add(0);
}

SatAnswer SatSearch::FindWithin(const Candidates& within, const std::vector<Candidates>& others,
                                Candidates& solution)
{
    if (stopped_)
        return SatAnswer::Stopped;
    std::vector<int> guards;
    std::vector<int> differ;
    for (const Candidates& other : others) {
        differ.clear();
        bool excluded = false;
        for (int cell : open_) {
            const std::uint16_t bit = other[std::size_t(cell)];
            excluded = excluded || (within[std::size_t(cell)] & bit) == 0;
            // A cell decided in `within` cannot differ, so its literal is left out. If all are
            // decided as in `other`, only the guard remains and the answer is Exhausted.
            if (!std::has_single_bit(within[std::size_t(cell)]))
                differ.push_back(-Var(cell, std::countr_zero(bit)));
        }
        // Where the candidates rule it out already, it needs no block.
        if (excluded)
            continue;
        guards.push_back(++variables_);
        // The negated guard switches the block off unless the guard is assumed.
        differ.push_back(-guards.back());
        Clause(differ);
        sat_->assume(guards.back());
    }
    // Decided cells first: what they imply needs no assumption of its own,
    // and every assumption the solver does not find implied costs it a
    // level of decisions.
    for (int cell : open_)
        if (const std::uint16_t options = within[std::size_t(cell)]; std::has_single_bit(options))
            sat_->assume(Var(cell, std::countr_zero(options)));
    for (int cell : open_)
        if (const std::uint16_t options = within[std::size_t(cell)]; !std::has_single_bit(options))
            for (int k = 1; k <= MaxNumber; ++k)
                if (Var(cell, k) != 0 && (options >> k & 1u) == 0)
                    sat_->assume(-Var(cell, k));
    const int answer = sat_->solve();
    // The model has to be read before the guards' clauses go in, since adding a clause invalidates
    // it.
    if (answer == 10)
        ReadSolution(within, solution);
    // Each block served this call only.
    for (int guard : guards)
        Clause({-guard});
    return answer == 10 ? SatAnswer::Found : answer == 20 ? SatAnswer::Exhausted : SatAnswer::Stopped;
}

SatAnswer SatSearch::FindAssuming(const std::vector<int>& literals, Candidates& solution)
{
    if (stopped_)
        return SatAnswer::Stopped;
    // Literals must not be 0, which Holds gives for a missing variable.
    for (int literal : literals)
        sat_->assume(literal);
    const int answer = sat_->solve();
    if (answer == 20)
        return SatAnswer::Exhausted;
    if (answer != 10)
        return SatAnswer::Stopped;
    ReadSolution(candidates_, solution);
    return SatAnswer::Found;
}

void SatSearch::ReadSolution(const Candidates& decided, Candidates& solution) const
{
    // Cells without variables keep their value from `decided`; each open cell is overwritten with
    // its one true number, 5 becoming mask 32.
    solution = decided;
    for (int cell : open_)
        for (int k = 1; k <= MaxNumber; ++k)
            if (Var(cell, k) != 0 && sat_->val(Var(cell, k)) > 0)
                solution[std::size_t(cell)] = std::uint16_t(1u << k);
}

}  // namespace qv
