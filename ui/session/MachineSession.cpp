#include "MachineSession.h"

#include "AnimatedScene.h"
#include "EditorLines.h"
#include "FinishHandler.h"
#include "ListingWidth.h"
#include "MessageText.h"
#include "StepDuration.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace tessivar::ui {

MachineSession::MachineSession(AnimatedScene& scene, QPlainTextEdit& registerEditor, QPlainTextEdit& programEditor,
                               QObject* parent)
    : QObject(parent), scene_(scene), registerEditor_(registerEditor), programEditor_(programEditor)
{
    scene_.Stage().ListingScroll->OnFinish = scene::FinishHandler::Of<&MachineSession::OnListingScrolled>(this);
}

MachineSession::~MachineSession() = default;

void MachineSession::SetSpeed(double value, double maximum)
{
    speed_ = value;
    topSpeed_ = maximum;
}

float MachineSession::StepDuration() const
{
    return scene::StepDuration(speed_, topSpeed_);
}

std::optional<QString> MachineSession::Set()
{
    scene_.MachineScene().FreeAllBalls();
    TextLines registerLines = EditorLines(registerEditor_);
    const TextLines programLines = EditorLines(programEditor_);
    const SetOutcome outcome = machine_.Set(registerLines, programLines);
    RewriteEditorLines(registerEditor_, registerLines);
    scene_.MachineScene().BuildStacks(machine_.registers, registerLines.size(), outcome);
    // Even a failed Set changed registers that no undo record knows of.
    debugger_.ForgetHistory();
    if (outcome.error) {
        debugger_.ShowCurrentLine();
        emit FrameWanted();
        return MessageText(outcome.error->message);
    }
    debugger_.RememberProgramAtSet();
    scene_.MachineScene().ShowProgram(
        scene::SetPanDuration(speed_, topSpeed_),
        {programLines.size(), ListingWidth(machine_.program), JoinTextLines(programLines)});
    debugger_.ShowCurrentLine();
    emit FrameWanted();
    return std::nullopt;
}

bool MachineSession::CanStepBack() const
{
    return debugger_.HasHistory() && !scene_.Stage().ListingScroll->Running();
}

// Undoes the last executed line, or the last loop a run at full speed
// applied at once.
void MachineSession::StepBack()
{
    if (!CanStepBack())
        return;
    if (const std::optional<std::vector<int>> restored = debugger_.StepBack(machine_))
        ShowMachineState(*restored);
}

void MachineSession::ProgramReplaced()
{
    machine_.ClearProgram();
    debugger_.ProgramReplaced();
}

void MachineSession::Close()
{
    scene_.Close();
    machine_.ClearProgram();
}

// A program that was never set, or that New or Open took away, has not ended:
// it is gone.
ProgramStatus MachineSession::Status() const
{
    if (machine_.program.empty())
        return ProgramStatus::NotSet;
    return machine_.CanContinue() ? ProgramStatus::GoesOn : ProgramStatus::Ended;
}

bool MachineSession::BreakpointAtNextLine() const
{
    return debugger_.BreakpointAt(machine_.pc);
}

// The machine executes the line at PC, the register editor follows, and the
// scene starts showing it. A line that cannot be carried out changes nothing.
std::optional<QString> MachineSession::ExecuteStep()
{
    const StepOutcome outcome = machine_.ExecuteStep();
    if (outcome.error)
        return MessageText(outcome.error->message);
    debugger_.RecordStep(outcome.effect);
    if (WritesRegister(outcome.effect.kind)) {
        const int written = outcome.effect.targetRegister;
        ShowRegisterLines({&written, 1});
    }
    debugger_.ShowCurrentLine();
    scene_.MachineScene().ShowStep(StepToShow(outcome.effect));
    emit FrameWanted();
    return std::nullopt;
}

const Machine& MachineSession::MachineToRun() const
{
    return machine_;
}

StepHistory& MachineSession::HistoryToRecord()
{
    return debugger_.History();
}

std::vector<std::int64_t> MachineSession::BreakpointLines() const
{
    return debugger_.BreakpointLines();
}

void MachineSession::StopShowingStep()
{
    scene_.Stage().ListingScroll->Stop();
}

void MachineSession::ShowStepCount(StepCount step)
{
    scene_.MachineScene().ShowStepCount(step);
    emit FrameWanted();
}

// The window shows the state as if every line had been stepped.
void MachineSession::ShowFullSpeedResult(const FastRunResult& result)
{
    machine_.registers = result.machine.registers;
    machine_.pc = result.machine.pc;
    machine_.stepCount = result.machine.stepCount;
    debugger_.AddRunCounts(result.counts);
    std::vector<int> changed;
    for (int number = 1; number <= kRegisterCount; ++number)
        if (result.outcome.written[static_cast<std::size_t>(number - 1)])
            changed.push_back(number);
    ShowMachineState(changed);
}

void MachineSession::OnListingScrolled(scene::SceneObject*)
{
    emit StepShown();
}

void MachineSession::ShowMachineState(std::span<const int> changedRegisters)
{
    ShowRegisterLines(changedRegisters);
    scene_.MachineScene().ShowMachineState(machine_, changedRegisters, EditorLineCount(programEditor_), StepDuration());
    debugger_.ShowCurrentLine();
    emit FrameWanted();
}

// The register editor's lines of the registers named, as steps write them.
void MachineSession::ShowRegisterLines(std::span<const int> registerNumbers)
{
    TextLines lines = EditorLines(registerEditor_);
    for (const int number : registerNumbers)
        UpdateRegisterPanel(lines, number, machine_.registers[static_cast<std::size_t>(number - 1)]);
    RewriteEditorLines(registerEditor_, lines);
}

// The instruction text is the program editor's line as it reads now; an
// editor edited since Set may no longer have that line, and then it is empty.
scene::StepShown MachineSession::StepToShow(const InstructionEffect& effect) const
{
    const QTextBlock line = programEditor_.document()->findBlockByNumber(static_cast<int>(effect.executedPC));
    const QString text = line.isValid() ? line.text() : QString();
    return {.effect = effect,
            .registers = machine_.registers,
            .pc = machine_.pc,
            .stepCount = machine_.stepCount,
            .instructionText = text.toStdString(),
            .instructionLength = static_cast<std::size_t>(text.size()),
            .duration = StepDuration(),
            .editorLines = EditorLineCount(programEditor_)};
}

} // namespace tessivar::ui
