#pragma once

#include "ProgramFiles.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessivar {

struct FoundProgram {
    std::string path; // as the linker names it in messages and comments
    std::string identity; // ProgramFiles::Identity
};

// The file that `name`, written in a directive of a program in `folder`, stands
// for: `name` in that folder, or with ".urm" added; failing both, a name without
// a folder is looked up among the examples in `exampleFolders` by their names
// without number and suffix ("multiplication" finds "03-multiplication.urm").
std::optional<FoundProgram> FindProgram(const std::string& name, const std::string& folder,
                                        std::span<const std::string> exampleFolders, const ProgramFiles& files);

// The files FindProgram tries beside the program, in turn.
std::vector<std::string> PathsTried(const std::string& name, const std::string& folder);

// FindProgram looks a name without a folder up among the examples.
bool LooksAmongExamples(const std::string& name);

} // namespace tessivar
