#pragma once

#include "CommandLineLanguage.h"
#include "ProgramText.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tessivar {

// The editor lines of the program file at `path`, as the window would open it;
// on failure the reason goes to `err` in `language` and nothing is returned.
std::optional<TextLines> ReadEditorLines(const std::string& path, Language language, std::ostream& err);

// A program as the machine is to run it.
struct ProgramToRun {
    TextLines lines; // editor lines
    bool linked = false; // its directives were linked
};

// The editor lines of the program at `path` as they are, or linked when they
// hold directives (examples looked up in `exampleFolders`); on failure, the
// lines of the link error in `language`.
std::variant<ProgramToRun, std::vector<std::string>> LinkedWhereNeeded(const std::string& path, TextLines lines,
                                                                       std::span<const std::string> exampleFolders,
                                                                       Language language);

// What standard error is told once the program at `path` was linked into `lineCount` lines.
std::string LinkedNote(const std::string& path, std::size_t lineCount, Language language);

// The program file at `path` read and linked where needed, `err` told so once
// or told why it cannot be run.
std::optional<TextLines> ReadProgramToRun(const std::string& path, std::span<const std::string> exampleFolders,
                                          Language language, std::ostream& err);

} // namespace tessivar
