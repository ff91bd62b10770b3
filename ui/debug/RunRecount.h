#pragma once

#include "LineCounts.h"
#include "Machine.h"

namespace tessivar::ui {

// The lines' counts of the run from `atSet` to `now`, found by running it
// again with loop summaries: `now` must be a state that run passed. A state
// is fixed by its step count and PC, since comment lines only fall through.
LineCounts RecountRun(const Machine& atSet, const Machine& now);

} // namespace tessivar::ui
