#include "MainWindow.h"

#include "FileChooser.h"
#include "FramePacer.h"
#include "HelpMenu.h"
#include "MessageBoxes.h"
#include "OverlayPanel.h"
#include "PathLabel.h"
#include "ProgramDocument.h"
#include "ProgramSizeLimit.h"
#include "SceneView.h"
#include "ValueSlider.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tessivar::ui {

namespace {

// Frames may take half of the thread; while a run goes at the top speed, a
// step per 10 ms tick leaves them a twentieth (two frames a second of a
// software renderer, 25 of a graphics card).
constexpr double kDrawingShare = 0.5;
constexpr double kTopSpeedRunDrawingShare = 0.05;

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    CreateDesign();
    framePacer_ = new FramePacer(*sceneView, kDrawingShare, this);
    scene_.AfterEveryTick([this] { framePacer_->RequestFrame(); });
    BindEvents();
    ShowTexts();
    PlaceWindow();
}

// The view draws the scene, so it goes before the scene does: the controls
// would otherwise be freed by the window after every member has gone.
MainWindow::~MainWindow()
{
    delete takeCentralWidget();
}

void MainWindow::BindEvents()
{
    connect(clearButton, &QPushButton::clicked, this, &MainWindow::OnClearClicked);
    connect(setButton, &QPushButton::clicked, this, &MainWindow::OnSetClicked);
    connect(quitButton, &QPushButton::clicked, this, &MainWindow::OnQuitClicked);
    connect(closeExplanationButton, &QPushButton::clicked, this, &MainWindow::OnCloseExplanationClicked);
    connect(zoomSlider, &ValueSlider::ValueChanged, this, &MainWindow::OnZoomChanged);
    connect(speedSlider, &ValueSlider::ValueChanged, this, &MainWindow::OnSpeedChanged);
    CreateMachineSession();
    BindFileMenu();
    CreateDebugMenu();
    helpMenu = new HelpMenu(this);
    mainMenu->addMenu(helpMenu);
    CreateRunController();
    BindDebugMenu();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        OnFirstShown();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!document_->MayReplaceProgram()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        OnClosed();
}

// Escape closes the explanation. Enter presses the focused button, as it does
// on the desktop the design comes from; from other controls it belongs to the
// default button "1ステップ", unless the control uses it itself: the editors
// insert a line break and never pass it on.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && explanation->isVisible()) {
        closeExplanationButton->click();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* pressed = focused ? focused : stepButton;
        if (pressed->isEnabled())
            pressed->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::OnFirstShown()
{
    scene_.Stage().BuildRegisterLabels();
    framePacer_->RequestFrame();
}

// Nothing that arrives after the window has closed may run a step or touch
// the released program.
void MainWindow::OnClosed()
{
    run_->Shut();
    session_->Close();
}

void MainWindow::CreateMachineSession()
{
    session_ = std::make_unique<MachineSession>(scene_, *registerEditor, *programEditor);
    OnSpeedChanged();
    connect(session_.get(), &MachineSession::FrameWanted, framePacer_, &FramePacer::RequestFrame);
    connect(&session_->Debug(), &Debugger::Changed, this, &MainWindow::UpdateDebugActions);
    connect(&session_->Debug(), &Debugger::RemarkChanged, pathLabel, &PathLabel::SetRemark);
}

void MainWindow::CreateRunController()
{
    run_ = std::make_unique<RunController>(RunControls{.runButton = runButton,
                                                       .stepButton = stepButton,
                                                       .setButton = setButton,
                                                       .runAction = runAction,
                                                       .stepAction = stepAction,
                                                       .runToEndAction = runToEndAction,
                                                       .runToCaretAction = runToCaretAction},
                                           *session_);
    connect(run_.get(), &RunController::StateChanged, this, &MainWindow::OnRunStateChanged);
    connect(session_.get(), &MachineSession::StepShown, run_.get(), &RunController::StepShown);
    connect(runButton, &QPushButton::clicked, run_.get(), &RunController::PressRun);
    connect(stepButton, &QPushButton::clicked, run_.get(), &RunController::Step);
}

// Step back waits for the end of a step, which changes no button when stopping.
void MainWindow::OnRunStateChanged(RunState state)
{
    UpdateDebugActions();
    const bool topSpeedRun
        = (state == RunState::Running || state == RunState::RunStepShown) && session_->StepDuration() == 0;
    framePacer_->SetDrawingShare(topSpeedRun ? kTopSpeedRunDrawingShare : kDrawingShare);
}

void MainWindow::OnClearClicked()
{
    registerEditor->clear();
}

void MainWindow::OnSetClicked()
{
    document_->FinishOpening();
    if (!ProgramFitsWindow(*programEditor, this))
        return;
    run_->EndFullSpeed();
    if (const std::optional<QString> error = session_->Set())
        ShowErrorBox(this, *error);
}

void MainWindow::OnQuitClicked()
{
    close();
}

void MainWindow::OnCloseExplanationClicked()
{
    explanation->setVisible(false);
}

// The camera follows the zoom slider; a change of speed applies it again.
void MainWindow::OnZoomChanged()
{
    scene_.Stage().ViewCamera->Position.SetZ(-static_cast<float>(zoomSlider->Value()));
    framePacer_->RequestFrame();
}

void MainWindow::OnSpeedChanged()
{
    session_->SetSpeed(speedSlider->Value(), speedSlider->Max());
    OnZoomChanged();
}

} // namespace tessivar::ui
