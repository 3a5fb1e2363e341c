#pragma once

#include "solver/solver.h"

namespace qv {

// What the tool says of a verdict.
struct VerdictWords {
    const char* Text;    // for people: "no solution", "exactly one solution", "more than one solution", "unknown"
    const char* Field;   // a tab-separated field: "none", "unique", "several", "unknown"
    int Status;          // the exit status: 3, 0, 4, 5
};

const VerdictWords& WordsOf(Verdict verdict);

}  // namespace qv
