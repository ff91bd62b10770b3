#pragma once

#include "StepCount.h"

#include <QString>

namespace tessivar::ui {

// A line's tooltip `description` with how often the line ran, and that count's
// share of the runs of all lines, `allRuns`.
QString AppendRunsText(const QString& description, StepCount runs, StepCount allRuns);

} // namespace tessivar::ui
