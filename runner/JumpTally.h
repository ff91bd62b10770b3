#pragma once

#include "CompiledOp.h"
#include "LineCounts.h"
#include "LoopSummary.h"
#include "StepCount.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessivar {

// The jumps a counted run takes, line by line, from which its lines' runs
// follow at its end. The run loop counts in 64 bits, into Recent(); those
// counts move to the full ones at least every 2^63 lines, long before they
// could overflow.
class JumpTally {
public:
    JumpTally(std::span<const compiled::Op> ops, std::size_t startPC)
        : ops_(ops), startPC_(startPC), jumps_(ops.size()), recent_(ops.size())
    {}

    std::uint64_t* Recent() { return recent_.data(); }

    // Called at the run loop's pauses, which come at most 2^62 lines apart,
    // with the lines run so far.
    void Pause(StepCount executed)
    {
        if (executed - movedAt_ >= kMoveEvery) {
            MoveRecent(executed);
        }
    }

    void Add(std::size_t line, StepCount jumps) { jumps_[line] += jumps; }
    void Add(std::span<const LineTotal> leapJumps);

    // Adds the run's counts to `counts`: the run ended at index `end` after `executed` lines.
    void Finish(LineCounts& counts, std::int64_t end, StepCount executed);

private:
    static constexpr StepCount kMoveEvery = StepCount{1} << 63;

    void MoveRecent(StepCount executed);

    std::span<const compiled::Op> ops_;
    std::size_t startPC_;
    std::vector<StepCount> jumps_;
    std::vector<std::uint64_t> recent_; // since movedAt_ lines
    StepCount movedAt_ = 0;
};

} // namespace tessivar
