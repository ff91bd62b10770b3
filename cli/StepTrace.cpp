/*
 * Runs a machine step by step and writes a tab-separated trace row for each line executed. Each
 * pass of RunTraced first checks whether the program has ended, then checks the line budget, and
 * then executes one step. Only a step without error is counted, marks the register it wrote and
 * gets its row through WriteTraceLine. That row reads the machine's state after the step.
 */
#include "StepTrace.h"

#include "RegisterText.h"
#include "VisibleText.h"

#include <string>
#include <string_view>

namespace tessivar {

namespace {

void WriteTraceLine(const Machine& machine, const InstructionEffect& effect, const TextLines& programLines,
                    std::ostream& trace)
{
    const auto line = static_cast<std::size_t>(effect.executedPC);
    trace << DecimalText(machine.stepCount) << '\t' << line + 1 << '\t'
          << VisibleColumn(line < programLines.size() ? programLines[line] : std::string_view()) << '\t';
    // A line that writes no register still gets two empty fields, so every row has six fields.
    if (WritesRegister(effect.kind))
        trace << "R(" << effect.targetRegister << ")\t" << CanonicalRegisterText(effect.newValue);
    else
        trace << '\t';
    trace << '\t';
    if (effect.jumpTaken)
        trace << machine.pc + 1;
    trace << '\n';
}

} // namespace

RunOutcome RunTraced(Machine& machine, const TextLines& programLines, std::optional<StepCount> maxLines,
                     std::ostream& trace, LineCounts* counts)
{
    trace << "step\tline\tinstruction\tregister\tvalue\tjump to\n";
    RunOutcome run;
    for (;;) {
        if (!machine.CanContinue()) {
            run.stop = RunOutcome::Stop::Ended;
            break;
        }
        // An empty maxLines never equals a count, so it means no budget, and 0 stops before the
        // first line. The end is tested first, so a program that ends exactly at the budget counts
        // as ended.
        if (run.executedLines == maxLines) {
            run.stop = RunOutcome::Stop::LineBudget;
            break;
        }
        const StepOutcome step = machine.ExecuteStep();
        if (step.error) {
            run.stop = RunOutcome::Stop::Error;
            run.error = step.error;
            break;
        }
        ++run.executedLines;
        if (counts != nullptr)
            counts->AddStep(static_cast<std::size_t>(step.effect.executedPC), step.effect.jumpTaken);
        if (WritesRegister(step.effect.kind))
            run.written[static_cast<std::size_t>(step.effect.targetRegister - 1)] = true;
        WriteTraceLine(machine, step.effect, programLines, trace);
    }
    trace.flush();
    return run;
}

} // namespace tessivar
