#pragma once

#include "Debugger.h"
#include "Machine.h"
#include "RunTarget.h"
#include "StepAnimation.h"

#include <QObject>
#include <QString>

#include <optional>
#include <span>

class QPlainTextEdit;

namespace tessivar::ui {

class AnimatedScene;

// The machine as the window runs it: Set, a step, a run at full speed and
// step back each change the machine and are shown in the register editor,
// the 3D scene and the program editor's current line, all from here. The run
// controller decides when a line runs (RunTarget); the debugger keeps the
// history and the breakpoints.
class MachineSession : public QObject, public RunTarget {
    Q_OBJECT
public:
    MachineSession(AnimatedScene& scene, QPlainTextEdit& registerEditor, QPlainTextEdit& programEditor,
                   QObject* parent = nullptr);
    ~MachineSession() override;

    const Machine& State() const { return machine_; }
    Debugger& Debug() { return debugger_; }

    // The speed slider's position: how long a step and Set's pan take.
    void SetSpeed(double value, double maximum);
    float StepDuration() const;

    // Loads the register and program editors into the machine and shows it
    // afresh; the error's text when the program cannot be set.
    std::optional<QString> Set();
    // Back only to the state right after Set, and never while a step's
    // listing still scrolls: it would move the listing after the undo.
    bool CanStepBack() const;
    void StepBack();
    // New or Open put another program into the editor: nothing runs, and no
    // step is undone, until the next Set.
    void ProgramReplaced();
    // The window has closed: nothing may run a step or touch the program.
    void Close();

    ProgramStatus Status() const override;
    bool BreakpointAtNextLine() const override;
    std::optional<QString> ExecuteStep() override;
    const Machine& MachineToRun() const override;
    StepHistory& HistoryToRecord() override;
    std::vector<std::int64_t> BreakpointLines() const override;
    void StopShowingStep() override;
    void ShowStepCount(StepCount step) override;
    void ShowFullSpeedResult(const FastRunResult& result) override;

signals:
    // The scene has changed and wants drawing.
    void FrameWanted();
    // The scene has finished showing a step.
    void StepShown();

private:
    void OnListingScrolled(scene::SceneObject* sender);
    // Shows the machine after many lines changed it at once.
    void ShowMachineState(std::span<const int> changedRegisters);
    void ShowRegisterLines(std::span<const int> registerNumbers);
    scene::StepShown StepToShow(const InstructionEffect& effect) const;

    AnimatedScene& scene_;
    QPlainTextEdit& registerEditor_;
    QPlainTextEdit& programEditor_;
    Machine machine_;
    Debugger debugger_{programEditor_, machine_};
    double speed_ = 0;
    double topSpeed_ = 1;
};

} // namespace tessivar::ui
