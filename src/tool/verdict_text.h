#pragma once

#include "solver/solver.h"

namespace qv {

// The verdict as a line for people says it: "no solution", "exactly one
// solution", "more than one solution" or "unknown".
const char* VerdictText(Verdict verdict);

// The tool's exit status for a verdict: 0 for one solution, 3 none, 4 more
// than one, 5 unknown.
int StatusOf(Verdict verdict);

}  // namespace qv
