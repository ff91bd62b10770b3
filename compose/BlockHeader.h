#pragma once

#include "LinkError.h"

#include <span>
#include <string>
#include <string_view>

namespace tessivar {

// The comment line before the block a directive became: where the directive
// stands, what it says, and the files its names led to. It starts "/ ", never
// "/@", so that linking the linked program again leaves it as it is, and a
// control character in a name becomes "?", so that it stays one line.
std::string BlockHeader(const SourceLine& at, std::string_view directive, std::span<const std::string> programs);

} // namespace tessivar
