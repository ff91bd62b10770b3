#pragma once

#include "CostTable.h"

#include <optional>
#include <string>

namespace tessivar {

// The steps of `table` over its first varied input, a line for each of up to
// kMostLines values of the second spread over its range (the first and the
// last among them), runs that did not halt left out; the axes named after
// the registers and "steps", `title` above. Written to `path` as SVG or PNG,
// by its extension, drawn off-screen; returns why not when it cannot be.
// Makes the Qt application it needs when there is none.
std::optional<std::string> DrawCostPlot(const CostTable& table, const std::string& title, const std::string& path);

inline constexpr std::size_t kMostLines = 12;

} // namespace tessivar
