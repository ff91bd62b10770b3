/*
 * Checks one program file against a list of cases. CheckProgram reads the file and links it when
 * it holds directives. It Sets a machine with no registers once, only to get the program list,
 * compiles that list with loop acceleration, and runs each case through RunCase on a fresh
 * machine. RunCase maps the way a run stopped to a verdict. CompareResults turns an ended run into
 * a pass, or into a WrongValue message naming the expected and actual registers and, when there is
 * a budget, the steps. A read or link failure is recorded as text and leaves the results empty.
 */
#include "ProgramCheck.h"

#include "Machine.h"
#include "Phrase.h"
#include "ProgramFile.h"
#include "ProgramFileInput.h"

#include <algorithm>

namespace tessivar {

namespace {

std::string RegistersText(const std::vector<ExpectedRegister>& registers)
{
    std::string text;
    for (const ExpectedRegister& entry : registers) {
        // For example, {(1,5),(3,0)} gives "R1=5 R3=0"; an empty list gives an empty string.
        text += (text.empty() ? "R" : " R") + std::to_string(entry.registerNumber) + "=" + std::to_string(entry.value);
    }
    return text;
}

// " steps<=N" and " steps=M" after the registers, for a case with a step budget.
std::string Joined(const std::string& registers, const std::string& steps)
{
    // With no registers named, only the steps part is kept, e.g. "steps<=10".
    return registers.empty() ? steps : registers + " " + steps;
}

// A step count over the case's budget fails the case like a wrong value.
CaseResult CompareResults(const CheckCase& checkCase, const Machine& machine, Language language)
{
    std::vector<ExpectedRegister> got;
    for (const ExpectedRegister& expected : checkCase.expected) {
        // Register numbers start at 1, so R1 reads registers[0].
        got.push_back(
            {expected.registerNumber, machine.registers[static_cast<std::size_t>(expected.registerNumber - 1)]});
    }
    // Without a budget the step count is ignored. The budget is inclusive: a run of exactly
    // mostSteps steps passes.
    const bool withinSteps = !checkCase.mostSteps || machine.stepCount <= *checkCase.mostSteps;
    // Both vectors are built in the case's order, so element-wise equality is the right
    // comparison.
    if (got == checkCase.expected && withinSteps) {
        return {};
    }
    std::string expectedText = RegistersText(checkCase.expected);
    std::string gotText = RegistersText(got);
    if (checkCase.mostSteps) {
        // For example, expected "R1=5 steps<=10", got "R1=5 steps=12".
        expectedText = Joined(expectedText, "steps<=" + DecimalText(*checkCase.mostSteps));
        gotText = Joined(gotText, "steps=" + DecimalText(machine.stepCount));
    }
    return {CaseVerdict::WrongValue,
            Say(language, {"expected %1, got %2", "期待は %1、結果は %2"}, {expectedText, gotText})};
}

} // namespace

std::size_t ProgramCheck::Passed() const
{
    // Counts the results whose verdict is Pass, projecting each result to its verdict.
    return static_cast<std::size_t>(
        std::ranges::count(results, CaseVerdict::Pass, [](const CaseResult& result) { return result.verdict; }));
}

CaseResult RunCase(const CompiledProgram& program, const TextLines& programLines, const CheckCase& checkCase,
                   StepCount maxLines, Language language)
{
    Machine machine;
    TextLines registerLines = checkCase.inputs;
    // The cases file admits only inputs that Set loads.
    machine.Set(registerLines, programLines);
    // The shared compiled program runs against this fresh machine, so cases do not see each
    // other's registers.
    const RunOutcome run = program.Run(machine, {.maxLines = maxLines});
    switch (run.stop) {
    case RunOutcome::Stop::Ended:
        return CompareResults(checkCase, machine, language);
    case RunOutcome::Stop::Error:
        return {CaseVerdict::StepFailed,
                Say(language, {"a step cannot be carried out: %1", "ステップを実行できません: %1"},
                    {Say(language, run.error->message)})};
    case RunOutcome::Stop::LineBudget:
    case RunOutcome::Stop::StopLine:
    case RunOutcome::Stop::Cancelled: // a check asks for neither
        break;
    }
    // A LineBudget stop ends up here, and the message quotes `maxLines` as steps.
    return {CaseVerdict::NotHalted,
            Say(language, {"did not halt within %1 steps", "%1 ステップ以内に停止しませんでした"},
                {DecimalText(maxLines)})};
}

ProgramCheck CheckProgram(const std::string& programPath, std::span<const CheckCase> cases, StepCount maxLines,
                          Language language, std::span<const std::string> exampleFolders)
{
    ProgramCheck check{.programPath = programPath};
    ProgramFileReading reading = ReadProgramFile(programPath);
    if (reading.error) {
        check.readError = Say(language, reading.error->message);
        return check;
    }
    auto linked = LinkedWhereNeeded(programPath, std::move(reading.lines), exampleFolders, language);
    if (const auto* errorLines = std::get_if<std::vector<std::string>>(&linked)) {
        // One line of the report: the calls that led to the fault follow it.
        std::string text;
        for (const std::string& line : *errorLines) {
            // The leading spaces of each error line are stripped and the lines are joined with ";
            // ". For example, "a" and "  called from b" give "a; called from b".
            text.append(text.empty() ? "" : "; ").append(line.substr(line.find_first_not_of(' ')));
        }
        check.linkError = text;
        return check;
    }
    const ProgramToRun& lines = std::get<ProgramToRun>(linked);
    Machine compiledFrom;
    TextLines noRegisters;
    // This Set only produces the program list for compiling; each case Sets its own machine.
    compiledFrom.Set(noRegisters, lines.lines);
    if (lines.linked) {
        // Counts the lines of the program list, not the editor lines.
        check.linkedLines = compiledFrom.program.size();
    }
    const CompiledProgram program(compiledFrom.program, LoopAcceleration::On);
    for (const CheckCase& checkCase : cases) {
        check.results.push_back(RunCase(program, lines.lines, checkCase, maxLines, language));
    }
    return check;
}

} // namespace tessivar
