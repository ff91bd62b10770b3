#pragma once

#include "CostTable.h"

#include <optional>
#include <string>

namespace tessivar {

// Draws the steps of a cost table over its first varied input, a line per
// value of the second, into the picture file at `path` (SVG or PNG by its
// extension), `title` above it. Returns why it could not, if it could not.
// The command line has no drawing of its own: the program hands it one.
using CostPlotter
    = std::optional<std::string> (*)(const CostTable& table, const std::string& title, const std::string& path);

} // namespace tessivar
