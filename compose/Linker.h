#pragma once

#include "Directive.h"
#include "LinkError.h"
#include "ProgramFiles.h"
#include "ProgramText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tessivar {

// A program to link. Its directives name files relative to the folder of `path`.
struct ProgramSource {
    std::string path; // may name no file (a program not saved yet)
    TextLines lines; // the editor lines
};

struct LinkOptions {
    // Where a name without a folder that is not beside its program is looked up.
    std::vector<std::string> exampleFolders{};
    const ProgramFiles* files = nullptr; // none: the files on disk
};

// Where a line of the linked program comes from: the line itself, or for the
// lines a directive adds around a program, the directive.
struct LineOrigin {
    std::size_t file = 0; // into LinkedProgram::files
    std::int64_t line = 0; // from 1

    bool operator==(const LineOrigin&) const = default;
};

struct LinkedProgram {
    // The program list: no directive left, every jump target absolute, a
    // comment line before each block a directive became.
    TextLines lines;
    std::vector<LineOrigin> origins; // one per line
    std::vector<std::string> files; // the top program's path first
};

// Puts every directive's program in its place, as a plain program: a program
// with no directive keeps its lines, its J lines written with absolute
// targets, and a linked program links to itself.
//
// The lines of the top program are kept as written, comments too; the lines
// of the programs it calls or joins come without their comments, each block
// named by the comment before it, so that the linked program stays readable
// without growing by every header of every copy.
std::variant<LinkedProgram, LinkError> LinkProgram(const ProgramSource& source, const LinkOptions& options = {});

// Some line of `lines` is a directive.
bool HoldsDirectives(const TextLines& lines);

// What one directive line becomes, found without linking the rest of its program.
struct DirectiveExpansion {
    Directive directive;
    std::vector<std::string> programs; // the files its names lead to
    std::int64_t lines = 0; // the lines it becomes, its comment line included
    std::int64_t registers = 0; // for a call, the registers above the caller's that it uses
};

// The directive at 0-based `lineIndex` of the program list of `caller`.
std::variant<DirectiveExpansion, LinkError> DescribeDirective(const ProgramSource& caller, std::size_t lineIndex,
                                                              const LinkOptions& options = {});

} // namespace tessivar
