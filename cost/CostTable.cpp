/*
 * Runs the program once per combination of varied inputs on several threads. Each worker copies
 * the request's machine and takes whole rows from the shared atomic counter nextRow_. Each row
 * thus goes to a single worker, which writes only that row's slots of runs_. Run waits for all
 * workers before building the table.
 */
#include "CostTable.h"

#include <algorithm>
#include <thread>

namespace tessivar {

namespace {

// Runs one row of the table (every value of the second varied register) at a time.
class TableRunner {
public:
    explicit TableRunner(const CostTableRequest& request)
        : request_(request),
          program_(request.machine->program, LoopAcceleration::On),
          rowLength_(request.varied.size() > 1 ? request.varied[1].ValueCount() : 1),
          runs_(request.varied[0].ValueCount() * rowLength_)
    {}

    std::optional<CostTable> Run()
    {
        {
            // The jthreads join on leaving this scope, so every worker has stopped before runs_ is
            // read or moved.
            std::vector<std::jthread> workers;
            // hardware_concurrency may report 0, hence the max with 1: jobs 0 becomes 1, and 64
            // jobs with 8 reported threads become 8.
            const unsigned workerCount
                = std::clamp(request_.jobs, 1U, std::max(std::thread::hardware_concurrency(), 1U));
            for (unsigned worker = 0; worker < workerCount; ++worker) {
                workers.emplace_back([this] { Work(); });
            }
        }
        if (Cancelled()) {
            return std::nullopt;
        }
        return CostTable(request_.varied, std::move(runs_));
    }

private:
    bool Cancelled() const { return request_.cancel != nullptr && request_.cancel->load(std::memory_order_relaxed); }

    void Work()
    {
        Machine machine = *request_.machine;
        const std::size_t rowCount = request_.varied[0].ValueCount();
        for (std::size_t row = nextRow_++; row < rowCount && !Cancelled(); row = nextRow_++) {
            for (std::size_t column = 0; column < rowLength_ && !Cancelled(); ++column) {
                // Row-major, as CostTable::At reads it: with 5 values of the second register, run
                // (2, 3) lands at 13.
                runs_[row * rowLength_ + column] = RunOne(machine, row, column);
            }
            if (request_.runsDone != nullptr) {
                *request_.runsDone += rowLength_;
            }
        }
    }

    CostRun RunOne(Machine& machine, std::size_t row, std::size_t column) const
    {
        // The machine is reused across this worker's runs, so each run restarts from the request's
        // registers, pc 0 and no steps.
        machine.registers = request_.machine->registers;
        machine.pc = 0;
        machine.stepCount = 0;
        const std::size_t indexes[] = {row, column};
        for (std::size_t axis = 0; axis < request_.varied.size(); ++axis) {
            const VariedRegister& varied = request_.varied[axis];
            // Register numbers start at 1, the registers vector at index 0.
            machine.registers[static_cast<std::size_t>(varied.registerNumber - 1)] = varied.Value(indexes[axis]);
        }
        // A long run ends within a millisecond of a cancel, whatever its budget.
        const RunOutcome run = program_.Run(machine, {.maxLines = request_.maxLines, .cancel = request_.cancel});
        CostRun cost{.steps = machine.stepCount, .result = machine.registers[0]};
        if (run.stop == RunOutcome::Stop::Error) {
            cost.end = CostRun::End::Failed;
            cost.failedLine = machine.pc;
        } else if (run.stop != RunOutcome::Stop::Ended) {
            cost.end = CostRun::End::Budget;
        }
        return cost;
    }

    const CostTableRequest& request_;
    const CompiledProgram program_;
    const std::size_t rowLength_;
    std::vector<CostRun> runs_;
    std::atomic<std::size_t> nextRow_ = 0;
};

} // namespace

std::optional<CostTable> RunCostTable(const CostTableRequest& request)
{
    return TableRunner(request).Run();
}

} // namespace tessivar
