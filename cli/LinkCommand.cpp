/*
 * Links a program file for the link command. The editor lines are read without linking and then
 * always linked. Every line of a link error is written to `err`. The linked list is turned back
 * into editor lines, which go either to `out` or to the output file as unmarked UTF-8.
 */
#include "LinkCommand.h"

#include "ExitCode.h"
#include "LinkErrorText.h"
#include "Linker.h"
#include "Phrase.h"
#include "ProgramFile.h"
#include "ProgramFileInput.h"
#include "VisibleText.h"

#include <variant>

namespace tessivar {

int RunLink(const LinkRequest& request, Language language, std::ostream& out, std::ostream& err)
{
    std::optional<TextLines> lines = ReadEditorLines(request.programPath, language, err);
    if (!lines) {
        return kExitUsage;
    }
    auto linked = LinkProgram({request.programPath, std::move(*lines)}, {.exampleFolders = request.exampleFolders});
    // On a link error nothing is written to `out` or to the output file.
    if (const auto* error = std::get_if<LinkError>(&linked)) {
        for (const std::string& line : LinkErrorLines(*error, language)) {
            err << "tessivar: " << VisibleText(line) << '\n';
        }
        return kExitUsage;
    }
    // Lines that load as the linked program list again, also as a file.
    const TextLines editorLines = EditorLinesFromProgramList(std::move(std::get<LinkedProgram>(linked).lines));
    if (!request.outputPath) {
        for (const std::string& line : editorLines) {
            out << line << '\n';
        }
        return kExitEnded;
    }
    if (const auto error = WriteProgramFile(*request.outputPath, editorLines, TextEncoding::Utf8Unmarked)) {
        // The write failure's message is passed through VisibleText, like each link error line.
        err << "tessivar: " << VisibleText(Say(language, error->message)) << '\n';
        return kExitUsage;
    }
    return kExitEnded;
}

} // namespace tessivar
