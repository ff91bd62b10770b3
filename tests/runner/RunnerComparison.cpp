/*
 * Runs one program input two ways, line by line through `Machine::ExecuteStep` and through
 * `CompiledProgram`, and records each run as a `RunSnapshot` that the tests compare. The stepped
 * run serves as the reference. `ExpectSameRun` checks the compiled runner against it with loop
 * acceleration on and off and line counting on and off. `PrintTo` lets gtest print stop kinds by
 * name in failure messages.
 */
#include "RunnerComparison.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tessivar {

// gtest finds this overload by argument-dependent lookup in namespace tessivar; a value outside
// the five listed cases prints nothing.
void PrintTo(RunOutcome::Stop stop, std::ostream* out)
{
    switch (stop) {
    case RunOutcome::Stop::Ended:
        *out << "Ended";
        return;
    case RunOutcome::Stop::LineBudget:
        *out << "LineBudget";
        return;
    case RunOutcome::Stop::Error:
        *out << "Error";
        return;
    case RunOutcome::Stop::StopLine:
        *out << "StopLine";
        return;
    case RunOutcome::Stop::Cancelled:
        *out << "Cancelled";
        return;
    }
}

} // namespace tessivar

namespace tessivar::test {

namespace {

// The panel belongs to the caller's snapshot: it is filled with the input registers and handed to
// `Set` by reference, so later panel updates start from it.
Machine SetMachine(const RunInput& input, TextLines& panel)
{
    Machine machine;
    panel = input.registers;
    const SetOutcome set = machine.Set(panel, input.program);
    // gtest evaluates the streamed message only when the expectation fails, so `set.error` is
    // dereferenced only when it holds a value.
    EXPECT_FALSE(set.error) << "Set failed: " << Text(set.error->message);
    return machine;
}

void TakeState(const Machine& machine, RunSnapshot& snapshot)
{
    snapshot.registers = machine.registers;
    snapshot.pc = machine.pc;
    snapshot.stepCount = machine.stepCount;
}

// With no error the kind and message keep their defaults, so two error-free snapshots compare
// equal on them.
void TakeError(const std::optional<MachineError>& error, RunSnapshot& snapshot)
{
    if (error) {
        snapshot.errorKind = error->kind;
        snapshot.errorMessage = Text(error->message);
    }
}

std::string Describe(const RunInput& input, std::optional<StepCount> maxLines)
{
    std::ostringstream text;
    text << "program:";
    for (const std::string& line : input.program) {
        text << " [" << line << "]";
    }
    text << "\nregisters:";
    for (const std::string& line : input.registers) {
        text << " [" << line << "]";
    }
    text << "\nmax lines: " << (maxLines ? DecimalText(*maxLines) : "none");
    return text.str();
}

// The first line whose counts differ, if any.
void ExpectSameCounts(const LineCounts& actual, const LineCounts& expected)
{
    ASSERT_EQ(actual.LineCount(), expected.LineCount());
    for (std::size_t line = 0; line < expected.LineCount(); ++line) {
        // Only the first differing line is reported, then the helper returns.
        if (actual.Runs(line) != expected.Runs(line) || actual.Jumps(line) != expected.Jumps(line)) {
            ADD_FAILURE() << "line " << line + 1 << ": runs " << DecimalText(actual.Runs(line)) << ", jumps "
                          << DecimalText(actual.Jumps(line)) << "; expected runs " << DecimalText(expected.Runs(line))
                          << ", jumps " << DecimalText(expected.Jumps(line));
            return;
        }
    }
}

} // namespace

void ExpectSameSnapshot(const RunSnapshot& actual, const RunSnapshot& expected)
{
    EXPECT_EQ(actual.stop, expected.stop);
    EXPECT_EQ(actual.executedLines, expected.executedLines);
    EXPECT_EQ(actual.pc, expected.pc);
    EXPECT_EQ(actual.stepCount, expected.stepCount);
    EXPECT_EQ(actual.registers, expected.registers);
    EXPECT_EQ(actual.panel, expected.panel);
    EXPECT_EQ(actual.errorKind, expected.errorKind);
    EXPECT_EQ(actual.errorMessage, expected.errorMessage);
    // `RunCompiled` with `Counting::Off` leaves counts empty, while `RunStepByStep` always fills
    // them, so counts are compared only when both sides have them.
    if (actual.counts && expected.counts) {
        ExpectSameCounts(*actual.counts, *expected.counts);
    }
}

RunSnapshot RunStepByStep(const RunInput& input, std::optional<StepCount> maxLines)
{
    RunSnapshot snapshot;
    Machine machine = SetMachine(input, snapshot.panel);
    LineCounts& counts = snapshot.counts.emplace(machine.program.size());
    for (;;) {
        // The end test comes before the budget test, so a budget equal to the run's length stops
        // as `Ended`, not `LineBudget`. A budget of 0 stops before any line runs.
        if (!machine.CanContinue()) {
            snapshot.stop = RunOutcome::Stop::Ended;
            break;
        }
        // A `nullopt` budget never equals a count, so the loop then runs until the end or an
        // error.
        if (snapshot.executedLines == maxLines) {
            snapshot.stop = RunOutcome::Stop::LineBudget;
            break;
        }
        const StepOutcome step = machine.ExecuteStep();
        // A failing line adds nothing to `executedLines`, the counts or the panel.
        if (step.error) {
            snapshot.stop = RunOutcome::Stop::Error;
            TakeError(step.error, snapshot);
            break;
        }
        ++snapshot.executedLines;
        counts.AddStep(static_cast<std::size_t>(step.effect.executedPC), step.effect.jumpTaken);
        UpdateRegisterPanel(snapshot.panel, step.effect);
    }
    TakeState(machine, snapshot);
    return snapshot;
}

RunSnapshot RunCompiled(const RunInput& input, std::optional<StepCount> maxLines, LoopAcceleration acceleration,
                        Counting counting)
{
    RunSnapshot snapshot;
    Machine machine = SetMachine(input, snapshot.panel);
    if (counting == Counting::On) {
        snapshot.counts.emplace(machine.program.size());
    }
    const RunOutcome run
        = CompiledProgram(machine.program, acceleration)
              .Run(machine, RunLimits{.maxLines = maxLines, .counts = snapshot.counts ? &*snapshot.counts : nullptr});
    // The compiled run updates the panel once, from the outcome and the final registers, where
    // stepping updates it after every line.
    UpdateRegisterPanel(snapshot.panel, run, machine.registers);
    snapshot.stop = run.stop;
    snapshot.executedLines = run.executedLines;
    snapshot.summarisedLines = run.summarisedLines;
    TakeError(run.error, snapshot);
    TakeState(machine, snapshot);
    return snapshot;
}

// The stepped reference is built once and compared against all four combinations of acceleration
// and counting.
void ExpectSameRun(const RunInput& input, std::optional<StepCount> maxLines)
{
    SCOPED_TRACE(Describe(input, maxLines));
    const RunSnapshot expected = RunStepByStep(input, maxLines);
    for (const LoopAcceleration acceleration : {LoopAcceleration::On, LoopAcceleration::Off}) {
        for (const Counting counting : {Counting::Off, Counting::On}) {
            SCOPED_TRACE(acceleration == LoopAcceleration::On ? "accelerated" : "not accelerated");
            SCOPED_TRACE(counting == Counting::On ? "counting lines" : "not counting lines");
            ExpectSameSnapshot(RunCompiled(input, maxLines, acceleration, counting), expected);
        }
    }
}

} // namespace tessivar::test
