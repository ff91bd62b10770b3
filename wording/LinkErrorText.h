#pragma once

#include "LinkError.h"
#include "SpokenLanguages.h"

#include <string>
#include <vector>

namespace tessivar {

// What went wrong in linking, in `language`: first the directive's file and
// line and what is wrong there, then a line for each directive that led
// there, the nearest first, back to the top program's.
std::vector<std::string> LinkErrorLines(const LinkError& error, Language language);

} // namespace tessivar
