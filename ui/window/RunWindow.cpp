/*
 * Starts the application with the language named by its code, or none, shows the main window,
 * opens the named program file if there is one, then runs the event loop and returns its exit
 * code.
 */
#include "RunWindow.h"

#include "Application.h"
#include "ApplicationSetup.h"
#include "MainWindow.h"

int RunWindow(int argc, char** argv, const std::optional<std::string>& programFile,
              const std::optional<std::string>& language)
{
    using namespace tessivar::ui;
    Application application(argc, argv);
    SetUpApplication(language ? tessivar::LanguageOfCode(*language) : std::nullopt);
    MainWindow window;
    window.show();
    if (programFile)
        window.OpenProgramFile(QString::fromLocal8Bit(programFile->c_str()));
    return QApplication::exec();
}
