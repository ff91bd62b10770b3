#pragma once

#include "CommandLineOptions.h"

#include <ostream>

namespace tessivar {

// Links the program file of `request` and writes the plain program to its
// output file, or to `out` a line at a time; what stops it goes to `err` in
// `language`, and then nothing is written. Returns the exit status.
int RunLink(const LinkRequest& request, Language language, std::ostream& out, std::ostream& err);

} // namespace tessivar
