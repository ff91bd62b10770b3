/*
 * Keeps the debugging state that lives beside the machine: the step history for step back,
 * optional per-line run counts, breakpoints and the current-line mark, and whether the editor
 * still holds the program set. RememberProgramAtSet takes a copy of the editor text and the
 * machine and starts fresh counts. Document edits arrive through queued signals that check the
 * text again and refresh the marks. StepBack undoes one history entry and keeps the counts in
 * step, counting again from the copy at Set after a leap. Changed tells listeners to refresh.
 */
#include "Debugger.h"

#include "EditorLines.h"
#include "ProgramEditor.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <variant>

namespace tessivar::ui {

namespace {

// Copies each line's run count into the vector the editor shows.
std::vector<StepCount> LineRuns(const LineCounts& counts)
{
    std::vector<StepCount> runs(counts.LineCount());
    for (std::size_t line = 0; line < runs.size(); ++line)
        runs[line] = counts.Runs(line);
    return runs;
}

} // namespace

Debugger::Debugger(QPlainTextEdit& programEditor, const Machine& machine, QObject* parent)
    : QObject(parent), programEditor_(programEditor), machine_(machine), marks_(programEditor)
{
    // A deleted line takes its breakpoint with it. Queued: the marks are
    // looked at once the edit is over, never inside it.
    connect(programEditor_.document(), &QTextDocument::contentsChanged, this, &Debugger::Changed, Qt::QueuedConnection);
    connect(programEditor_.document(), &QTextDocument::contentsChanged, this, &Debugger::FollowProgramEdit,
            Qt::QueuedConnection);
}

Debugger::~Debugger() = default;

void Debugger::RecordStep(const InstructionEffect& effect)
{
    history_.Record(UndoRecord::Of(effect));
    // Counts are kept only while known; the executed PC is the line index.
    if (counts_)
        counts_->AddStep(static_cast<std::size_t>(effect.executedPC), effect.jumpTaken);
}

void Debugger::AddRunCounts(const LineCounts& run)
{
    if (counts_)
        counts_->Add(run);
}

std::optional<std::vector<int>> Debugger::StepBack(Machine& machine)
{
    const std::optional<HistoryEntry> entry = history_.TakeNewest(machine.program);
    if (!entry)
        return std::nullopt;
    Undo(machine, *entry);
    std::vector<int> restored;
    if (const auto* line = std::get_if<UndoRecord>(&*entry)) {
        if (counts_)
            counts_->RemoveStep(static_cast<std::size_t>(line->executedPC), line->jumpTaken);
        // A written register of 0 means the line wrote none.
        if (line->writtenRegister != 0)
            restored.push_back(line->writtenRegister);
    } else {
        const auto& leap = std::get<LeapUndo>(*entry);
        // A loop applied at once leaves no lines to take away: the run is
        // counted again, and where no summary shortens it, the counts are let
        // go rather than the window held.
        if (counts_)
            counts_ = RecountRun(atSet_, machine, longestRecount_);
        for (const RegisterValue& old : leap.oldValues)
            restored.push_back(old.registerNumber);
    }
    emit Changed();
    return restored;
}

void Debugger::ForgetHistory()
{
    history_.Clear();
    counts_.reset();
    emit Changed();
}

void Debugger::RememberProgramAtSet()
{
    programAtSet_ = programEditor_.toPlainText();
    programEditedSinceSet_ = false;
    atSet_ = machine_;
    // One count per program line, all starting from this Set.
    counts_ = LineCounts(machine_.program.size());
}

// The editor is read now: its edits are followed only once they are over.
const Machine* Debugger::MachineAtSet() const
{
    return EditorHoldsProgramSet() ? &atSet_ : nullptr;
}

void Debugger::ProgramReplaced()
{
    // Breakpoints go before the history, and Changed follows in ForgetHistory.
    marks_.ClearBreakpoints();
    programEditedSinceSet_ = false;
    ShowCurrentLine();
    ForgetHistory();
}

void Debugger::ToggleBreakpointAtCaret()
{
    marks_.ToggleBreakpointAtCaret();
    emit Changed();
}

void Debugger::ClearBreakpoints()
{
    marks_.ClearBreakpoints();
    emit Changed();
}

void Debugger::ShowCurrentLine()
{
    // The line at PC shows only while the machine can go on and the editor is unedited.
    const bool showsRunningProgram = machine_.CanContinue() && !programEditedSinceSet_;
    marks_.ShowCurrentLine(showsRunningProgram ? std::optional<std::int64_t>(machine_.pc) : std::nullopt);
    if (auto* editor = qobject_cast<ProgramEditor*>(&programEditor_))
        editor->ShowLineRuns(programEditedSinceSet_ || !counts_ ? std::vector<StepCount>() : LineRuns(*counts_),
                             machine_.stepCount);
    emit RemarkChanged(programEditedSinceSet_ ? tr("（セット後に変更）") : QString());
}

void Debugger::FollowProgramEdit()
{
    // With no program set, the text never counts as edited.
    const bool edited = !machine_.program.empty() && !EditorHoldsProgramSet();
    // Refreshes only when the edited state flips, not on every keystroke.
    if (edited == programEditedSinceSet_)
        return;
    programEditedSinceSet_ = edited;
    ShowCurrentLine();
}

bool Debugger::EditorHoldsProgramSet() const
{
    return !machine_.program.empty() && EditorHolds(programEditor_, programAtSet_);
}

} // namespace tessivar::ui
