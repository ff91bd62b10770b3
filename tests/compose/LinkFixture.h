#pragma once

#include "CompiledProgram.h"
#include "Linker.h"
#include "MemoryProgramFiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessivar::test {

// Small programs in memory in the folder "lib", each stating its inputs by an
// example input line:
//   add      R(1) + R(2), with relative jumps
//   mult     R(1) × R(2), adding by calls of add in a loop whose head is the call
//   cube     R(1)³ by two calls of mult
//   pred     R(1) - 1, 0 for 0
//   monus    R(1) - R(2), 0 where that is negative
//   one      1, from no input
//   identity R(1), with no instruction at all
//   factstep (R(1) + 1) × R(2), by a call of mult
class ProgramLibrary {
public:
    ProgramLibrary();

    LinkOptions Options() const;

    // Links `lines` as the program at `path`; a link error fails the test.
    LinkedProgram Link(const TextLines& lines, const std::string& path = "lib/top.urm") const;
    // The error linking `lines` as the program at `path` gives; none fails the test.
    LinkError LinkFailure(const TextLines& lines, const std::string& path = "lib/top.urm") const;

    MemoryProgramFiles files;
};

struct LinkedRun {
    RunOutcome outcome;
    RegisterFile registers{};
};

// Sets the machine from `registers` (R(1) first) and the program list `lines`,
// and runs it for at most `maxLines` lines.
LinkedRun RunLines(const TextLines& lines, const std::vector<std::int64_t>& registers, LoopAcceleration acceleration,
                   StepCount maxLines = 100'000'000);

inline constexpr LoopAcceleration kBothWays[] = {LoopAcceleration::On, LoopAcceleration::Off};

std::string AccelerationName(LoopAcceleration acceleration);

} // namespace tessivar::test
