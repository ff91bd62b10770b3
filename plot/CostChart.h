#pragma once

#include "CostTable.h"

#include <QChart>

#include <memory>
#include <string>

namespace tessivar {

// The chart of `table`'s steps over its first varied input, a line for each
// of up to kMostLines values of the second spread over its range (the first
// and the last among them), runs that did not halt left out; the axes named
// after the registers and "steps", `title` above. The same for a picture file
// and for a window.
std::unique_ptr<QChart> MakeCostChart(const CostTable& table, const std::string& title);

inline constexpr std::size_t kMostLines = 12;

} // namespace tessivar
