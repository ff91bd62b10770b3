#pragma once

#include "CostTable.h"

#include <ostream>
#include <string>

namespace tessivar {

// The table as CSV, a row per run in the table's order: the varied
// registers' values under their names (R1, R2), then "steps", R(1) at the
// end under "R1_end", and "status": "halted", "budget" (the run had not
// halted within its lines) or "failed at line N". The words are the same in
// every language, for the tools that read them.
void WriteCostCsv(std::ostream& out, const CostTable& table);

// How a run ended, as the CSV's "status" says it.
std::string CostRunStatus(const CostRun& run);

} // namespace tessivar
