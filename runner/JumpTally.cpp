/*
 * Gathers a counted run's jumps per line, draining the 64-bit recent counters into the full
 * totals.
 */
#include "JumpTally.h"

namespace tessivar {

void JumpTally::Add(std::span<const LineTotal> leapJumps)
{
    for (const LineTotal& taken : leapJumps) {
        jumps_[taken.line] += taken.count;
    }
}

void JumpTally::Finish(LineCounts& counts, std::int64_t end, StepCount executed)
{
    // Drain first, else jumps counted since the last pause are left out.
    MoveRecent(executed);
    counts.AddRun(ops_, jumps_, startPC_, end);
}

void JumpTally::MoveRecent(StepCount executed)
{
    for (std::size_t line = 0; line < recent_.size(); ++line) {
        jumps_[line] += recent_[line];
        recent_[line] = 0;
    }
    movedAt_ = executed;
}

} // namespace tessivar
