#pragma once

#include "StepCount.h"

#include <QString>

namespace tessivar::ui {

// A line's tooltip `description` with how often the line ran, and that count's
// share of all the steps of the run, `steps`.
QString AppendRunsText(const QString& description, StepCount runs, StepCount steps);

} // namespace tessivar::ui
