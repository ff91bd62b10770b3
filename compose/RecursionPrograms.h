#pragma once

#include "ProgramUnit.h"

#include <cstddef>
#include <memory>

namespace tessivar {

// /@primrec and /@mu are calls of small programs made for them, which call F
// and G like any other program. `at` is the directive they are made for.

// With x in R(1) … R(n) and y in R(n+1), leaves h(x, y) in R(1), where
// h(x, 0) = f(x) and h(x, y+1) = g(x, y, h(x, y)): R(n+2) counts up to y and
// R(n+3) holds h so far.
std::unique_ptr<ProgramUnit> RecursionProgram(const ProgramUnit& f, const ProgramUnit& g, std::size_t n,
                                              const SourceLine& at);

// With x in R(1) … R(n), leaves in R(1) the least y with f(x, y) = 0, trying
// y = 0, 1, 2, ... in R(n+1) for ever if there is none: f's value goes to
// R(n+2) and is compared with R(n+3), which stays 0.
std::unique_ptr<ProgramUnit> SearchProgram(const ProgramUnit& f, std::size_t n, const SourceLine& at);

} // namespace tessivar
