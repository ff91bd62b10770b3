/*
 * Runs the check command: it reads and parses the cases file, checks every program against all
 * cases through CheckPrograms, and prints each program's results as they are reported, followed by
 * a totals line. It then writes the JUnit and CSV reports that were asked for. The exit code is
 * the usage code when the cases cannot be used, when a report cannot be written or when a program
 * is unusable; otherwise it depends on whether any case failed.
 */
#include "CheckCommand.h"

#include "AtomicFileWrite.h"
#include "CheckCases.h"
#include "CheckCsvReport.h"
#include "CheckJUnitReport.h"
#include "CheckTextReport.h"
#include "ExitCode.h"
#include "ParallelCheck.h"
#include "Phrase.h"
#include "ProgramFileInput.h"
#include "ReadWholeFile.h"
#include "VisibleText.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <variant>

namespace tessivar {

namespace {

std::optional<std::vector<CheckCase>> ReadCases(const std::string& path, Language language, std::ostream& err)
{
    std::string text;
    if (const std::error_code error = ReadWholeFile(path, text)) {
        err << "tessivar: "
            << Say(language, {"cannot read the cases %1: %2", "ケースのファイル %1 を読めません: %2"},
                   {path, error.message()})
            << '\n';
        return std::nullopt;
    }
    auto parsed = ParseCheckCases(text, language);
    if (const auto* error = std::get_if<CasesError>(&parsed)) {
        err << "tessivar: " << path;
        // A line number of 0 stands for the whole file, so the message becomes "path: message"
        // rather than "path:0: message".
        if (error->lineNumber != 0) {
            err << ':' << error->lineNumber;
        }
        err << ": " << error->message << '\n';
        return std::nullopt;
    }
    return std::get<std::vector<CheckCase>>(std::move(parsed));
}

unsigned JobsOf(const CheckRequest& request)
{
    // hardware_concurrency may return 0 when it cannot tell, so the max keeps at least one job; a
    // job count given in the request is used as it stands.
    return request.jobs.value_or(std::max(std::thread::hardware_concurrency(), 1u));
}

// `what` names the report in the message when the file cannot be written.
bool WriteReport(const std::string& path, const std::string& what, const std::string& content, Language language,
                 std::ostream& err)
{
    if (const std::error_code error = WriteFileAtomically(path, content)) {
        err << "tessivar: "
            << Say(language, {"cannot write the %1 report to %2: %3", "%1 のレポートを %2 に書けません: %3"},
                   {what, path, error.message()})
            << '\n';
        return false;
    }
    return true;
}

} // namespace

int RunCheck(const CheckRequest& request, Language language, std::ostream& out, std::ostream& err)
{
    const std::optional<std::vector<CheckCase>> cases = ReadCases(request.casesPath, language, err);
    if (!cases) {
        return kExitUsage;
    }
    std::vector<ProgramCheck> checks;
    CheckTotals totals;
    // Called by CheckPrograms once per program; the flush lets each program's results appear as
    // soon as they are reported, and checks collects them for the reports written after all
    // programs.
    const auto report = [&](ProgramCheck check) {
        if (check.linkedLines) {
            err << "tessivar: " << VisibleText(LinkedNote(check.programPath, *check.linkedLines, language)) << '\n';
        }
        WriteProgramResults(out, check, *cases, language);
        out.flush();
        totals.Add(check, cases->size());
        checks.push_back(std::move(check));
    };
    CheckPrograms(request.programPaths, *cases, request.maxLines, language, request.exampleFolders, JobsOf(request),
                  report);
    out << TotalsLine(totals, language) << '\n';
    // The || writes a report only when its path was given, and both reports are attempted even
    // when the first one fails.
    const bool junitWritten = !request.junitPath
        || WriteReport(*request.junitPath, "JUnit", CheckJUnitReport(checks, *cases, language), language, err);
    const bool csvWritten
        = !request.csvPath || WriteReport(*request.csvPath, "CSV", CheckCsvReport(checks, *cases), language, err);
    // A report that could not be written, or an unusable program, outranks the pass and fail
    // result.
    if (!junitWritten || !csvWritten || totals.unusableProgram) {
        return kExitUsage;
    }
    return totals.failed == 0 ? kExitAllPassed : kExitSomeFailed;
}

} // namespace tessivar
