#include "solver/rule_search.h"

#include <algorithm>

namespace qv {

namespace {

// Learnt clauses of this many decision levels or fewer are always kept.
constexpr int GlueLevels = 2;
// The learnt clauses allowed grow by this share at each reduction.
constexpr std::size_t GrowthPercent = 10;

}  // namespace

// First unique implication point: learning_ ends up with the asserting
// literal first and the literal of the level to jump to second.
void RuleSearch::Analyse()
{
    learning_.assign(1, 0);
    int pending = 0;
    const auto take = [&](int literal) {
        const int var = VarOf(literal);
        if (seen_[std::size_t(var)] != 0 || level_[std::size_t(var)] == 0)
            return;
        seen_[std::size_t(var)] = 1;
        order_.Bump(var);
        if (level_[std::size_t(var)] >= Level())
            ++pending;
        else
            learning_.push_back(literal);
    };
    ForEachLiteral(conflict_.All, -1, take);
    if (conflict_.All.Kind == Why::Apart)
        take(Negated(Holds(conflict_.With)));
    std::size_t index = trail_.size();
    int uip = 0;
    for (;;) {
        do
            --index;
        while (seen_[std::size_t(VarOf(trail_[index]))] == 0);
        uip = trail_[index];
        seen_[std::size_t(VarOf(uip))] = 0;
        if (--pending == 0)
            break;
        ForEachLiteral(reason_[std::size_t(VarOf(uip))], VarOf(uip), take);
    }
    learning_.front() = Negated(uip);

    std::uint32_t levels = 0;
    for (std::size_t i = 1; i < learning_.size(); ++i)
        levels |= 1u << (level_[std::size_t(VarOf(learning_[i]))] & 31);
    cleared_.assign(learning_.begin() + 1, learning_.end());
    const auto kept = std::remove_if(learning_.begin() + 1, learning_.end(), [&](int literal) {
        return reason_[std::size_t(VarOf(literal))].Kind != Why::Decision && Redundant(literal, levels);
    });
    learning_.erase(kept, learning_.end());
    for (int literal : cleared_)
        seen_[std::size_t(VarOf(literal))] = 0;

    if (learning_.size() > 1) {
        const auto deepest = std::max_element(learning_.begin() + 1, learning_.end(), [&](int a, int b) {
            return level_[std::size_t(VarOf(a))] < level_[std::size_t(VarOf(b))];
        });
        std::iter_swap(learning_.begin() + 1, deepest);
    }
}

// Whether the reasons of `literal` lead back to literals of the clause
// alone, so that it adds nothing.
bool RuleSearch::Redundant(int literal, std::uint32_t levels)
{
    stack_.assign(1, literal);
    const std::size_t top = cleared_.size();
    bool redundant = true;
    while (!stack_.empty() && redundant) {
        const int var = VarOf(stack_.back());
        stack_.pop_back();
        ForEachLiteral(reason_[std::size_t(var)], var, [&](int reason) {
            const int other = VarOf(reason);
            if (!redundant || seen_[std::size_t(other)] != 0 || level_[std::size_t(other)] == 0)
                return;
            const bool levelInClause = (levels >> (level_[std::size_t(other)] & 31) & 1u) != 0;
            if (reason_[std::size_t(other)].Kind != Why::Decision && levelInClause) {
                seen_[std::size_t(other)] = 1;
                stack_.push_back(reason);
                cleared_.push_back(reason);
            } else {
                redundant = false;
            }
        });
    }
    if (!redundant) {
        for (std::size_t i = top; i < cleared_.size(); ++i)
            seen_[std::size_t(VarOf(cleared_[i]))] = 0;
        cleared_.resize(top);
    }
    return redundant;
}

int RuleSearch::DistinctLevels()
{
    ++stamp_;
    int count = 0;
    for (int literal : learning_) {
        int& stamp = levelStamp_[std::size_t(level_[std::size_t(VarOf(literal))])];
        if (stamp != stamp_) {
            stamp = stamp_;
            ++count;
        }
    }
    return count;
}

void RuleSearch::LearnAndJump()
{
    const int levels = DistinctLevels();
    Backtrack(learning_.size() > 1 ? level_[std::size_t(VarOf(learning_[1]))] : 0);
    if (learning_.size() == 1) {
        Assign(learning_.front(), {});
        return;
    }
    learnt_.push_back(arena_.Add(learning_, true, levels));
    Watch2(learnt_.back());
    Assign(learning_.front(), {Why::Clause, learnt_.back()});
}

// At the root, where no clause is the reason of anything that analysis
// reads: the half of the learnt clauses with the most levels goes, glue
// clauses excepted, and the rest are copied together.
void RuleSearch::Reduce()
{
    std::ranges::stable_sort(learnt_, [&](int a, int b) { return arena_.Levels(a) < arena_.Levels(b); });
    const std::size_t half = learnt_.size() / 2;
    std::vector<int> kept = problem_;
    for (std::size_t i = 0; i < learnt_.size(); ++i)
        if (i < half || arena_.Levels(learnt_[i]) <= GlueLevels)
            kept.push_back(learnt_[i]);
    arena_.Keep(kept);
    problem_.assign(kept.begin(), kept.begin() + std::ptrdiff_t(problem_.size()));
    learnt_.assign(kept.begin() + std::ptrdiff_t(problem_.size()), kept.end());
    std::ranges::fill(reason_, Reason{});
    for (std::vector<Watch>& watches : watches_)
        watches.clear();
    for (int ref : kept)
        Watch2(ref);
    learntLimit_ += learntLimit_ * GrowthPercent / 100;
}

}  // namespace qv
