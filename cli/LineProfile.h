#pragma once

#include "LineCounts.h"
#include "ProgramText.h"

#include <ostream>

namespace tessivar {

// The counts of a run as a table: a header, then per program line, tab-
// separated, its number, the line as written in `editorLines` (as
// VisibleColumn shows it), how many times it ran, and how many of those its
// jump was taken (0 for a line that is not J).
void WriteLineProfile(std::ostream& out, const TextLines& editorLines, const LineCounts& counts);

} // namespace tessivar
