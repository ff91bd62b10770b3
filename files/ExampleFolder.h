#pragma once

#include <string>
#include <string_view>

namespace tessivar {

// Where the example programs are for a program whose executable lies in
// `executableFolder`: the folder "examples" beside it (the build folder), or
// the data folder of the installation; empty when neither is. The window's
// example menu and the command line's program lookup both ask here.
std::string ExampleFolder(const std::string& executableFolder);

// A program file's name without its ".urm".
std::string_view WithoutProgramExtension(std::string_view fileName);

// An example's name, as directives and the window call it: its file's name
// without the number before "-" and without ".urm" ("03-multiplication.urm"
// is "multiplication").
std::string_view ExampleName(std::string_view fileName);

// The folder of the running executable; empty when the system does not say.
std::string ExecutableFolder();

} // namespace tessivar
