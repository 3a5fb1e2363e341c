#include "solver/rule_search.h"
#include "solver/shared_reach.h"

namespace qv {

// They halve the search on thinned puzzles: a 31 x 45 from 2,000
// conflicts to 1,030, the same with 5 % of its givens away from 1,390 to
// 480.
void RuleSearch::AddSharedReach()
{
    std::vector<int> clause;
    ForEachSharedReach(
        puzzle_, [&](int cell, int k) { return Var(cell, k) >= 0; }, [](std::size_t) { return false; },
        [&] { return exhausted_; },
        [&](int cell, int k, const std::vector<int>& places) {
            clause.assign(1, Negated(Holds(Var(cell, k))));
            for (int place : places)
                clause.push_back(Holds(Var(place, k)));
            AddClause(clause);
        });
}

}  // namespace qv
