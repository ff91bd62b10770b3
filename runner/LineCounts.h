#pragma once

#include "CompiledOp.h"
#include "StepCount.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessivar {

// How many times each line of a program ran, and for a J line how many of
// those times its jump was taken: exact, past 2^64 too, like the step count.
// Comment lines count their runs as well, though the step count leaves them out.
class LineCounts {
public:
    LineCounts() = default;
    explicit LineCounts(std::size_t lineCount) : runs_(lineCount), jumps_(lineCount) {}

    std::size_t LineCount() const { return runs_.size(); }
    StepCount Runs(std::size_t line) const { return runs_[line]; }
    StepCount Jumps(std::size_t line) const { return jumps_[line]; }
    // All lines' runs together: the lines executed, comments included.
    StepCount TotalRuns() const;

    // The counts of a run on from where these end; of the same program.
    void Add(const LineCounts& run);

    // One line carried out by a step of the machine, and that step undone.
    void AddStep(std::size_t line, bool jumpTaken);
    void RemoveStep(std::size_t line, bool jumpTaken);

    // Adds the counts of a run over the lines `ops` (the last of them one past
    // the program) from line index `start` to index `end`, which it did not
    // run, given the jumps it took from each line. A run comes to a line by
    // falling through from the line before or by a jump to it, and runs every
    // line it comes to but the last: so the jumps alone fix every line's runs.
    void AddRun(std::span<const compiled::Op> ops, std::span<const StepCount> jumps, std::size_t start,
                std::int64_t end);

    bool operator==(const LineCounts&) const = default;

private:
    std::vector<StepCount> runs_;
    std::vector<StepCount> jumps_;
};

} // namespace tessivar
