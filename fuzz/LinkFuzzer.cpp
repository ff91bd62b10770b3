// Linking: random call trees of small programs, linked and run, end with the
// registers that running the pieces one after another gives, in an
// interpreter of this file's own that carries out each directive as its
// meaning says (a call on fresh registers, a join on the caller's, the
// recursion and the search as loops of calls). Besides random programs the
// trees call three pieces that compute something (addition, subtraction
// down to 0, the predecessor), so that recursions and searches have values
// worth finding. A program that calls itself, directly or through others, is
// refused as such, and a linked program links to itself.

#include "CompiledProgram.h"
#include "FuzzCheck.h"
#include "Linker.h"
#include "Machine.h"
#include "MemoryProgramFiles.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace tessivar;
using fuzz::Check;

// Registers R(1) to R(4) and no more, so that relocated calls stay far below R(256).
constexpr int kRegisters = 4;
constexpr std::size_t kLargestProgramCount = 6;
// Directive lines in a program: with six levels the linked program stays within some ten thousand lines.
constexpr int kLargestCallCount = 3;

struct Instruction {
    char mnemonic = 'S'; // S, Z, T, J; '/' a comment; '-' a line that does nothing
    int first = 1;
    int second = 1;
    bool relative = false; // J: ".k" rather than q
    int target = 0; // J: q or k
};

struct Call {
    DirectiveKind kind = DirectiveKind::Call;
    std::vector<std::size_t> programs; // indexes of the programs named
    std::vector<int> arguments;
    int result = 0;
};

using Line = std::variant<Instruction, Call>;
using Program = std::vector<Line>;

std::string ProgramName(std::size_t index)
{
    return "p" + std::to_string(index);
}

std::string LineText(const Line& line)
{
    if (const auto* instruction = std::get_if<Instruction>(&line)) {
        const std::string a = std::to_string(instruction->first);
        const std::string b = std::to_string(instruction->second);
        switch (instruction->mnemonic) {
        case 'S':
        case 'Z':
            return std::string(1, instruction->mnemonic) + "(" + a + ")";
        case 'T':
            return "T(" + a + "," + b + ")";
        case 'J':
            return "J(" + a + "," + b + "," + (instruction->relative ? "." : "") + std::to_string(instruction->target)
                + ")";
        case '/':
            return "/ note";
        default:
            return "S(0)";
        }
    }
    const Call& call = std::get<Call>(line);
    std::string text = "/@" + std::string(DirectiveKeyword(call.kind));
    for (const std::size_t program : call.programs) {
        text += " " + ProgramName(program);
    }
    if (call.kind == DirectiveKind::Join) {
        return text;
    }
    for (const int argument : call.arguments) {
        text += " " + std::to_string(argument);
    }
    return text + " -> " + std::to_string(call.result);
}

Instruction Jump(int first, int second, int target, bool relative = false)
{
    return {.mnemonic = 'J', .first = first, .second = second, .relative = relative, .target = target};
}

Instruction Op(char mnemonic, int first, int second = 1)
{
    return {.mnemonic = mnemonic, .first = first, .second = second};
}

// R(1) + R(2), with relative jumps.
const Program kAddition{Op('Z', 3), Jump(2, 3, 4, true), Op('S', 1), Op('S', 3), Jump(1, 1, -3, true)};
// R(1) - R(2), or 0 where that is negative.
const Program kSubtraction{Op('Z', 3), Op('T', 2, 4), Jump(1, 4, 8), Jump(1, 3, 10), Op('S', 3),
                           Op('S', 4), Jump(1, 1, 3), Op('T', 3, 1), Jump(1, 1, 0),  Op('Z', 1)};
// R(1) - 1, or 0 for 0.
const Program kPredecessor{Op('Z', 2), Jump(1, 2, 0), Op('Z', 3),    Op('S', 3),   Jump(1, 3, 9),
                           Op('S', 2), Op('S', 3),    Jump(1, 1, 5), Op('T', 2, 1)};
constexpr std::size_t kPieceCount = 3;

class Generator {
public:
    explicit Generator(FuzzedDataProvider& data) : data_(data) {}

    // The random programs, the first of them the top program, then the pieces.
    std::vector<Program> Programs()
    {
        std::vector<Program> programs(data_.ConsumeIntegralInRange<std::size_t>(1, kLargestProgramCount));
        for (std::size_t index = 0; index < programs.size(); ++index) {
            const int lineCount = data_.ConsumeIntegralInRange(1, 8);
            calls_ = 0;
            for (int pc = 0; pc < lineCount; ++pc) {
                programs[index].push_back(MakeLine(index, programs.size(), pc, lineCount));
            }
        }
        programs.insert(programs.end(), {kAddition, kSubtraction, kPredecessor});
        return programs;
    }

private:
    int Register() { return data_.ConsumeIntegralInRange(1, kRegisters); }

    // A piece, or mostly a random program further down the list, so that
    // calls form a tree; now and then one further up, which may close a circle.
    std::size_t Callee(std::size_t caller, std::size_t count)
    {
        if (data_.ConsumeBool()) {
            return count + data_.ConsumeIntegralInRange<std::size_t>(0, kPieceCount - 1);
        }
        if (caller + 1 == count || data_.ConsumeIntegralInRange(0, 15) == 0) {
            return data_.ConsumeIntegralInRange<std::size_t>(0, count - 1);
        }
        return data_.ConsumeIntegralInRange<std::size_t>(caller + 1, count - 1);
    }

    Line MakeLine(std::size_t caller, std::size_t count, int pc, int lineCount)
    {
        const int kind = data_.ConsumeIntegralInRange(0, 11);
        if (kind >= 9 && calls_ < kLargestCallCount) {
            ++calls_;
            return MakeCall(caller, count);
        }
        Instruction instruction{.mnemonic = data_.PickValueInArray({'S', 'S', 'Z', 'T', 'J', 'J', 'J', '/', '-'}),
                                .first = Register(),
                                .second = Register()};
        if (instruction.mnemonic == 'J') {
            instruction.relative = data_.ConsumeBool();
            instruction.target = instruction.relative ? data_.ConsumeIntegralInRange(-pc - 2, lineCount - pc + 1)
                                                      : data_.ConsumeIntegralInRange(-2, lineCount + 2);
        }
        return instruction;
    }

    Call MakeCall(std::size_t caller, std::size_t count)
    {
        Call call{.kind = data_.PickValueInArray(
                      {DirectiveKind::Call, DirectiveKind::Join, DirectiveKind::PrimRec, DirectiveKind::Mu})};
        call.programs.push_back(Callee(caller, count));
        if (call.kind == DirectiveKind::Join) {
            return call;
        }
        if (call.kind == DirectiveKind::PrimRec) {
            call.programs.push_back(Callee(caller, count));
        }
        const int arguments = data_.ConsumeIntegralInRange(call.kind == DirectiveKind::PrimRec ? 1 : 0, 3);
        for (int argument = 0; argument < arguments; ++argument) {
            call.arguments.push_back(Register());
        }
        call.result = Register();
        return call;
    }

    FuzzedDataProvider& data_;
    int calls_ = 0; // directive lines in the program being made
};

// Some program reached from the first calls one that is still running: the
// linker must refuse it.
bool CallsItself(const std::vector<Program>& programs, std::size_t index, std::vector<int>& state)
{
    state[index] = 1; // being visited
    for (const Line& line : programs[index]) {
        if (const auto* call = std::get_if<Call>(&line)) {
            for (const std::size_t callee : call->programs) {
                if (state[callee] == 1 || (state[callee] == 0 && CallsItself(programs, callee, state))) {
                    return true;
                }
            }
        }
    }
    state[index] = 2; // done
    return false;
}

// The highest register the program names, with those of the programs it joins.
int NamedRegisters(const std::vector<Program>& programs, std::size_t index)
{
    int highest = 0;
    for (const Line& line : programs[index]) {
        if (const auto* instruction = std::get_if<Instruction>(&line)) {
            if (instruction->mnemonic == 'S' || instruction->mnemonic == 'Z') {
                highest = std::max(highest, instruction->first);
            } else if (instruction->mnemonic == 'T' || instruction->mnemonic == 'J') {
                highest = std::max({highest, instruction->first, instruction->second});
            }
            continue;
        }
        const Call& call = std::get<Call>(line);
        if (call.kind == DirectiveKind::Join) {
            highest = std::max(highest, NamedRegisters(programs, call.programs.front()));
            continue;
        }
        highest = std::max(highest, call.result);
        for (const int argument : call.arguments) {
            highest = std::max(highest, argument);
        }
    }
    return highest;
}

using Registers = std::array<std::int64_t, kRegisters + 1>; // R(1) to R(4); entry 0 unused

// Carries out the pieces one after another, each directive by its meaning.
class Interpreter {
public:
    Interpreter(const std::vector<Program>& programs, std::uint64_t budget) : programs_(programs), budget_(budget) {}

    // False when the budget of lines ran out first.
    bool Run(std::size_t index, Registers& registers)
    {
        const Program& program = programs_[index];
        const auto count = static_cast<std::int64_t>(program.size());
        for (std::int64_t pc = 0; pc < count;) {
            if (budget_-- == 0) {
                return false;
            }
            if (const auto* call = std::get_if<Call>(&program[static_cast<std::size_t>(pc)])) {
                if (!Carry(*call, registers)) {
                    return false;
                }
                ++pc;
                continue;
            }
            pc = Step(std::get<Instruction>(program[static_cast<std::size_t>(pc)]), pc, count, registers);
        }
        return true;
    }

private:
    // The next pc; `count` or more ends the program.
    static std::int64_t Step(const Instruction& line, std::int64_t pc, std::int64_t count, Registers& r)
    {
        switch (line.mnemonic) {
        case 'S':
            ++r[line.first];
            break;
        case 'Z':
            r[line.first] = 0;
            break;
        case 'T':
            r[line.second] = r[line.first];
            break;
        case 'J':
            if (r[line.first] == r[line.second]) {
                // A line before the first is never jumped to; line 0, and the
                // line just before the first relatively, end the program.
                const std::int64_t to = line.relative ? pc + line.target : line.target - 1;
                if (!line.relative && line.target == 0) {
                    return count;
                }
                if (to == -1 && line.relative) {
                    return count;
                }
                if (to >= 0) {
                    return to;
                }
            }
            break;
        default:
            break;
        }
        return pc + 1;
    }

    // The program's R(1) after it ran on fresh registers holding `inputs`; a
    // call costs a line of the budget too, so that a search through calls of
    // a program without lines ends.
    std::optional<std::int64_t> Value(std::size_t index, const std::vector<std::int64_t>& inputs)
    {
        if (budget_-- == 0) {
            return std::nullopt;
        }
        Registers fresh{};
        for (std::size_t input = 0; input < inputs.size(); ++input) {
            fresh[input + 1] = inputs[input];
        }
        if (!Run(index, fresh)) {
            return std::nullopt;
        }
        return fresh[1];
    }

    bool Carry(const Call& call, Registers& registers)
    {
        if (call.kind == DirectiveKind::Join) {
            return Run(call.programs.front(), registers);
        }
        std::vector<std::int64_t> x;
        for (const int argument : call.arguments) {
            x.push_back(registers[argument]);
        }
        std::optional<std::int64_t> value;
        switch (call.kind) {
        case DirectiveKind::Call:
            value = Value(call.programs[0], x);
            break;
        case DirectiveKind::PrimRec:
            value = Recursion(call, x);
            break;
        case DirectiveKind::Mu:
            value = Search(call, x);
            break;
        case DirectiveKind::Join:
            break;
        }
        if (value) {
            registers[call.result] = *value;
        }
        return value.has_value();
    }

    std::optional<std::int64_t> Recursion(const Call& call, std::vector<std::int64_t> x)
    {
        const std::int64_t y = x.back();
        x.pop_back();
        std::optional<std::int64_t> h = Value(call.programs[0], x);
        for (std::int64_t k = 0; h && k < y; ++k) {
            std::vector<std::int64_t> inputs = x;
            inputs.push_back(k);
            inputs.push_back(*h);
            h = Value(call.programs[1], inputs);
        }
        return h;
    }

    std::optional<std::int64_t> Search(const Call& call, std::vector<std::int64_t> x)
    {
        x.push_back(0);
        for (;; ++x.back()) {
            const std::optional<std::int64_t> f = Value(call.programs[0], x);
            if (!f) {
                return std::nullopt;
            }
            if (*f == 0) {
                return x.back();
            }
        }
    }

    const std::vector<Program>& programs_;
    std::uint64_t budget_;
};

constexpr std::uint64_t kBudget = 20'000;
// A linked call adds a few lines of copies and clears to each line the pieces run.
constexpr std::uint64_t kLinkedLinesPerLine = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::vector<Program> programs = Generator(data).Programs();
    Registers registers{};
    for (int number = 1; number <= kRegisters; ++number) {
        registers[number] = data.ConsumeIntegralInRange<std::int64_t>(0, 4);
    }
    const LoopAcceleration acceleration = data.ConsumeBool() ? LoopAcceleration::On : LoopAcceleration::Off;

    MemoryProgramFiles files;
    std::vector<TextLines> texts;
    for (std::size_t index = 0; index < programs.size(); ++index) {
        TextLines text;
        for (const Line& line : programs[index]) {
            text.push_back(LineText(line));
        }
        files.Add("lib/" + ProgramName(index) + ".urm", text);
        texts.push_back(std::move(text));
    }
    const LinkOptions options{.files = &files};
    auto linked = LinkProgram({"lib/p0.urm", texts[0]}, options);
    std::vector<int> visited(programs.size());
    if (CallsItself(programs, 0, visited)) {
        Check(std::holds_alternative<LinkError>(linked)
              && std::holds_alternative<link_problem::CallsItself>(std::get<LinkError>(linked).problem));
        return 0;
    }
    Check(std::holds_alternative<LinkedProgram>(linked));
    const TextLines lines = EditorLinesFromProgramList(std::get<LinkedProgram>(linked).lines);

    const auto again = LinkProgram({"lib/linked.urm", lines}, options);
    Check(std::holds_alternative<LinkedProgram>(again)
          && EditorLinesFromProgramList(std::get<LinkedProgram>(again).lines) == lines);

    Registers expected = registers;
    if (!Interpreter(programs, kBudget).Run(0, expected)) {
        return 0; // the pieces did not end within the budget
    }
    Machine machine;
    TextLines panel;
    for (int number = 1; number <= kRegisters; ++number) {
        panel.push_back(std::to_string(registers[number]));
    }
    Check(!machine.Set(panel, lines).error);
    const RunOutcome run = CompiledProgram(machine.program, acceleration)
                               .Run(machine, {.maxLines = kBudget * kLinkedLinesPerLine + 1000});
    Check(run.stop == RunOutcome::Stop::Ended);
    for (int number = 1; number <= NamedRegisters(programs, 0); ++number) {
        Check(machine.registers[static_cast<std::size_t>(number - 1)] == expected[number]);
    }
    return 0;
}
