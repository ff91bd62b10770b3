// Counting a run's lines again from Set, as step back does, and adding the
// counts of a run on: both must come to what one run counts.
#include "RunRecount.h"

#include "CompiledProgram.h"
#include "TeachingPrograms.h"

#include <gtest/gtest.h>

#include <string>

namespace tessivar::ui::test {
namespace {

Machine SetMachine(const TextLines& program, TextLines registers)
{
    Machine machine;
    machine.Set(registers, program);
    return machine;
}

struct Case {
    const char* name;
    const TextLines& program;
    TextLines registers;
    StepCount firstLines; // where a run stops first
    StepCount moreLines; // and how far it then runs on
};

const Case kCases[] = {
    {"multiplication in a summarised loop", teaching::kClassMultiplication, {"7", "9"}, 20, 100},
    {"division, stopped between two of its passes", teaching::kDivision, {"100", "7"}, 37, 400},
    {"triangular numbers to the end", teaching::kTriangular, {"30"}, 50, 100000},
    {"factorial by repeated multiplication", teaching::kFactorial, {"6"}, 1000, 5000},
    {"a comment line among the steps", {"/ count up", "S(2)", "J(2,1,5)", "/ again", "J(3,3,2)"}, {"9"}, 11, 25},
};

LineCounts CountedRun(Machine& machine, StepCount maxLines)
{
    LineCounts counts(machine.program.size());
    CompiledProgram(machine.program).Run(machine, RunLimits{.maxLines = maxLines, .counts = &counts});
    return counts;
}

TEST(RunRecount, CountsAgainWhatTheRunCounted)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Machine atSet = SetMachine(c.program, c.registers);
        Machine now = atSet;
        const LineCounts counted = CountedRun(now, c.firstLines);
        ASSERT_GT(counted.TotalRuns(), 0);
        EXPECT_EQ(RecountRun(atSet, now), counted);
    }
}

TEST(RunRecount, ARunOnAddsUpToOneRun)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Machine inOne = SetMachine(c.program, c.registers);
        const LineCounts whole = CountedRun(inOne, c.firstLines + c.moreLines);
        Machine inTwo = SetMachine(c.program, c.registers);
        LineCounts added = CountedRun(inTwo, c.firstLines);
        added.Add(CountedRun(inTwo, c.moreLines));
        EXPECT_EQ(added, whole);
    }
}

// Step back waits for a recount: one that takes longer than it may gives
// up, and the counts are let go, rather than hold the window.
TEST(RunRecount, GivesUpPastItsDeadline)
{
    // Rings of copies that no summary covers: the recount goes line by line.
    const Machine atSet = SetMachine(teaching::kThreeRings, teaching::ThreeRingsRegisters("100000"));
    Machine now = atSet;
    const LineCounts counted = CountedRun(now, 1'000'000);
    EXPECT_EQ(RecountRun(atSet, now), counted);
    EXPECT_EQ(RecountRun(atSet, now, std::chrono::milliseconds(0)), std::nullopt);
}

} // namespace
} // namespace tessivar::ui::test
