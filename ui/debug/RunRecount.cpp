#include "RunRecount.h"

#include "CompiledProgram.h"

namespace tessivar::ui {

LineCounts RecountRun(const Machine& atSet, const Machine& now)
{
    const CompiledProgram program(atSet.program);
    LineCounts counts(atSet.program.size());
    Machine machine = atSet;
    // Every line counts at most one step, so a budget of the steps left
    // never runs past `now`; it comes there right after a step.
    while (machine.stepCount < now.stepCount) {
        const RunOutcome outcome
            = program.Run(machine, RunLimits{.maxLines = now.stepCount - machine.stepCount, .counts = &counts});
        if (outcome.stop != RunOutcome::Stop::LineBudget)
            return counts;
    }
    // Then only comment lines may lie between that step and `now`.
    while (machine.pc != now.pc) {
        const RunOutcome outcome = program.Run(machine, RunLimits{.maxLines = 1, .counts = &counts});
        if (outcome.stop != RunOutcome::Stop::LineBudget)
            return counts;
    }
    return counts;
}

} // namespace tessivar::ui
