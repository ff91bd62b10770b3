// The program editor's margin counts each line's runs since Set, as the runner
// counts them, after every kind of run and step back.
#include "ProgramForm.h"

#include "CompiledProgram.h"
#include "ProgramEditor.h"

#include <QAction>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>

#include <optional>
#include <vector>

namespace tessivar::ui::test {
namespace {

// R(3) = R(1) × R(2): an inner loop the runner summarises inside an outer
// loop it runs line by line; a comment line that runs as well.
const char* const kMultiplication = "/ R3 = R1 * R2\n"
                                    "J(4,2,10)\n"
                                    "Z(5)\n"
                                    "J(5,1,8)\n"
                                    "S(3)\n"
                                    "S(5)\n"
                                    "J(1,1,4)\n"
                                    "S(4)\n"
                                    "J(1,1,2)";
const char* const kFactors = "25\n3";

TextLines Lines(const char* text)
{
    TextLines lines;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

// The runner's counts of a run from Set.
std::vector<StepCount> RunnerRuns(const char* program, std::optional<StepCount> maxLines,
                                  std::vector<std::int64_t> stopLines = {})
{
    Machine machine;
    TextLines registers = Lines(kFactors);
    machine.Set(registers, Lines(program));
    LineCounts counts(machine.program.size());
    CompiledProgram(machine.program)
        .Run(machine, RunLimits{.maxLines = maxLines, .stopLines = std::move(stopLines), .counts = &counts});
    std::vector<StepCount> runs(counts.LineCount());
    for (std::size_t line = 0; line < runs.size(); ++line)
        runs[line] = counts.Runs(line);
    return runs;
}

class LineRuns : public ProgramForm {
protected:
    const std::vector<StepCount>& Shown() const { return static_cast<ProgramEditor*>(form.programEditor)->LineRuns(); }
    bool RunEnds()
    {
        return QTest::qWaitFor([&] { return form.stepButton->isEnabled() && form.setButton->isEnabled(); }, 20000);
    }
    void Step(int times)
    {
        for (int step = 0; step < times; ++step)
            form.stepAction->trigger();
    }
    bool StepBack(int times)
    {
        for (int step = 0; step < times; ++step) {
            if (!QTest::qWaitFor([&] { return form.stepBackAction->isEnabled(); }, 5000))
                return false;
            form.stepBackAction->trigger();
        }
        return true;
    }
};

// Stepped lines count one by one, and step back takes exactly its lines
// away, the comment line's run too.
TEST_F(LineRuns, SteppedRunsAndStepBackCountAsTheRunner)
{
    SetProgram(kFactors, kMultiplication);
    EXPECT_EQ(Shown(), RunnerRuns(kMultiplication, 0));
    Step(40);
    EXPECT_EQ(Shown(), RunnerRuns(kMultiplication, 40));
    ASSERT_TRUE(StepBack(7));
    EXPECT_EQ(Shown(), RunnerRuns(kMultiplication, 33));
    ASSERT_TRUE(StepBack(33));
    EXPECT_EQ(Shown(), RunnerRuns(kMultiplication, 0));
}

// A run at full speed, to the end or to a breakpoint, adds the counts of the
// loops it summarised; stepping back over a summarised loop and running on
// comes to the same counts again.
TEST_F(LineRuns, FullSpeedRunsCountAsTheRunner)
{
    struct Case {
        const char* name;
        std::vector<int> breakpoints;
    };
    const Case cases[] = {
        {"to the end", {}},
        {"to a breakpoint reached by a jump", {7}},
        {"to a breakpoint inside the summarised loop", {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.clearBreakpointsAction->trigger();
        SetProgram(kFactors, kMultiplication);
        for (const int line : c.breakpoints)
            ToggleBreakpointOnLine(line);
        const std::vector<std::int64_t> stopLines(c.breakpoints.begin(), c.breakpoints.end());
        const std::vector<StepCount> expected = RunnerRuns(kMultiplication, std::nullopt, stopLines);

        form.runToEndAction->trigger();
        ASSERT_TRUE(RunEnds());
        EXPECT_EQ(Shown(), expected);

        ASSERT_TRUE(StepBack(3));
        form.clearBreakpointsAction->trigger();
        for (const int line : c.breakpoints)
            ToggleBreakpointOnLine(line);
        form.runToEndAction->trigger();
        ASSERT_TRUE(RunEnds());
        EXPECT_EQ(Shown(), expected);
    }
    form.clearBreakpointsAction->trigger();
}

// A line's tooltip gives its share of the steps, which leave the comment line
// out.
TEST_F(LineRuns, TheTooltipSaysTheShareOfAllSteps)
{
    SetProgram(kFactors, kMultiplication);
    form.runToEndAction->trigger();
    ASSERT_TRUE(RunEnds());
    const int line = 3; // J(5,1,8), the inner loop's test
    const StepCount runs = RunnerRuns(kMultiplication, std::nullopt)[line];
    const double share = static_cast<double>(runs) * 100.0 / static_cast<double>(form.MachineState().stepCount);

    QPlainTextEdit& editor = *form.programEditor;
    const QPoint at = editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(line))).center();
    QHelpEvent help(QEvent::ToolTip, at, editor.viewport()->mapToGlobal(at));
    QApplication::sendEvent(editor.viewport(), &help);
    EXPECT_TRUE(QToolTip::text().endsWith(
        QStringLiteral("実行回数: %1（全体の %2%）").arg(static_cast<long long>(runs)).arg(share, 0, 'f', 1)))
        << QToolTip::text().toStdString();
}

// Set starts the counts afresh; an edit since Set hides them until the text
// is as it was set.
TEST_F(LineRuns, SetResetsAndAnEditHides)
{
    SetProgram(kFactors, kMultiplication);
    Step(12);
    QTest::mouseClick(form.setButton, Qt::LeftButton);
    EXPECT_EQ(Shown(), RunnerRuns(kMultiplication, 0));

    Step(12);
    PutCaretOnLine(0);
    form.programEditor->textCursor().insertText(QStringLiteral("x"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown().empty());
    form.programEditor->undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(), RunnerRuns(kMultiplication, 12));
}

} // namespace
} // namespace tessivar::ui::test
