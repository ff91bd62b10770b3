#pragma once

#include "CommandLineLanguage.h"
#include "CostPlotter.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// The whole command line of `tessivar`: `args` excludes the program name.
// Everything it says, but --help, is in `language`. Directives that name a
// program without a folder find it among the examples in `exampleFolders`
// when it is not beside their program. `plotter` draws the plots of --cost
// --plot, where the program can. Returns the exit status (ExitCode.h).
int RunCommandLine(std::span<const std::string> args, std::string_view version, Language language,
                   const std::vector<std::string>& exampleFolders, std::ostream& out, std::ostream& err,
                   CostPlotter plotter = nullptr);

} // namespace tessivar
