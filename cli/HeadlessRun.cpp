/*
 * Carries out a command-line run. ReadAndSet reads the program, links it where needed, and Sets a
 * fresh machine with the request's values. RunHeadless runs the compiled program either traced or
 * with a progress line, optionally counting each line's executions. It then prints the updated
 * register panel to `out`, a summary to `err`, and returns the exit status. WriteProfiledGraph
 * takes the same path but always counts, and it prints the program's graph instead of the
 * registers. A profile file is opened before the run, and a trace file only when the run is
 * traced.
 */
#include "HeadlessRun.h"

#include "CompiledProgram.h"
#include "ExitCode.h"
#include "LineProfile.h"
#include "Phrase.h"
#include "ProgramFileInput.h"
#include "ProgramGraph.h"
#include "ProgressLine.h"
#include "StepCounterText.h"
#include "StepTrace.h"

#include <fstream>
#include <optional>

namespace tessivar {

namespace {

// What became of the run, and for a failing step the machine's message on a
// line of its own.
std::string StopText(const RunOutcome& run, Language language)
{
    switch (run.stop) {
    case RunOutcome::Stop::Ended:
        return Say(language, {"program ended", "プログラムは終了しました"});
    case RunOutcome::Stop::LineBudget:
        return Say(language,
                   {"program not ended: stopped after %1 lines (--max-steps)",
                    "プログラムは終了していません: %1 行で止めました (--max-steps)"},
                   {DecimalText(run.executedLines)});
    case RunOutcome::Stop::Error:
        // An Error outcome is taken to carry its error. Its message follows on a second line with
        // the same "tessivar: " prefix as other errors.
        return Say(language,
                   {"program not ended: a step cannot be carried out",
                    "プログラムは終了していません: ステップを実行できません"})
            + "\ntessivar: " + Say(language, run.error->message);
    case RunOutcome::Stop::StopLine:
    case RunOutcome::Stop::Cancelled: // the command line asks for neither
        break;
    }
    // Reached for StopLine and Cancelled, which a command-line run does not request.
    return Say(language, {"program not ended: stopped", "プログラムは終了していません: 止めました"});
}

// Runs the compiled program, showing its progress on `terminal` if there is one.
RunOutcome RunWithProgress(const RunRequest& request, Machine& machine, Language language, std::ostream* terminal,
                           LineCounts* counts)
{
    const CompiledProgram program(machine.program, request.acceleration);
    // With no terminal, the run goes without progress reports.
    if (terminal == nullptr) {
        return program.Run(machine, {.maxLines = request.maxLines, .counts = counts});
    }
    ProgressLine line(*terminal, ProgressLine::Clock::now(), language);
    // The reporter holds `line` by reference; `line` is declared before the run and lives until it
    // returns.
    const RunProgress progress{.report = [&line](StepCount step) { line.Update(step, ProgressLine::Clock::now()); }};
    const RunOutcome run
        = program.Run(machine, {.maxLines = request.maxLines, .progress = &progress, .counts = counts});
    // Removes the progress line once the run returns, before anything else is printed.
    line.Clear();
    return run;
}

// The run with its trace: to standard output before the registers for "-",
// else to the file named.
std::optional<RunOutcome> RunWithTrace(const RunRequest& request, Machine& machine, const TextLines& programLines,
                                       Language language, std::ostream& out, std::ostream& err, LineCounts* counts)
{
    // With "-", the trace goes to `out` during the run, so it comes before the register lines that
    // RunHeadless prints afterwards.
    if (*request.tracePath == "-")
        return RunTraced(machine, programLines, request.maxLines, out, counts);
    std::ofstream file(*request.tracePath, std::ios::binary | std::ios::trunc);
    if (!file) {
        err << "tessivar: "
            << Say(language, {"cannot write the trace to %1", "トレースを %1 に書けません"}, {*request.tracePath})
            << '\n';
        return std::nullopt;
    }
    RunOutcome run = RunTraced(machine, programLines, request.maxLines, file, counts);
    // Checked after the run, so a write that failed midway is caught here. The run's outcome is
    // then dropped, and RunHeadless returns the usage status without printing registers.
    if (!file) {
        err << "tessivar: "
            << Say(language, {"writing the trace to %1 failed", "トレースを %1 に書くのに失敗しました"},
                   {*request.tracePath})
            << '\n';
        return std::nullopt;
    }
    return run;
}

// Where the counts go: standard output for "-", else the file named, opened
// before the run so that a file that cannot be written costs no run.
class ProfileOutput {
public:
    // For "-", file_ stays empty and stream_ binds to `out`. Otherwise the named file is opened
    // and truncated. file_ is declared before stream_, so it exists when stream_ binds to it.
    // Because stream_ refers into this object's own file_, the object is only ever built in place.
    ProfileOutput(const std::string& path, std::ostream& out)
        : path_(path),
          file_(path == "-" ? std::nullopt
                            : std::optional<std::ofstream>(std::in_place, path, std::ios::binary | std::ios::trunc)),
          stream_(file_ ? *file_ : out)
    {}

    // For "-", this reports the state of `out` itself.
    bool Opened() const { return stream_.good(); }

    // Writes the counts; false, said on `err`, when that failed.
    bool Write(const TextLines& programLines, const LineCounts& counts, Language language, std::ostream& err)
    {
        WriteLineProfile(stream_, programLines, counts);
        if (!stream_) {
            err << "tessivar: "
                << Say(language, {"writing the counts to %1 failed", "行ごとの回数を %1 に書くのに失敗しました"},
                       {path_})
                << '\n';
            return false;
        }
        return true;
    }

    void SayNotOpened(Language language, std::ostream& err) const
    {
        err << "tessivar: "
            << Say(language, {"cannot write the counts to %1", "行ごとの回数を %1 に書けません"}, {path_}) << '\n';
    }

private:
    std::string path_;
    std::optional<std::ofstream> file_;
    std::ostream& stream_;
};

} // namespace

// `panel` is overwritten with the request's VALUE lines before Set gets it, and it keeps them even
// when Set refuses.
std::optional<Machine> SetMachine(const RunRequest& request, const TextLines& programLines, TextLines& panel,
                                  Language language, std::ostream& err)
{
    Machine machine;
    panel = request.values;
    const SetOutcome set = machine.Set(panel, programLines);
    if (set.error) {
        err << "tessivar: " << Say(language, set.error->message) << '\n';
        return std::nullopt;
    }
    return machine;
}

namespace {

// The program a run reads, as written, and the machine Set with it.
struct SetProgram {
    TextLines lines;
    TextLines panel;
    Machine machine;
};

// Each failure has already been told on `err` by the callee, so the caller only has to return the
// usage status.
std::optional<SetProgram> ReadAndSet(const RunRequest& request, Language language, std::ostream& err)
{
    std::optional<TextLines> lines = ReadProgramToRun(request.programPath, request.exampleFolders, language, err);
    if (!lines) {
        return std::nullopt;
    }
    TextLines panel;
    std::optional<Machine> machine = SetMachine(request, *lines, panel, language, err);
    if (!machine) {
        return std::nullopt;
    }
    return SetProgram{.lines = std::move(*lines), .panel = std::move(panel), .machine = std::move(*machine)};
}

} // namespace

// "Step:" is the counter's own label, in every language.
void PrintSummary(const Machine& machine, const RunOutcome& run, Language language, std::ostream& err)
{
    // Prints the counter, two spaces, then the stop text. An Error stop adds its message on a
    // second line.
    err << StepCounterText(machine.stepCount);
    err << "  " << StopText(run, language) << '\n';
}

int ExitCodeOf(RunOutcome::Stop stop)
{
    switch (stop) {
    case RunOutcome::Stop::Ended:
        return kExitEnded;
    case RunOutcome::Stop::LineBudget:
    case RunOutcome::Stop::StopLine:
    case RunOutcome::Stop::Cancelled:
        return kExitNotEnded;
    case RunOutcome::Stop::Error:
        return kExitStepFailed;
    }
    // Reached only for a value outside the enumerators.
    return kExitStepFailed;
}

int RunHeadless(const RunRequest& request, Language language, std::ostream& out, std::ostream& err,
                std::ostream* terminal)
{
    std::optional<SetProgram> set = ReadAndSet(request, language, err);
    if (!set) {
        return kExitUsage;
    }
    const TextLines& programLines = set->lines;
    TextLines& panel = set->panel;
    Machine& machine = set->machine;
    // Both stay empty unless --profile is given. The counts hold one entry per line of the program
    // list that Set produced.
    std::optional<ProfileOutput> profile;
    std::optional<LineCounts> counts;
    if (request.profilePath) {
        // Opening happens before the run, so an unwritable path returns early without running
        // anything.
        if (!profile.emplace(*request.profilePath, out).Opened()) {
            profile->SayNotOpened(language, err);
            return kExitUsage;
        }
        counts.emplace(machine.program.size());
    }
    // Passed on as null when no counts are asked for.
    LineCounts* const countsOrNone = counts ? &*counts : nullptr;
    // A trace takes precedence: a traced run shows no progress line.
    const std::optional<RunOutcome> run = request.tracePath
        ? RunWithTrace(request, machine, programLines, language, out, err, countsOrNone)
        : RunWithProgress(request, machine, language, terminal, countsOrNone);
    // A failed trace or a failed counts write ends with the usage status, and neither the
    // registers nor the summary are printed.
    if (!run || (profile && !profile->Write(programLines, *counts, language, err))) {
        return kExitUsage;
    }
    UpdateRegisterPanel(panel, *run, machine.registers);
    for (const std::string& line : panel) {
        out << line << '\n';
    }
    PrintSummary(machine, *run, language, err);
    return ExitCodeOf(run->stop);
}

int WriteProfiledGraph(const RunRequest& request, Language language, std::ostream& out, std::ostream& err)
{
    std::optional<SetProgram> set = ReadAndSet(request, language, err);
    if (!set) {
        return kExitUsage;
    }
    const TextLines& programLines = set->lines;
    Machine& machine = set->machine;
    // Needs request.profilePath to be set.
    ProfileOutput profile(*request.profilePath, out);
    if (!profile.Opened()) {
        profile.SayNotOpened(language, err);
        return kExitUsage;
    }
    LineCounts counts(machine.program.size());
    // Runs without a progress line and without a trace, whatever the request asks.
    const RunOutcome run = RunWithProgress(request, machine, language, nullptr, &counts);
    if (!profile.Write(programLines, counts, language, err)) {
        return kExitUsage;
    }
    // When --profile is "-", the counts table and this graph both go to `out`, counts first.
    out << ProgramGraphDot(programLines, language, &counts);
    PrintSummary(machine, run, language, err);
    return ExitCodeOf(run.stop);
}

} // namespace tessivar
