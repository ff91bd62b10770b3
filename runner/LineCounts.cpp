/*
 * Keeps each line's run and jump counts, changed one step at a time or worked out all at once from
 * a run's jumps.
 */
#include "LineCounts.h"

#include <numeric>

namespace tessivar {

StepCount LineCounts::TotalRuns() const
{
    return std::accumulate(runs_.begin(), runs_.end(), StepCount{0});
}

void LineCounts::Add(const LineCounts& run)
{
    for (std::size_t line = 0; line < runs_.size(); ++line) {
        runs_[line] += run.runs_[line];
        jumps_[line] += run.jumps_[line];
    }
}

void LineCounts::AddStep(std::size_t line, bool jumpTaken)
{
    ++runs_[line];
    jumps_[line] += jumpTaken ? 1 : 0;
}

void LineCounts::RemoveStep(std::size_t line, bool jumpTaken)
{
    --runs_[line];
    jumps_[line] -= jumpTaken ? 1 : 0;
}

void LineCounts::AddRun(std::span<const compiled::Op> ops, std::span<const StepCount> jumps, std::size_t start,
                        std::int64_t end)
{
    const std::size_t lineCount = runs_.size();
    std::vector<StepCount> arrivals(lineCount + 1);
    for (std::size_t line = 0; line < lineCount; ++line) {
        // A jump to the line past the program ends the run, so it adds no arrival.
        if (jumps[line] != 0 && ops[line].target < lineCount) {
            arrivals[ops[line].target] += jumps[line];
        }
    }
    // The start line is reached once without a jump; the end line is reached but not run, so it
    // loses that arrival.
    ++arrivals[start];
    if (end >= 0 && static_cast<std::size_t>(end) < lineCount) {
        --arrivals[static_cast<std::size_t>(end)];
    }
    StepCount fallen = 0; // from the line before
    for (std::size_t line = 0; line < lineCount; ++line) {
        const StepCount runs = arrivals[line] + fallen;
        runs_[line] += runs;
        jumps_[line] += jumps[line];
        fallen = runs - jumps[line];
    }
}

} // namespace tessivar
