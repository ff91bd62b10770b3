// A cost table holds, for every combination of its varied inputs, what a run
// of the program on its own gives, on any number of threads.

#include "CostTable.h"
#include "TeachingPrograms.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace tessivar::test {
namespace {

// Loads the program with the given register texts. A load error is recorded as a test failure, but
// the machine is still returned and used.
Machine SetMachine(const TextLines& program, TextLines registers)
{
    Machine machine;
    EXPECT_FALSE(machine.Set(registers, program).error);
    return machine;
}

// The run the table should hold for the inputs `registers`.
CostRun RunAlone(const TextLines& program, const TextLines& registers, StepCount maxLines)
{
    Machine machine = SetMachine(program, registers);
    const RunOutcome run = CompiledProgram(machine.program).Run(machine, {.maxLines = maxLines});
    // Steps and result are read from the machine however the run stopped. End is set only for an
    // error (Failed, with the line the machine stood on) or for a stop other than Ended (Budget);
    // otherwise it keeps CostRun's default.
    CostRun expected{.steps = machine.stepCount, .result = machine.registers[0]};
    if (run.stop == RunOutcome::Stop::Error) {
        expected.end = CostRun::End::Failed;
        expected.failedLine = machine.pc;
    } else if (run.stop != RunOutcome::Stop::Ended) {
        expected.end = CostRun::End::Budget;
    }
    return expected;
}

struct TableCase {
    std::string name;
    TextLines program;
    TextLines fixed; // R(1), R(2), ... before the varied ones are put in
    // One run is made for each combination of the varied registers' values; fixed registers keep
    // their texts unless a varied one overwrites them.
    std::vector<VariedRegister> varied;
};

// R(1) × R(2), predecessor of R(1) that never ends for 0, a step that fails
// unless R(1) = R(2), and a varied register beyond the fixed ones.
const TableCase kTables[] = {
    {"multiplication",
     {"Z(3)", "Z(4)", "J(4,2,11)", "Z(5)", "J(5,1,9)", "S(3)", "S(5)", "J(1,1,5)", "S(4)", "J(1,1,3)", "T(3,1)"},
     {},
     {{1, 0, 9}, {2, 0, 7}}},
    {"never ends for 0", {"S(3)", "J(1,3,6)", "S(2)", "S(3)", "J(1,1,2)", "T(2,1)"}, {}, {{1, -2, 12}}},
    {"fails unless equal", {"J(1,2,3)", "S(300)"}, {"0", "2"}, {{1, 0, 4}}},
    {"varies R(5) after fixed R(1)", {"J(5,1,4)", "S(5)", "J(1,1,1)"}, {"6"}, {{5, -3, 6}, {1, 4, 8}}},
};

// For each case and each thread count, every cell of the table is compared with a fresh run of the
// program alone on the same inputs.
TEST(CostTable, HoldsWhatEachRunGivesOnItsOwnOnAnyNumberOfThreads)
{
    constexpr StepCount kBudget = 500;
    for (const TableCase& test : kTables) {
        SCOPED_TRACE(test.name);
        const Machine machine = SetMachine(test.program, test.fixed);
        // Using 1, 2 and 5 jobs checks that the results do not depend on how the runs are split
        // among threads.
        for (const unsigned jobs : {1U, 2U, 5U}) {
            std::atomic<std::size_t> done = 0;
            const std::optional<CostTable> table = RunCostTable(
                {.machine = &machine, .varied = test.varied, .maxLines = kBudget, .jobs = jobs, .runsDone = &done});
            ASSERT_TRUE(table);
            // runsDone counts finished runs; once the table is returned, that count must equal the
            // number of runs it holds.
            EXPECT_EQ(done, table->Runs().size());
            for (std::size_t first = 0; first < table->Count(0); ++first) {
                for (std::size_t second = 0; second < table->Count(1); ++second) {
                    TextLines registers = test.fixed;
                    // Pads to eight registers with "0" so the varied R(5) can be written and
                    // registers[4] traced. For example, the fixed {"6"} becomes "6" followed by
                    // seven zeros.
                    registers.resize(std::max<std::size_t>(registers.size(), 8), "0");
                    for (std::size_t axis = 0; axis < test.varied.size(); ++axis) {
                        const VariedRegister& varied = test.varied[axis];
                        // Register numbers start at 1, so R(5) is index 4. The first varied
                        // register takes its value from `first` and the second from `second`.
                        registers[static_cast<std::size_t>(varied.registerNumber - 1)]
                            = std::to_string(varied.Value(axis == 0 ? first : second));
                    }
                    const CostRun expected = RunAlone(test.program, registers, kBudget);
                    const CostRun& actual = table->At(first, second);
                    SCOPED_TRACE("inputs " + registers[0] + " " + registers[1] + " " + registers[4]);
                    EXPECT_EQ(actual.steps, expected.steps);
                    EXPECT_EQ(actual.result, expected.result);
                    EXPECT_EQ(actual.end, expected.end);
                    EXPECT_EQ(actual.failedLine, expected.failedLine);
                }
            }
        }
    }
}

TEST(CostTable, IsNothingOnceCancelled)
{
    const Machine machine = SetMachine({"J(1,1,1)"}, {});
    // The flag is already set before the call, so the endless J(1,1,1) loop over 1000 inputs must
    // still give no table.
    const std::atomic<bool> cancel = true;
    EXPECT_FALSE(
        RunCostTable({.machine = &machine, .varied = {{1, 0, 1000}}, .maxLines = 1000, .jobs = 2, .cancel = &cancel}));
}

// A cancel from another thread ends even runs that no summary shortens and
// whose budget would take hours.
TEST(CostTable, IsNothingWhenCancelledDuringLongRuns)
{
    const Machine machine = SetMachine(teaching::kThreeRings, teaching::ThreeRingsRegisters("1000000000000"));
    std::atomic<bool> cancel = false;
    // The outer optional shows that the thread stored a result at all; the inner one is the table,
    // which must be empty after the cancel.
    std::optional<std::optional<CostTable>> table;
    std::thread computing([&] {
        // With a 2^40-line budget, each run lasts far longer than the test waits, so only the
        // cancel can end it.
        table = RunCostTable({.machine = &machine,
                              .varied = {{1, 1, 4}, {2, 1, 4}},
                              .maxLines = StepCount{1} << 40,
                              .jobs = 2,
                              .cancel = &cancel});
    });
    // Waits 100 ms so the cancel arrives while runs are under way, not before they start.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto cancelled = std::chrono::steady_clock::now();
    cancel = true;
    computing.join();
    // The join must come back within 5 s, measured from just before the flag is set.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(5));
    ASSERT_TRUE(table.has_value());
    EXPECT_FALSE(*table);
}

} // namespace
} // namespace tessivar::test
