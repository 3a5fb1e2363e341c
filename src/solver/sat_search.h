#pragma once

#include "solver/budget.h"
#include "solver/stepper.h"

#include <memory>
#include <vector>

namespace CaDiCaL {
class Solver;
}

namespace qv {

enum class SatAnswer : std::uint8_t { Found, Exhausted, Stopped };

struct SatScope {
    bool Settled = true;
    // Rooms that are parts of larger rooms, whose numbers need not all appear.
    std::vector<bool> CutRooms;
    // Clauses the rules imply, for a harder proof: where a number's places
    // in a room are all reached from one cell, propagation sees it.
    bool SharedReach = false;
};

// The cells that propagation left open, handed to a SAT solver: one
// variable per cell and candidate, exactly one number per cell, each number
// of a room once, equal numbers in reach never both. Blocking each solution
// found lets the next call find another one or show that there is none.
class SatSearch {
public:
    // Candidates as propagation left them are consistent with every
    // decided cell, so only the open cells need variables; other candidates
    // need them everywhere. Encoding a large board takes a while and stops
    // early when the budget is spent; Find then answers Stopped.
    // A configuration is one of the SAT solver's own; "sat" tunes it for
    // finding a solution rather than proving there is none.
    SatSearch(const Puzzle& puzzle, const Candidates& candidates, const SolveBudget& budget,
              const SatScope& scope = {}, const char* configuration = nullptr);
    ~SatSearch();

    // On Found, `solution` holds one decided candidate per cell.
    SatAnswer Find(Candidates& solution);
    // Every later solution differs from `solution` in some cell.
    void Block(const Candidates& solution);
    // Tries the numbers of `solution` first, so that what is found lies
    // near it.
    void Prefer(const Candidates& solution);
    // The next Find answers Stopped after that many dead ends.
    void LimitConflicts(int conflicts);
    // Each candidate of a cell with at most `maxOptions` supposed in turn:
    // where propagation alone meets a conflict, the candidate goes for
    // good. Found when a supposition happened to solve the board (Find
    // then answers it again), Stopped when the budget ran out.
    SatAnswer ProbeFailed(int maxOptions);
    // From now on, `cell` holds k.
    void Require(int cell, int k);

    // For a search kept from one board to the next of the same rooms,
    // encoded over every candidate (Settled off): a Find that holds for
    // this call only, with every candidate outside `within` assumed away
    // and each of `others` blocked. What the solver learns stays true for
    // the next call; a call the budget stops leaves the search usable.
    SatAnswer FindWithin(const Candidates& within, const std::vector<Candidates>& others, Candidates& solution);
    // False when the budget stopped the encoding, which then misses rules.
    bool Encoded() const { return !stopped_; }
    // Proofs under assumptions, which hold for one call only, so that one
    // solver answers many questions about the same rules and keeps what it
    // learnt between them.
    // The literal of `cell` holding k, negated for not holding it; 0 where
    // the encoding has no such variable.
    int Holds(int cell, int k) const { return Var(cell, k); }
    // Find with the literals assumed; a conflict limit or the budget ends
    // this call alone with Stopped, and later calls start afresh.
    SatAnswer FindAssuming(const std::vector<int>& literals, Candidates& solution);

private:
    static constexpr std::size_t Slots = 16;

    // Variable of `cell` holding k; 0 where it cannot.
    int Var(int cell, int k) const { return var_[std::size_t(cell) * Slots + std::size_t(k)]; }

    void Encode(const std::vector<bool>& cutRooms);
    // The candidates of the cells left out of the search, and the numbers
    // of the model just found in the open ones.
    void ReadSolution(const Candidates& decided, Candidates& solution) const;
    void EncodeSharedReach(const std::vector<bool>& cutRooms);

    void Clause(const std::vector<int>& literals);
    // Not both of two variables.
    void Exclude(int a, int b);

    const Puzzle& puzzle_;
    const Candidates& candidates_;
    const SolveBudget& budget_;
    std::vector<int> var_;
    std::vector<int> open_;   // undecided cells
    int variables_ = 0;
    std::unique_ptr<CaDiCaL::Solver> sat_;
    struct Stopper;
    std::unique_ptr<Stopper> stopper_;
    bool stopped_ = false;
    bool exhausted_ = false;
};

}  // namespace qv
