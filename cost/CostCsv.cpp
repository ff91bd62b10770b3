/*
 * Writes a cost table as CSV: one header row, then one row per run, walking the two axes in the
 * order CostTable stores them.
 */
#include "CostCsv.h"

#include <string>

namespace tessivar {

std::string CostRunStatus(const CostRun& run)
{
    switch (run.end) {
    case CostRun::End::Halted:
        return "halted";
    case CostRun::End::Budget:
        return "budget";
    case CostRun::End::Failed:
        break;
    }
    return "failed at line " + std::to_string(run.failedLine + 1);
}

void WriteCostCsv(std::ostream& out, const CostTable& table)
{
    const std::vector<VariedRegister>& varied = table.Varied();
    for (const VariedRegister& input : varied) {
        out << 'R' << input.registerNumber << ',';
    }
    out << "steps,R1_end,status\r\n";
    // With one varied register Count(1) is 1, so each run gets one row and no second value column.
    for (std::size_t first = 0; first < table.Count(0); ++first) {
        for (std::size_t second = 0; second < table.Count(1); ++second) {
            out << varied[0].Value(first) << ',';
            if (varied.size() > 1) {
                out << varied[1].Value(second) << ',';
            }
            const CostRun& run = table.At(first, second);
            out << DecimalText(run.steps) << ',' << run.result << ',' << CostRunStatus(run) << "\r\n";
        }
    }
}

} // namespace tessivar
