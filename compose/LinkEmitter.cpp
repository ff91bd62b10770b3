#include "LinkEmitter.h"

#include <string_view>

namespace tessivar {

namespace {

std::string InstructionText(std::string_view mnemonic, std::initializer_list<std::int64_t> numbers)
{
    std::string text(mnemonic);
    for (const std::int64_t number : numbers) {
        text.append(text.size() == mnemonic.size() ? "(" : ",").append(std::to_string(number));
    }
    return text.append(")");
}

// The line where a taken jump of `line` continues, from 1: a target before the
// first line stays one that is never taken, one past the last line goes to the
// end of the body.
std::int64_t JumpTarget(const UnitLine& line, const std::vector<std::int64_t>& starts)
{
    const std::int64_t jumpPC = line.decoded.JumpPC;
    if (jumpPC < -1) {
        return -1;
    }
    const auto index = static_cast<std::size_t>(jumpPC + 1);
    return (index < starts.size() ? starts[index] : starts.back()) + 1;
}

std::string LineText(const UnitLine& line, bool asWritten, std::int64_t shift, const std::vector<std::int64_t>& starts)
{
    const std::int64_t first = line.decoded.FirstArg + shift;
    const std::int64_t second = line.decoded.SecondArg + shift;
    switch (line.kind) {
    case InstructionKind::J:
        return InstructionText("J", {first, second, JumpTarget(line, starts)});
    case InstructionKind::S:
    case InstructionKind::Z:
    case InstructionKind::T:
        if (asWritten) {
            return line.text;
        }
        if (line.kind == InstructionKind::T) {
            return InstructionText("T", {first, second});
        }
        return InstructionText(line.kind == InstructionKind::S ? "S" : "Z", {first});
    case InstructionKind::Comment:
    case InstructionKind::NoOp:
        break;
    }
    return line.text;
}

} // namespace

void LinkEmitter::Top(const ProgramUnit& top)
{
    FileIndex(top.path);
    Body(top, true, 0, top.named);
}

void LinkEmitter::Body(const ProgramUnit& unit, bool asWritten, std::int64_t shift, std::int64_t scratch)
{
    // Where each line's lines start once linked; the last entry is where the body ends.
    std::vector<std::int64_t> starts{static_cast<std::int64_t>(out_.lines.size())};
    for (const UnitLine& line : unit.lines) {
        starts.push_back(starts.back() + static_cast<std::int64_t>(LineSize(line, asWritten)));
    }
    for (std::size_t index = 0; index < unit.lines.size(); ++index) {
        const UnitLine& line = unit.lines[index];
        if (line.expansion) {
            Block(*line.expansion, unit.Where(index), shift, scratch);
        } else if (asWritten || line.kind != InstructionKind::Comment) {
            Emit(LineText(line, asWritten, shift, starts), unit.Where(index));
        }
    }
}

// A call copies its arguments into the program's input registers, clears the
// rest of the program's registers, runs the program above the caller's
// registers and copies its R(1) into the result register; a join runs the
// program on the caller's registers, its calls in the caller's scratch area.
void LinkEmitter::Block(const Expansion& expansion, const SourceLine& at, std::int64_t shift, std::int64_t scratch)
{
    Emit(expansion.header, at);
    if (expansion.join) {
        Body(*expansion.program, false, shift, scratch);
        return;
    }
    const std::int64_t base = scratch;
    std::int64_t input = 0;
    for (const int argument : expansion.arguments) {
        Emit(InstructionText("T", {argument + shift, base + ++input}), at);
    }
    for (std::int64_t cleared = ClearedRegisters(expansion); cleared > 0; --cleared) {
        Emit(InstructionText("Z", {base + ++input}), at);
    }
    Body(*expansion.program, false, base, base + expansion.program->named);
    Emit(InstructionText("T", {base + 1, expansion.result + shift}), at);
}

void LinkEmitter::Emit(std::string text, const SourceLine& from)
{
    out_.lines.push_back(std::move(text));
    out_.origins.push_back({FileIndex(from.file), from.line});
}

std::size_t LinkEmitter::FileIndex(const std::string& file)
{
    const auto [entry, added] = fileIndexes_.try_emplace(file, out_.files.size());
    if (added) {
        out_.files.push_back(file);
    }
    return entry->second;
}

} // namespace tessivar
