#pragma once

#include "AnimatedScene.h"
#include "Language.h"
#include "MachineSession.h"
#include "RunController.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class QAction;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace tessivar::render {
class SceneView;
}

namespace tessivar::ui {

class FileChooser;
class ProgramDocument;
class FramePacer;
class HelpMenu;
class ImageControl;
class OverlayPanel;
class PathLabel;
class ValueSlider;

// The main window: it lays out the controls and wires them to the parts that
// do the work. The machine session runs the machine and shows it, the run
// controller decides when a line runs, the program document owns the file.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The controls, in creation order (later siblings are drawn on top).
    QWidget* clientArea = nullptr;
    render::SceneView* sceneView = nullptr;
    QFrame* column = nullptr;
    QFrame* operationPanel = nullptr;
    QFrame* operationHeader = nullptr;
    QLabel* operationTitle = nullptr;
    QPushButton* setButton = nullptr;
    QPushButton* quitButton = nullptr;
    QPushButton* stepButton = nullptr;
    QPushButton* runButton = nullptr;
    ValueSlider* speedSlider = nullptr;
    QFrame* registerPanel = nullptr;
    QFrame* registerHeader = nullptr;
    QLabel* registerTitle = nullptr;
    QPushButton* clearButton = nullptr;
    QPlainTextEdit* registerEditor = nullptr;
    QFrame* programPanel = nullptr;
    QFrame* programHeader = nullptr;
    PathLabel* pathLabel = nullptr;
    QPlainTextEdit* programEditor = nullptr;
    QFrame* titleStrip = nullptr;
    QLabel* titleLabel = nullptr;
    ValueSlider* zoomSlider = nullptr;
    OverlayPanel* explanation = nullptr;
    ImageControl* explanationPicture = nullptr;
    QPushButton* closeExplanationButton = nullptr;

    // Components without a place of their own.
    QMenuBar* mainMenu = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* newAction = nullptr;
    QAction* openAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;
    QFileDialog* openDialog = nullptr;
    QFileDialog* saveDialog = nullptr;

    // Submenus of the File menu: the example library, the files used last and
    // the window's language.
    QMenu* exampleMenu = nullptr;
    QMenu* recentFilesMenu = nullptr;
    QMenu* languageMenu = nullptr;

    // The Debug menu, beside the File menu.
    QMenu* debugMenu = nullptr;
    QAction* runAction = nullptr;
    QAction* stepAction = nullptr;
    QAction* stepBackAction = nullptr;
    QAction* runToEndAction = nullptr;
    QAction* runToCaretAction = nullptr;
    QAction* toggleBreakpointAction = nullptr;
    QAction* clearBreakpointsAction = nullptr;
    // "組み立て": the program linked, in a new window.
    QAction* linkAction = nullptr;
    // "コスト": the program set, run over ranges of its inputs, in a dialog.
    QAction* costAction = nullptr;

    // The Help menu, last.
    HelpMenu* helpMenu = nullptr;

    const Machine& MachineState() const { return session_->State(); }
    const RunController& Run() const { return *run_; }
    // The language menu's action that chooses `language`.
    QAction* LanguageAction(Language language) const;
    scene::Stage& Scene() { return scene_.Stage(); }
    const scene::MachineScene& SceneOfMachine() const { return scene_.MachineScene(); }
    // The File menu asks it for file names (the dialogs openDialog and saveDialog unless set).
    void SetFileChooser(std::unique_ptr<FileChooser> chooser);
    // Open without the dialog: the file's lines go into the program editor;
    // a failure is shown in the error box and changes nothing.
    void OpenProgramFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The control tree, its looks, sizes and tab order (MainWindowLayout.cpp).
    void CreateDesign();
    void CreateColumn();
    void CreateOperationPanel();
    void CreateRegisterPanel();
    void CreateProgramPanel();
    void LayOutClientArea();
    void CreateOverlay();
    void CreateMenu();
    void SetTabOrder();
    void PlaceWindow();
    void BindEvents();

    // The words of the window in the language in use (MainWindowTexts.cpp).
    void ShowTexts();
    void ShowMenuTexts();

    void OnFirstShown();
    void OnClosed();
    void OnClearClicked();
    void OnSetClicked();
    void OnQuitClicked();
    void OnCloseExplanationClicked();
    void OnZoomChanged();
    void OnSpeedChanged();

    void CreateMachineSession();
    void CreateRunController();
    void OnRunStateChanged(RunState state);

    // The File menu (FileMenu.cpp).
    void BindFileMenu();
    void OnProgramReplaced();
    void CreateExampleMenu();
    void CreateRecentFilesMenu();
    void ShowRecentFiles();
    void CreateLanguageMenu();
    void ShowLanguageInUse();

    // The Debug menu (DebugMenu.cpp).
    void CreateDebugMenu();
    void BindDebugMenu();
    void UpdateDebugActions();
    bool CanStepBack() const;
    void StepBack();
    void OpenAssembled(const QString& name, const TextLines& lines);

    // The parts, each owning its state. The scene outlives the session that
    // shows the machine in it, and a run at full speed records into the
    // session's history until it is stopped.
    AnimatedScene scene_;
    std::unique_ptr<MachineSession> session_;
    std::unique_ptr<RunController> run_;
    FramePacer* framePacer_ = nullptr;
    ProgramDocument* document_ = nullptr;
    // The language menu's actions, one per spoken language, in their order.
    std::vector<QAction*> languageActions_;
    bool shown_ = false;
};

} // namespace tessivar::ui
