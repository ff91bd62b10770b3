// The Debug menu: the run and step buttons under the usual debugger keys,
// breakpoints in the program editor, and the current line there. Nothing of
// it changes what Set, steps and runs do when it is not used. "組み立て" links
// the program into a new window; "コスト" runs the program set over ranges of
// its inputs in a dialog.
#include "MainWindow.h"

#include "CostDialogOpening.h"
#include "DirectiveExplanation.h"
#include "DirectiveLinkMarks.h"
#include "OverlayPanel.h"
#include "ProgramAssembly.h"
#include "ProgramDocument.h"
#include "ProgramEditor.h"
#include "Shortcuts.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

namespace tessivar::ui {

namespace {

QAction* AddDebugAction(QMenu& menu, Command command)
{
    QAction* action = menu.addAction(QString());
    BindKeys(*action, command);
    return action;
}

} // namespace

void MainWindow::CreateDebugMenu()
{
    debugMenu = mainMenu->addMenu(QString());
    runAction = AddDebugAction(*debugMenu, Command::RunOrStop);
    stepAction = AddDebugAction(*debugMenu, Command::Step);
    stepBackAction = AddDebugAction(*debugMenu, Command::StepBack);
    debugMenu->addSeparator();
    runToEndAction = AddDebugAction(*debugMenu, Command::RunToEnd);
    runToCaretAction = AddDebugAction(*debugMenu, Command::RunToCaret);
    debugMenu->addSeparator();
    toggleBreakpointAction = AddDebugAction(*debugMenu, Command::ToggleBreakpoint);
    clearBreakpointsAction = debugMenu->addAction(QString());
    debugMenu->addSeparator();
    linkAction = AddDebugAction(*debugMenu, Command::LinkProgram);
    costAction = AddDebugAction(*debugMenu, Command::ShowCost);
}

// Once the run controller exists: most of the menu's actions are its own.
void MainWindow::BindDebugMenu()
{
    connect(runAction, &QAction::triggered, runButton, &QPushButton::click);
    connect(stepAction, &QAction::triggered, stepButton, &QPushButton::click);
    connect(stepBackAction, &QAction::triggered, this, &MainWindow::StepBack);
    connect(runToEndAction, &QAction::triggered, this, [this] { run_->RunAtFullSpeed(std::nullopt); });
    connect(runToCaretAction, &QAction::triggered, this,
            [this] { run_->RunAtFullSpeed(programEditor->textCursor().blockNumber()); });
    connect(toggleBreakpointAction, &QAction::triggered, &session_->Debug(), &Debugger::ToggleBreakpointAtCaret);
    connect(clearBreakpointsAction, &QAction::triggered, &session_->Debug(), &Debugger::ClearBreakpoints);
    auto* assembly = new ProgramAssembly(*document_, *programEditor, *this);
    connect(linkAction, &QAction::triggered, assembly, &ProgramAssembly::Assemble);
    connect(assembly, &ProgramAssembly::Assembled, this, &MainWindow::OpenAssembled);
    connect(costAction, &QAction::triggered, this, [this] { OpenCostDialog(*this, session_->Debug().MachineAtSet()); });
    auto& editor = *qobject_cast<ProgramEditor*>(programEditor);
    editor.SetDirectiveExplainer(
        [this](const QTextBlock& block) { return ExplainDirective(*document_, *programEditor, block.blockNumber()); });
    DirectiveLinkMarks& linkMarks = editor.LinkMarks();
    linkMarks.SetCheck([this](const QString& line) { return DirectiveLinks(*document_, line); });
    connect(document_, &ProgramDocument::FileChanged, &linkMarks, &DirectiveLinkMarks::Forget);
    UpdateDebugActions();
}

void MainWindow::UpdateDebugActions()
{
    stepBackAction->setEnabled(CanStepBack());
    clearBreakpointsAction->setEnabled(session_->Debug().HasBreakpoints());
}

// Back only between steps.
bool MainWindow::CanStepBack() const
{
    return run_->StepAllowed() && session_->CanStepBack();
}

void MainWindow::StepBack()
{
    if (CanStepBack())
        session_->StepBack();
}

// A window of its own, which goes when it is closed; the registers come
// along, so that Set runs the linked program on the same input. It stands a
// title bar's height down and right of this one, which stays in sight behind
// it. The first start's explanation has been seen in this window already.
void MainWindow::OpenAssembled(const QString& name, const TextLines& lines)
{
    auto* window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    window->move(pos() + QPoint(step, step));
    window->explanation->hide();
    window->document_->OpenUnsaved(name, lines);
    window->registerEditor->setPlainText(registerEditor->toPlainText());
    window->show();
}

} // namespace tessivar::ui
