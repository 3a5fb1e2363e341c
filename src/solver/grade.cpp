/*
 * Grades a puzzle by running the stepper from its givens until nothing more can be deduced and
 * reading which techniques it counted; a path that leaves a cell undecided grades as Expert.
 */
#include "solver/grade.h"

#include "solver/stepper.h"

namespace qv {

Assessment Assess(const Puzzle& puzzle, const SolveBudget& budget)
{
    Stepper stepper(puzzle);
    stepper.SetBudget(budget);
    Assessment assessment;
    assessment.Finished = stepper.Start() && stepper.Run() == StepOutcome::Stuck && stepper.Solved();
    assessment.Counts = stepper.StepCounts();
    // A later entry overwrites an earlier one, so Hardest ends as the last technique in list order
    // with a step counted.
    for (const TechniqueInfo& info : Techniques())
        if (assessment.Counts[std::size_t(info.Id)] > 0)
            assessment.Hardest = info.Id;
    assessment.Level = assessment.Finished ? InfoOf(assessment.Hardest).Level : Grade::Expert;
    return assessment;
}

Grade GradeOf(const Puzzle& puzzle) { return Assess(puzzle).Level; }

bool FinishesWithin(const Puzzle& puzzle, Grade level)
{
    if (level == Grade::Expert)
        return true;
    Stepper stepper(puzzle, HardestOf(level));
    return stepper.Start() && stepper.Run() == StepOutcome::Stuck && stepper.Solved();
}

}  // namespace qv
