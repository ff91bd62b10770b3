#pragma once

#include "CommandLineOptions.h"
#include "Machine.h"

#include <optional>
#include <ostream>

namespace tessivar {

// The machine Set from `programLines` and the VALUEs of `request`, as the
// window's Set would, with `panel` its register lines; nothing when Set
// refuses them, with the reason on `err` in `language`.
std::optional<Machine> SetMachine(const RunRequest& request, const TextLines& programLines, TextLines& panel,
                                  Language language, std::ostream& err);

// The step counter and how the run ended, on `err`.
void PrintSummary(const Machine& machine, const RunOutcome& run, Language language, std::ostream& err);

// The exit status of a run that ended so (ExitCode.h).
int ExitCodeOf(RunOutcome::Stop stop);

// Sets the machine from the program file, linked first when it holds
// directives, and the VALUEs as the window's Set would, runs it, prints the register lines to `out` and a summary to `err`,
// and its trace and its lines' counts where asked. A long run shows its
// progress on `terminal`, when there is one. What it says is in `language`.
// Returns the exit status.
int RunHeadless(const RunRequest& request, Language language, std::ostream& out, std::ostream& err,
                std::ostream* terminal = nullptr);

// Runs as RunHeadless does, writes the lines' counts to the file of
// --profile, and the program's graph with them to `out` in place of the
// registers. Returns the exit status of the run.
int WriteProfiledGraph(const RunRequest& request, Language language, std::ostream& out, std::ostream& err);

} // namespace tessivar
