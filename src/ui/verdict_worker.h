#pragma once

#include "solver/generator.h"
#include "solver/grade.h"
#include "solver/proposal.h"
#include "solver/puzzle.h"
#include "solver/solver.h"
#include "solver/verdict_session.h"
#include "ui/latest_worker.h"

#include <optional>
#include <string>

namespace qv {

// What the verdict job found; a puzzle with one solution is reported again
// once it is graded, one with several once a given to add is weighed.
struct ComposingVerdict {
    SolveResult Result;
    std::optional<Grade> Level;
    std::optional<Technique> Hardest;   // below expert, the hardest deduction the solving needs
    // With several solutions, the given that rules out the most, once weighed.
    std::optional<ProposedGiven> Proposal;
};

using VerdictWorker = LatestWorker<Puzzle, ComposingVerdict>;

// Solves a snapshot of the board being composed, then grades it; the
// session keeps what one stroke's verdict found for the next.
void WorkOutVerdict(VerdictSession& session, const Puzzle& puzzle, const SolveBudget& budget,
                    const VerdictWorker::Post& post);

// The worker's job, with a session of its own: the worker runs one job at a
// time, so the session needs no lock.
VerdictWorker::Job VerdictJob();

struct PuzzleOrder {
    GeneratorOptions Options;
    Grade Level = Grade::Easy;
};

// A generated puzzle, or why there is none; neither when cancelled.
struct MadePuzzle {
    std::optional<Puzzle> Made;
    std::string Error;
};

using GeneratorWorker = LatestWorker<PuzzleOrder, MadePuzzle>;

void MakePuzzle(const PuzzleOrder& order, const SolveBudget& budget, const GeneratorWorker::Post& post);

}  // namespace qv
