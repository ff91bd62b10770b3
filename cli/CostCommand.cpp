/*
 * Runs the cost command. It reads the program, linking it where needed, and Sets a machine from
 * the request's values. RunCostTable then runs the machine over the varied inputs and produces a
 * table, which is written as CSV to `out`, followed by the step description on `err`. The plot is
 * drawn last, and only when a path was given. A build without a plotter refuses --plot before any
 * file is read.
 */
#include "CostCommand.h"

#include "CostCsv.h"
#include "ExitCode.h"
#include "Phrase.h"
#include "ProgramFileInput.h"
#include "StepFormula.h"

#include <algorithm>
#include <thread>

namespace tessivar {

int RunCost(const CostRequest& request, Language language, std::ostream& out, std::ostream& err, CostPlotter plotter)
{
    if (request.plotPath && plotter == nullptr) {
        err << "tessivar: " << Say(language, {"this build draws no plots", "このビルドはグラフを描けません"}) << '\n';
        return kExitUsage;
    }
    const std::optional<TextLines> programLines
        = ReadProgramToRun(request.programPath, request.exampleFolders, language, err);
    if (!programLines) {
        return kExitUsage;
    }
    Machine machine;
    TextLines panel = request.values;
    if (const SetOutcome set = machine.Set(panel, *programLines); set.error) {
        err << "tessivar: " << Say(language, set.error->message) << '\n';
        return kExitUsage;
    }
    const CostTable table
        = *RunCostTable({.machine = &machine,
                         .varied = request.varied,
                         .maxLines = request.maxLines,
                         .jobs = request.jobs.value_or(std::max(std::thread::hardware_concurrency(), 1U))});
    WriteCostCsv(out, table);
    // The CSV is flushed before anything else goes to `err`.
    out.flush();
    const StepsDescription steps = DescribeSteps(table);
    err << steps.text << '\n';
    if (request.plotPath) {
        if (const std::optional<std::string> failure = plotter(table, steps.PlotTitle(), *request.plotPath)) {
            err << "tessivar: "
                << Say(language, {"cannot draw the plot to %1: %2", "グラフを %1 に描けません: %2"},
                       {*request.plotPath, *failure})
                << '\n';
            return kExitUsage;
        }
    }
    return kExitEnded;
}

} // namespace tessivar
