/*
 * Entry point of the command line: it parses the arguments, copies in the example folders that the
 * parser leaves unset, and dispatches to help, version, graph, cost, check, link or a headless
 * run, returning an exit status. Usage errors go to err followed by a hint to try --help.
 */
#include "CommandLine.h"

#include "CheckCommand.h"
#include "CommandLineOptions.h"
#include "CostCommand.h"
#include "ExitCode.h"
#include "HeadlessRun.h"
#include "LinkCommand.h"
#include "Phrase.h"
#include "ProgramFileInput.h"
#include "ProgramGraph.h"
#include "Usage.h"

#include <iostream>
#include <unistd.h>
#include <variant>

namespace tessivar {

namespace {

// Only the process's own standard error can be a terminal; a string stream never is.
std::ostream* TerminalOf(std::ostream& err)
{
    // The address comparison tells whether err is this process's std::cerr; isatty then checks
    // that the standard error descriptor is a terminal.
    return &err == &std::cerr && isatty(STDERR_FILENO) ? &err : nullptr;
}

int WriteGraph(const RunRequest& request, Language language, std::ostream& out, std::ostream& err)
{
    const std::optional<TextLines> lines = ReadProgramToRun(request.programPath, request.exampleFolders, language, err);
    // No lines means the program could not be read to run, which ends with the usage status and
    // writes no graph.
    if (!lines) {
        return kExitUsage;
    }
    out << ProgramGraphDot(*lines, language);
    return kExitEnded;
}

} // namespace

int RunCommandLine(std::span<const std::string> args, std::string_view version, Language language,
                   const std::vector<std::string>& exampleFolders, std::ostream& out, std::ostream& err,
                   CostPlotter plotter)
{
    if (args.empty()) {
        err << UsageText();
        return kExitUsage;
    }
    const auto parsed = ParseCommandLine(args, language);
    if (const auto* usageError = std::get_if<UsageError>(&parsed)) {
        err << "tessivar: " << usageError->message << '\n'
            << Say(language,
                   {"Try 'tessivar --help' for more information.", "詳しくは 'tessivar --help' を見てください。"})
            << '\n';
        return kExitUsage;
    }
    auto options = std::get<CommandLineOptions>(parsed);
    // The parser leaves exampleFolders empty, so the same list is copied into every request for
    // whichever action runs.
    options.run.exampleFolders = options.check.exampleFolders = options.cost.exampleFolders
        = options.link.exampleFolders = exampleFolders;
    switch (options.action) {
    case CommandLineOptions::Action::Help:
        out << UsageText();
        return kExitEnded;
    case CommandLineOptions::Action::Version:
        out << "tessivar " << version << '\n';
        return kExitEnded;
    case CommandLineOptions::Action::Graph:
        // With --profile the graph is drawn from a run's counts; without it, from the program
        // alone.
        return options.run.profilePath ? WriteProfiledGraph(options.run, language, out, err)
                                       : WriteGraph(options.run, language, out, err);
    case CommandLineOptions::Action::Cost:
        return RunCost(options.cost, language, out, err, plotter);
    case CommandLineOptions::Action::Check:
        return RunCheck(options.check, language, out, err);
    case CommandLineOptions::Action::Link:
        return RunLink(options.link, language, out, err);
    case CommandLineOptions::Action::Run:
        break;
    }
    // Run breaks out of the switch to get here, and it is the one action in this function that is
    // handed a terminal for err.
    return RunHeadless(options.run, language, out, err, TerminalOf(err));
}

} // namespace tessivar
