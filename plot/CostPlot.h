#pragma once

#include "CostTable.h"

#include <optional>
#include <string>

namespace tessivar {

// The chart of `table` (MakeCostChart), `title` above, written to `path` as
// SVG or PNG, by its extension, drawn off-screen; returns why not when it
// cannot be.
// Makes the Qt application it needs when there is none.
std::optional<std::string> DrawCostPlot(const CostTable& table, const std::string& title, const std::string& path);

} // namespace tessivar
