#include "RunRecount.h"

#include "CompiledProgram.h"

#include <atomic>

namespace tessivar::ui {

std::optional<LineCounts> RecountRun(const Machine& atSet, const Machine& now, std::chrono::milliseconds within)
{
    const CompiledProgram program(atSet.program);
    LineCounts counts(atSet.program.size());
    Machine machine = atSet;
    // The run's progress reports look at the clock; past the deadline they
    // cancel it.
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::atomic<bool> late{false};
    const RunProgress progress{.everyLines = std::uint64_t{1} << 16, .report = [&](StepCount) {
                                   if (std::chrono::steady_clock::now() > deadline)
                                       late = true;
                               }};
    // Every line counts at most one step, so a budget of the steps left
    // never runs past `now`; it comes there right after a step.
    while (machine.stepCount < now.stepCount) {
        const RunOutcome outcome = program.Run(machine,
                                               RunLimits{.maxLines = now.stepCount - machine.stepCount,
                                                         .cancel = &late,
                                                         .progress = &progress,
                                                         .counts = &counts});
        if (outcome.stop == RunOutcome::Stop::Cancelled)
            return std::nullopt;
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
