/*
 * Turns a program path into lines ready to run. ReadEditorLines reads the file and reports a
 * failure on `err`. LinkedWhereNeeded returns lines without directives untouched; otherwise it
 * links them and returns either the linked editor lines or the link error's lines in `language`.
 * ReadProgramToRun chains the two, printing each error line, or a single note when linking
 * happened.
 */
#include "ProgramFileInput.h"

#include "LinkErrorText.h"
#include "Linker.h"
#include "Phrase.h"
#include "ProgramFile.h"
#include "VisibleText.h"

namespace tessivar {

std::optional<TextLines> ReadEditorLines(const std::string& path, Language language, std::ostream& err)
{
    ProgramFileReading reading = ReadProgramFile(path);
    if (reading.error) {
        // The reason names the path, which may hold any byte.
        err << "tessivar: " << VisibleText(Say(language, reading.error->message)) << '\n';
        return std::nullopt;
    }
    return std::move(reading.lines);
}

std::variant<ProgramToRun, std::vector<std::string>> LinkedWhereNeeded(const std::string& path, TextLines lines,
                                                                       std::span<const std::string> exampleFolders,
                                                                       Language language)
{
    // Without directives, `linked` stays false and no note is printed.
    if (!HoldsDirectives(lines)) {
        return ProgramToRun{std::move(lines)};
    }
    auto linked
        = LinkProgram({path, std::move(lines)},
                      {.exampleFolders = std::vector<std::string>(exampleFolders.begin(), exampleFolders.end())});
    if (const auto* error = std::get_if<LinkError>(&linked)) {
        return LinkErrorLines(*error, language);
    }
    // The linked list is turned back into editor lines, so callers handle linked and plain
    // programs alike.
    return ProgramToRun{EditorLinesFromProgramList(std::move(std::get<LinkedProgram>(linked).lines)), true};
}

std::string LinkedNote(const std::string& path, std::size_t lineCount, Language language)
{
    return Say(language,
               {"%1: directives linked into a program of %2 lines", "%1: 指示行をリンクしました (%2 行のプログラム)"},
               {path, std::to_string(lineCount)});
}

std::optional<TextLines> ReadProgramToRun(const std::string& path, std::span<const std::string> exampleFolders,
                                          Language language, std::ostream& err)
{
    std::optional<TextLines> lines = ReadEditorLines(path, language, err);
    if (!lines) {
        return std::nullopt;
    }
    auto program = LinkedWhereNeeded(path, std::move(*lines), exampleFolders, language);
    if (const auto* errorLines = std::get_if<std::vector<std::string>>(&program)) {
        for (const std::string& line : *errorLines) {
            err << "tessivar: " << VisibleText(line) << '\n';
        }
        return std::nullopt;
    }
    ProgramToRun& run = std::get<ProgramToRun>(program);
    if (run.linked) {
        // The note counts the lines of the program list derived again from the editor lines, not
        // the editor lines themselves.
        err << "tessivar: " << VisibleText(LinkedNote(path, ProgramListFromEditorLines(run.lines).size(), language))
            << '\n';
    }
    return std::move(run.lines);
}

} // namespace tessivar
