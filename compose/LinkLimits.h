#pragma once

#include "ProgramUnit.h"

#include <cstdint>
#include <limits>

namespace tessivar {

// The last line number that leaves room for a jump past it in the 32-bit
// range of jump targets.
inline constexpr std::int64_t kLongestLinkedProgram = std::numeric_limits<std::int32_t>::max() - 1;

// Throws LinkFailure for the first call of the top program, or of a program
// it joins, whose registers would pass R(256) above the top program's. Calls
// within calls need no check: each lies within the registers of the call
// around it.
void CheckRegisterLimit(const ProgramUnit& top);

// Throws LinkFailure at the top program's line from which the linked program
// would be longer than kLongestLinkedProgram lines.
void CheckLengthLimit(const ProgramUnit& top);

} // namespace tessivar
