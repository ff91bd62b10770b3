#pragma once

#include "ProgramText.h"

#include <optional>

namespace tessivar {

// An example program holds a comment line "/ 入力例: 3, 4" with a small input:
// the register editor's lines, R(1) first. Nothing when the program has no such
// line; no lines when the line names no value.
std::optional<TextLines> ExampleInput(const TextLines& program);

} // namespace tessivar
