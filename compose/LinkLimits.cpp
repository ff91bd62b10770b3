/*
 * Stops linking before anything is written when a call's registers or the linked program's length
 * would pass the machine's limits. Both checks walk the top program, and reach the programs it
 * uses only through joins.
 */
#include "LinkLimits.h"

#include "Machine.h"
#include "UnitLoader.h"

#include <vector>

namespace tessivar {

namespace {

void CheckCalls(const ProgramUnit& unit, std::int64_t base, std::vector<SourceLine>& chain)
{
    for (std::size_t index = 0; index < unit.lines.size(); ++index) {
        const std::optional<Expansion>& expansion = unit.lines[index].expansion;
        if (!expansion) {
            continue;
        }
        // A joined program runs on its caller's registers, so its calls keep the same base. The
        // join line stays on `chain` only while that program is checked.
        if (expansion->join) {
            chain.push_back(unit.Where(index));
            CheckCalls(*expansion->program, base, chain);
            chain.pop_back();
        } else if (base + CallRegisters(*expansion) > kRegisterCount) {
            throw LinkFailure{
                LinkError{unit.Where(index), chain,
                          link_problem::RegistersPastLimit{expansion->program->path, base, CallRegisters(*expansion)}}};
        }
    }
}

} // namespace

void CheckRegisterLimit(const ProgramUnit& top)
{
    std::vector<SourceLine> chain;
    CheckCalls(top, top.named, chain);
}

void CheckLengthLimit(const ProgramUnit& top)
{
    std::uint64_t total = 0;
    std::optional<std::size_t> crossing;
    for (std::size_t index = 0; index < top.lines.size(); ++index) {
        total = SaturatingAdd(total, LineSize(top.lines[index], true));
        // Only the first line that crosses the limit is kept, but the summing goes on, so the
        // error reports the whole saturated total.
        if (!crossing && total > static_cast<std::uint64_t>(kLongestLinkedProgram)) {
            crossing = index;
        }
    }
    if (crossing) {
        throw LinkFailure{LinkError{top.Where(*crossing), {}, link_problem::LinesPastLimit{total}}};
    }
}

} // namespace tessivar
