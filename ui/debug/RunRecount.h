#pragma once

#include "LineCounts.h"
#include "Machine.h"

#include <chrono>
#include <optional>

namespace tessivar::ui {

// How long step back may wait for a recount on the window's thread: a long
// run that no summary shortens is run again line by line.
inline constexpr std::chrono::milliseconds kLongestRecount{100};

// The lines' counts of the run from `atSet` to `now`, found by running it
// again with loop summaries: `now` must be a state that run passed. A state
// is fixed by its step count and PC, since comment lines only fall through.
// Nothing when that takes longer than `within`.
std::optional<LineCounts> RecountRun(const Machine& atSet, const Machine& now,
                                     std::chrono::milliseconds within = kLongestRecount);

} // namespace tessivar::ui
