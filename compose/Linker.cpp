/*
 * Entry points of the linker. Each one builds a UnitLoader over the given files or the disk, and
 * returns any LinkFailure thrown while loading, checking or writing as a LinkError.
 */
#include "Linker.h"

#include "LinkEmitter.h"
#include "LinkLimits.h"
#include "UnitLoader.h"

#include <algorithm>

namespace tessivar {

namespace {

const ProgramFiles& FilesOf(const LinkOptions& options)
{
    // One disk reader, made on first use, serves every call whose options name no files.
    static const DiskProgramFiles disk;
    return options.files != nullptr ? *options.files : disk;
}

} // namespace

std::variant<LinkedProgram, LinkError> LinkProgram(const ProgramSource& source, const LinkOptions& options)
{
    try {
        UnitLoader loader(options, FilesOf(options));
        const ProgramUnit& top = loader.LoadTop(source);
        // Both limits are checked before emitting, as LinkEmitter assumes. The unit `top` refers
        // to is used only while `loader` is in scope.
        CheckRegisterLimit(top);
        CheckLengthLimit(top);
        LinkedProgram linked;
        LinkEmitter(linked).Top(top);
        return linked;
    } catch (const LinkFailure& failure) {
        return failure.error;
    }
}

bool HoldsDirectives(const TextLines& lines)
{
    return std::ranges::any_of(lines, [](const std::string& line) { return IsDirectiveLine(line); });
}

std::variant<DirectiveExpansion, LinkError> DescribeDirective(const ProgramSource& caller, std::size_t lineIndex,
                                                              const LinkOptions& options)
{
    try {
        UnitLoader loader(options, FilesOf(options));
        const UnitLine& line = loader.LoadTopLine(caller, lineIndex).lines[lineIndex];
        const Expansion& expansion = *line.expansion;
        // A join counts its program's named registers, which are the caller's own. A call counts
        // those above the caller's, e.g. 4 for 2 arguments with 3 named and 1 scratch.
        return DirectiveExpansion{
            .directive = std::get<Directive>(ParseDirective(line.text)),
            .programs = expansion.files,
            .lines = static_cast<std::int64_t>(BlockSize(expansion)),
            .registers = expansion.join ? expansion.program->named : CallRegisters(expansion),
        };
    } catch (const LinkFailure& failure) {
        return failure.error;
    }
}

} // namespace tessivar
