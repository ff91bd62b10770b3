#pragma once

#include "CompiledProgram.h"
#include "Machine.h"
#include "StepCount.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessivar {

// A cost table of a million runs takes seconds; ten times as many are held in memory still.
inline constexpr std::size_t kMostCostRuns = 10'000'000;

// A run's budget unless one is asked for: a hundred million lines take a
// fraction of a second where no loop can be summarised, far more than a
// teaching program needs on small inputs, and a program that never halts
// still ends its run.
inline constexpr StepCount kDefaultCostRunLines = 100'000'000;

// A register whose input a cost table varies over whole numbers, both ends included.
struct VariedRegister {
    int registerNumber = 1; // 1 to 256
    std::int64_t first = 0;
    std::int64_t last = 0;

    std::size_t ValueCount() const { return static_cast<std::size_t>(last - first) + 1; }
    std::int64_t Value(std::size_t index) const { return first + static_cast<std::int64_t>(index); }

    bool operator==(const VariedRegister&) const = default;
};

// How one run of a cost table ended.
struct CostRun {
    enum class End : std::uint8_t { Halted, Budget, Failed };
    StepCount steps = 0; // the step counter at the end, comment lines not counted
    std::int64_t result = 0; // R(1) at the end
    std::int64_t failedLine = 0; // index of the line that could not be carried out
    End end = End::Halted;
};

// What a cost table runs: the machine after Set, with the program and the
// fixed inputs, and one or two varied registers.
struct CostTableRequest {
    const Machine* machine = nullptr;
    std::vector<VariedRegister> varied;
    StepCount maxLines = 0; // per run, comments included
    unsigned jobs = 1; // threads
    // Set from another thread: the runs under way end, and those not yet
    // started are dropped.
    const std::atomic<bool>* cancel = nullptr;
    // Counts the runs done, for another thread to show.
    std::atomic<std::size_t>* runsDone = nullptr;
};

// The step count of a program over every combination of its varied inputs,
// the second varied register's values inner.
class CostTable {
public:
    CostTable(std::vector<VariedRegister> varied, std::vector<CostRun> runs)
        : varied_(std::move(varied)), runs_(std::move(runs))
    {}

    const std::vector<VariedRegister>& Varied() const { return varied_; }
    std::size_t Count(std::size_t axis) const { return axis < varied_.size() ? varied_[axis].ValueCount() : 1; }
    // The run with the first varied register's `first`th value and the second's `second`th.
    const CostRun& At(std::size_t first, std::size_t second = 0) const { return runs_[first * Count(1) + second]; }
    const std::vector<CostRun>& Runs() const { return runs_; }

private:
    std::vector<VariedRegister> varied_;
    std::vector<CostRun> runs_;
};

// The runs of every combination, on `request.jobs` threads, with loops
// summarised; nothing when cancelled.
std::optional<CostTable> RunCostTable(const CostTableRequest& request);

} // namespace tessivar
