/*
 * Holds the wording and exit status of each verdict in one table.
 */
#include "tool/verdict_text.h"

#include "tool/tool.h"

#include <array>

namespace qv {

namespace {

// In the order of Verdict.
constexpr std::array<VerdictWords, 4> Words{{
    {"no solution", "none", ExitNoSolution},
    {"exactly one solution", "unique", ExitOk},
    {"more than one solution", "several", ExitSeveralSolutions},
    {"unknown", "unknown", ExitUnknown},
}};

}  // namespace

// The verdict's value is the row number, and at() throws for one beyond the table.
const VerdictWords& WordsOf(Verdict verdict) { return Words.at(std::size_t(verdict)); }

}  // namespace qv
