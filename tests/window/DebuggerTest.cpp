// The debugger on its own: a program editor and a machine, no window.
#include "Debugger.h"

#include "CompiledProgram.h"
#include "TeachingPrograms.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace tessivar::ui::test {
namespace {

class DebuggerPart : public ::testing::Test {
protected:
    void SetUp() override
    {
        programEditor.setPlainText(QStringLiteral("T(1,2)\nJ(1,1,4)\nS(3)"));
        TextLines registers{"7", "0", "0"};
        machine.Set(registers, {"T(1,2)", "J(1,1,4)", "S(3)"});
        debugger.RememberProgramAtSet();
    }

    void Step()
    {
        const StepOutcome outcome = machine.ExecuteStep();
        ASSERT_FALSE(outcome.error);
        debugger.RecordStep(outcome.effect);
    }
    void PutCaretOnLine(int line)
    {
        programEditor.setTextCursor(QTextCursor(programEditor.document()->findBlockByNumber(line)));
    }
    // Edits are followed once they are over.
    static void LetEditsSettle() { QCoreApplication::processEvents(); }

    QPlainTextEdit programEditor;
    Machine machine;
    Debugger debugger{programEditor, machine};
};

// Step back says which registers it put back, so that only their lines and
// balls are shown again: one for a line that wrote, none for a jump, every
// register of a loop applied at once.
TEST_F(DebuggerPart, StepBackNamesTheRegistersItRestored)
{
    Step();
    Step();
    // As if a loop had then run four times at once from line 2.
    machine.registers[1] = 3;
    machine.registers[4] = 9;
    machine.pc = 1;
    machine.stepCount += 4;
    debugger.History().RecordLeap(
        LeapUndo{.headPC = 1,
                 .steps = 4,
                 .oldValues = {{.registerNumber = 2, .value = 7}, {.registerNumber = 5, .value = 0}}},
        machine.registers);
    QSignalSpy changed(&debugger, &Debugger::Changed);

    EXPECT_EQ(debugger.StepBack(machine), (std::vector<int>{2, 5}));
    EXPECT_EQ(machine.registers[1], 7);
    EXPECT_EQ(machine.registers[4], 0);
    EXPECT_EQ(machine.stepCount, 2);
    EXPECT_EQ(debugger.StepBack(machine), std::vector<int>{});
    EXPECT_EQ(debugger.StepBack(machine), std::vector<int>{2});
    EXPECT_EQ(machine.registers[1], 0);
    EXPECT_EQ(machine.pc, 0);
    EXPECT_EQ(debugger.StepBack(machine), std::nullopt);
    EXPECT_FALSE(debugger.HasHistory());
    EXPECT_EQ(changed.count(), 3);
}

// The path label's remark appears while the editor no longer holds the
// program that was set, and goes when the text is as it was.
TEST_F(DebuggerPart, TheRemarkFollowsEditsSinceSet)
{
    QSignalSpy remark(&debugger, &Debugger::RemarkChanged);
    programEditor.appendPlainText(QStringLiteral("Z(1)"));
    LetEditsSettle();
    ASSERT_EQ(remark.count(), 1);
    EXPECT_FALSE(remark.takeFirst().at(0).toString().isEmpty());

    programEditor.undo();
    LetEditsSettle();
    ASSERT_EQ(remark.count(), 1);
    EXPECT_TRUE(remark.takeFirst().at(0).toString().isEmpty());
}

// Breakpoints belong to the program: another program takes them away, with
// the history of the one before.
TEST_F(DebuggerPart, AnotherProgramTakesTheBreakpointsAndHistory)
{
    PutCaretOnLine(2);
    debugger.ToggleBreakpointAtCaret();
    PutCaretOnLine(0);
    debugger.ToggleBreakpointAtCaret();
    EXPECT_EQ(debugger.BreakpointLines(), (std::vector<std::int64_t>{0, 2}));
    EXPECT_TRUE(debugger.BreakpointAt(2));
    EXPECT_FALSE(debugger.BreakpointAt(1));
    Step();

    QSignalSpy changed(&debugger, &Debugger::Changed);
    debugger.ProgramReplaced();
    EXPECT_FALSE(debugger.HasBreakpoints());
    EXPECT_FALSE(debugger.HasHistory());
    EXPECT_GE(changed.count(), 1);
}

// The lines' counts after a long run that no summary shortens: step back
// takes its lines away one by one, with no run again from Set.
class DebuggerCounts : public ::testing::Test {
protected:
    void SetUp() override
    {
        TextLines registers = teaching::ThreeRingsRegisters("100000");
        machine.Set(registers, teaching::kThreeRings);
        debugger.RememberProgramAtSet();
    }

    // A run at full speed as the window makes it: its history and counts.
    void RunLines(StepCount lines)
    {
        LineCounts counts(machine.program.size());
        CompiledProgram(machine.program)
            .Run(machine, RunLimits{.maxLines = lines, .history = &debugger.History(), .counts = &counts});
        debugger.AddRunCounts(counts);
    }
    // What one run from Set counts for `lines`.
    LineCounts RunnerCounts(StepCount lines) const
    {
        Machine fresh;
        TextLines registers = teaching::ThreeRingsRegisters("100000");
        fresh.Set(registers, teaching::kThreeRings);
        LineCounts counts(fresh.program.size());
        CompiledProgram(fresh.program).Run(fresh, RunLimits{.maxLines = lines, .counts = &counts});
        return counts;
    }
    // As if a loop had then run twice at once.
    void RecordLoopAppliedAtOnce()
    {
        const std::int64_t before = machine.registers[6];
        machine.registers[6] += 2;
        machine.stepCount += 2;
        debugger.History().RecordLeap(
            LeapUndo{.headPC = machine.pc, .steps = 2, .oldValues = {{.registerNumber = 7, .value = before}}},
            machine.registers);
    }

    QPlainTextEdit programEditor;
    Machine machine;
    Debugger debugger{programEditor, machine};
};

TEST_F(DebuggerCounts, StepBackTakesAwayTheLinesItUndoes)
{
    // No time to count again from Set: the counts must follow without.
    debugger.LetRecountTake(std::chrono::milliseconds(0));
    RunLines(1'000'000);
    ASSERT_EQ(debugger.Counts(), RunnerCounts(1'000'000));
    for (int back = 1; back <= 45; ++back)
        ASSERT_TRUE(debugger.StepBack(machine));
    EXPECT_EQ(debugger.Counts(), RunnerCounts(1'000'000 - 45));
    const StepOutcome outcome = machine.ExecuteStep();
    ASSERT_FALSE(outcome.error);
    debugger.RecordStep(outcome.effect);
    EXPECT_EQ(debugger.Counts(), RunnerCounts(1'000'000 - 44));
}

// Past its deadline the recount lets the counts go: what runs or is undone
// after that adds nothing to counts no longer known, until the next Set.
TEST_F(DebuggerCounts, CountsLetGoStayUnknownUntilSet)
{
    RunLines(1'000'000);
    RecordLoopAppliedAtOnce();
    debugger.LetRecountTake(std::chrono::milliseconds(0));
    ASSERT_TRUE(debugger.StepBack(machine));
    EXPECT_EQ(debugger.Counts(), std::nullopt);

    ASSERT_TRUE(debugger.StepBack(machine));
    const StepOutcome outcome = machine.ExecuteStep();
    ASSERT_FALSE(outcome.error);
    debugger.RecordStep(outcome.effect);
    RunLines(1000);
    EXPECT_EQ(debugger.Counts(), std::nullopt);

    debugger.RememberProgramAtSet();
    EXPECT_EQ(debugger.Counts(), LineCounts(machine.program.size()));
}

} // namespace
} // namespace tessivar::ui::test
