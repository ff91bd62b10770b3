/*
 * Builds the small programs that /@primrec and /@mu lines run. Each is a list of instructions and
 * calls, read into a ProgramUnit that stands at the directive and is measured like a loaded one.
 * Jump targets count items from 1, one line per call, so they stay right however large a called
 * block grows once linked.
 */
#include "RecursionPrograms.h"

#include "BlockHeader.h"

#include <numeric>
#include <string>
#include <variant>
#include <vector>

namespace tessivar {

namespace {

struct Call {
    const ProgramUnit* program = nullptr;
    std::vector<int> arguments;
    int result = 0;
};

using Item = std::variant<std::string, Call>; // an instruction, or a call

std::string R(std::size_t number)
{
    return std::to_string(number);
}

// R(1) … R(n), then `more`.
std::vector<int> Registers(std::size_t n, std::initializer_list<std::size_t> more)
{
    // E.g. n = 2 with `more` {4, 5} gives {1, 2, 4, 5}.
    std::vector<int> registers(n);
    std::iota(registers.begin(), registers.end(), 1);
    registers.insert(registers.end(), more.begin(), more.end());
    return registers;
}

std::string CallText(const Call& call)
{
    std::string text = "/@call ";
    text.append(call.program->path);
    for (const int argument : call.arguments) {
        text.append(" ").append(std::to_string(argument));
    }
    return text.append(" -> ").append(std::to_string(call.result));
}

std::unique_ptr<ProgramUnit> MakeProgram(const std::vector<Item>& items, const SourceLine& at, std::string_view what)
{
    auto unit = std::make_unique<ProgramUnit>();
    unit->path = at.file + ":" + std::to_string(at.line) + " " + std::string(what);
    unit->madeFor = at;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (const auto* instruction = std::get_if<std::string>(&items[index])) {
            unit->lines.push_back(ReadUnitLine(*instruction, index, items.size()));
            continue;
        }
        const Call& call = std::get<Call>(items[index]);
        UnitLine line = ReadUnitLine(CallText(call), index, items.size());
        // The expansion holds the program itself; the /@call text only names it, for the header.
        line.expansion = Expansion{.program = call.program,
                                   .arguments = call.arguments,
                                   .result = call.result,
                                   .header = BlockHeader(at, line.text, {})};
        unit->lines.push_back(std::move(line));
    }
    Measure(*unit);
    return unit;
}

} // namespace

std::unique_ptr<ProgramUnit> RecursionProgram(const ProgramUnit& f, const ProgramUnit& g, std::size_t n,
                                              const SourceLine& at)
{
    const std::size_t y = n + 1, counter = n + 2, h = n + 3;
    return MakeProgram(
        {
            Call{&f, Registers(n, {}), static_cast<int>(h)},
            "Z(" + R(counter) + ")",
            "J(" + R(counter) + "," + R(y) + ",7)",
            Call{&g, Registers(n, {counter, h}), static_cast<int>(h)},
            "S(" + R(counter) + ")",
            "J(1,1,3)",
            "T(" + R(h) + ",1)",
        },
        at, "/@primrec");
}

std::unique_ptr<ProgramUnit> SearchProgram(const ProgramUnit& f, std::size_t n, const SourceLine& at)
{
    // Tries y = 0, 1, … until f(x, y) equals the cleared `zero`, then returns y. E.g. f(x, 0) = 3
    // and f(x, 1) = 0 returns 1.
    const std::size_t y = n + 1, value = n + 2, zero = n + 3;
    return MakeProgram(
        {
            "Z(" + R(y) + ")",
            "Z(" + R(zero) + ")",
            Call{&f, Registers(n, {y}), static_cast<int>(value)},
            "J(" + R(value) + "," + R(zero) + ",7)",
            "S(" + R(y) + ")",
            "J(1,1,3)",
            "T(" + R(y) + ",1)",
        },
        at, "/@mu");
}

} // namespace tessivar
