#pragma once

#include "DecodeInstruction.h"
#include "LinkError.h"
#include "Machine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessivar {

struct ProgramUnit;

// A directive as the linker carries it out: a call (for /@primrec and /@mu, of
// a program made for them) or a join.
struct Expansion {
    bool join = false;
    const ProgramUnit* program = nullptr;
    std::vector<int> arguments{}; // call: the caller's registers copied into the program's R(1), R(2), ...
    int result = 0; // call: the caller's register that gets the program's R(1)
    std::vector<std::string> files{}; // the files the directive's names led to
    std::string header{}; // the comment line before the block
};

struct UnitLine {
    std::string text; // as written
    DecodedInstruction decoded{};
    InstructionKind kind = InstructionKind::NoOp; // a directive is a comment to the machine
    std::optional<Expansion> expansion{}; // directive lines
};

// A program loaded for linking, its directives found and measured.
struct ProgramUnit {
    std::string path; // as the linker names it
    // A program made for a /@primrec or /@mu line stands at that line: its
    // lines come from there, and so do its faults.
    std::optional<SourceLine> madeFor{};
    std::optional<std::size_t> inputs{}; // stated by its example input line
    std::vector<UnitLine> lines{};
    std::int64_t named = 0; // highest register its instructions, directives and joined programs name
    // Registers its calls use above `named`. One scratch area serves all of
    // them: calls run one after another, and each copies its arguments in and
    // clears what it uses before it runs, so what an earlier call left there
    // never counts; and 1,000 calls need no more registers than the largest.
    std::int64_t scratch = 0;
    std::uint64_t size = 0; // lines of its body where it is called or joined (comments left out), saturated

    // Where line `index` (0-based) stands, for messages and origins.
    SourceLine Where(std::size_t index) const;
};

// Sizes past the 32-bit range are only compared with it: they stop here
// rather than wrap.
inline constexpr std::uint64_t kSizeCap = std::uint64_t{1} << 62;

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b);

// Decodes the program list line at `index` of a program of `lineCount` lines.
UnitLine ReadUnitLine(std::string text, std::size_t index, std::size_t lineCount);

// The registers a call uses above its caller's: its program's own and its
// scratch area, or its arguments where they are more; at least R(1), whose
// value it returns.
std::int64_t CallRegisters(const Expansion& call);

// The registers the call clears before running its program: those of the
// program above its inputs, and R(1) when it has no input, for its result. Its
// program's own calls clear what they use themselves.
std::int64_t ClearedRegisters(const Expansion& call);

// The lines a directive becomes: its comment line, then for a call the copies
// of its arguments, the registers cleared, the program, and the copy of the
// result; for a join the program.
std::uint64_t BlockSize(const Expansion& expansion);

// The lines `line` becomes: a directive its block, a comment one line where
// comments are kept and none where they are left out, any other line one.
std::uint64_t LineSize(const UnitLine& line, bool keepComments);

// Sets `named`, `scratch` and `size` from the lines.
void Measure(ProgramUnit& unit);

} // namespace tessivar
