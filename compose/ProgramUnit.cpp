/*
 * Measures programs for linking: what each line becomes, the highest register it names, and the
 * registers its calls need above that. Measure folds these into a unit's fields, which the sizes
 * of directives that use the unit then read.
 */
#include "ProgramUnit.h"

#include <algorithm>

namespace tessivar {

SourceLine ProgramUnit::Where(std::size_t index) const
{
    // A made program reports every one of its lines at its directive.
    return madeFor.value_or(SourceLine{path, static_cast<std::int64_t>(index) + 1});
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b)
{
    return std::min(a + b, kSizeCap); // both at most kSizeCap: no wrap
}

UnitLine ReadUnitLine(std::string text, std::size_t index, std::size_t lineCount)
{
    UnitLine line{.text = std::move(text)};
    line.decoded = DecodeInstruction(PrepareProgramLine(line.text), static_cast<std::int64_t>(index),
                                     static_cast<std::int32_t>(lineCount));
    line.kind = ClassifyInstruction(line.decoded);
    return line;
}

std::int64_t CallRegisters(const Expansion& call)
{
    const auto arguments = static_cast<std::int64_t>(call.arguments.size());
    // E.g. 5 arguments to a program with 3 named and 2 scratch registers need 5. A program with no
    // registers and no arguments still needs R(1).
    return std::max({arguments, call.program->named + call.program->scratch, std::int64_t{1}});
}

std::int64_t ClearedRegisters(const Expansion& call)
{
    const auto arguments = static_cast<std::int64_t>(call.arguments.size());
    // E.g. named 4 with 2 arguments clears two registers; named 0 with no arguments clears R(1);
    // more arguments than named registers clears none.
    return std::max(std::max(call.program->named, std::int64_t{1}) - arguments, std::int64_t{0});
}

std::uint64_t BlockSize(const Expansion& expansion)
{
    if (expansion.join) {
        return SaturatingAdd(1, expansion.program->size);
    }
    const std::uint64_t copies = expansion.arguments.size() + static_cast<std::uint64_t>(ClearedRegisters(expansion));
    // The 2 are the comment line and the copy of the result, so 2 arguments, 2 cleared registers
    // and a 10-line program make 16 lines.
    return SaturatingAdd(copies + 2, expansion.program->size);
}

namespace {

std::int64_t HighestRegister(const UnitLine& line)
{
    switch (line.kind) {
    case InstructionKind::S:
    case InstructionKind::Z:
        return line.decoded.FirstArg;
    case InstructionKind::T:
    case InstructionKind::J:
        return std::max(line.decoded.FirstArg, line.decoded.SecondArg);
    case InstructionKind::Comment:
    case InstructionKind::NoOp:
        break;
    }
    // Directive lines are comments to the machine, so they fall through the switch. A joined
    // program's registers are the caller's own, while a call names only its arguments and result.
    if (!line.expansion) {
        return 0;
    }
    const Expansion& expansion = *line.expansion;
    if (expansion.join) {
        return expansion.program->named;
    }
    std::int64_t highest = expansion.result;
    for (const int argument : expansion.arguments) {
        highest = std::max<std::int64_t>(highest, argument);
    }
    return highest;
}

// A joined program's calls share the scratch area of the program it is joined to.
std::int64_t ScratchRegisters(const Expansion& expansion)
{
    return expansion.join ? expansion.program->scratch : CallRegisters(expansion);
}

} // namespace

std::uint64_t LineSize(const UnitLine& line, bool keepComments)
{
    if (line.expansion) {
        return BlockSize(*line.expansion);
    }
    return line.kind == InstructionKind::Comment && !keepComments ? 0 : 1;
}

void Measure(ProgramUnit& unit)
{
    // Resetting first lets Measure run again. `size` leaves comments out because only the called
    // or joined copies are sized this way.
    unit.named = 0;
    unit.scratch = 0;
    unit.size = 0;
    for (const UnitLine& line : unit.lines) {
        unit.named = std::max(unit.named, HighestRegister(line));
        if (line.expansion) {
            unit.scratch = std::max(unit.scratch, ScratchRegisters(*line.expansion));
        }
        unit.size = SaturatingAdd(unit.size, LineSize(line, false));
    }
}

} // namespace tessivar
