#include "CommandLine.h"
#include "CommandLineLanguage.h"
#include "ExampleFolder.h"
#include "ExitCode.h"
#include "WindowStart.h"

#ifdef TESSIVAR_WITH_WINDOW
#include "RunWindow.h"
#endif
#ifdef TESSIVAR_WITH_PLOT
#include "CostPlot.h"
#endif

#include <clocale>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Where the examples that directives name are looked up: where the window finds them.
std::vector<std::string> ExampleFolders()
{
    const std::string folder = tessivar::ExampleFolder(tessivar::ExecutableFolder());
    return folder.empty() ? std::vector<std::string>{} : std::vector<std::string>{folder};
}

int Run(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef TESSIVAR_WITH_WINDOW
    if (const std::optional<tessivar::WindowStart> start = tessivar::ParseWindowStart(args)) {
        return RunWindow(argc, argv, start->programFile, start->language);
    }
#endif
    // The system's own reasons (a file that cannot be opened) in the user's
    // language too, where the system has it.
    std::setlocale(LC_MESSAGES, "");
#ifdef TESSIVAR_WITH_PLOT
    const tessivar::CostPlotter plotter = &tessivar::DrawCostPlot;
#else
    const tessivar::CostPlotter plotter = nullptr;
#endif
    return tessivar::RunCommandLine(args, TESSIVAR_VERSION, tessivar::EnvironmentLanguage(), ExampleFolders(),
                                    std::cout, std::cerr, plotter);
}

} // namespace

// Whatever error is left (memory ran out, say) is reported, never a crash.
int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tessivar: " << error.what() << '\n';
        return tessivar::kExitUsage;
    }
}
