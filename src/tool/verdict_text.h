#pragma once

#include "solver/solver.h"

namespace qv {

// The verdict as a line for people says it: "no solution", "exactly one
// solution", "more than one solution" or "unknown".
const char* VerdictText(Verdict verdict);

}  // namespace qv
