#pragma once

#include "Directive.h"
#include "Message.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tessivar {

// A line of a program file, by the file's path as the linker names it and the
// line's number from 1, as jumps count lines.
struct SourceLine {
    std::string file;
    std::int64_t line = 0;

    bool operator==(const SourceLine&) const = default;
};

// What can stop linking, each with what its message names.
namespace link_problem {

struct UnreadableDirective {
    DirectiveProblem problem;
};

struct ProgramNotFound {
    std::string name; // as written
    std::vector<std::string> tried; // the files tried beside the program
    std::vector<std::string> exampleFolders; // where it was looked up among the examples
};

struct ProgramUnreadable {
    std::string path;
    Message reason;
};

// A program that is being linked is called again from within itself.
struct CallsItself {
    std::vector<std::string> cycle; // from that program, through those it calls, to it again
};

// The program states its inputs by its example input line ("/ 入力例: 3, 4").
struct WrongArgumentCount {
    std::string path;
    std::size_t inputs = 0; // the program's
    std::size_t given = 0; // by the directive
};

// The call's registers, placed above the caller's, would pass R(256).
struct RegistersPastLimit {
    std::string path; // the program called
    std::int64_t callerRegisters = 0; // the call's registers start above these
    std::int64_t callRegisters = 0; // and the call needs this many
};

// The linked program would be so long that line numbers leave the 32-bit range
// of jump targets.
struct LinesPastLimit {
    std::uint64_t lines = 0; // at least this many
};

} // namespace link_problem

using LinkProblem
    = std::variant<link_problem::UnreadableDirective, link_problem::ProgramNotFound, link_problem::ProgramUnreadable,
                   link_problem::CallsItself, link_problem::WrongArgumentCount, link_problem::RegistersPastLimit,
                   link_problem::LinesPastLimit>;

struct LinkError {
    SourceLine at; // the directive at fault
    std::vector<SourceLine> chain; // the directives that led to `at`'s program, the top program's first
    LinkProblem problem;
};

} // namespace tessivar
