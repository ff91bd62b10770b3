#pragma once

#include "CommandLineOptions.h"
#include "CostPlotter.h"

#include <ostream>

namespace tessivar {

// Runs the program on every combination of the varied inputs, the other
// inputs as for --run, and writes the table as CSV to `out`, then the step
// count's formula, or why there is none, on a line of `err`, and with
// --plot the picture, drawn by `plotter`. Returns the exit status: 0, or 2
// for a program that cannot be read or set, or a plot that cannot be drawn.
int RunCost(const CostRequest& request, Language language, std::ostream& out, std::ostream& err, CostPlotter plotter);

} // namespace tessivar
