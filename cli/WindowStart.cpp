/*
 * Accepts only the arguments the window takes: at most one "--lang" followed by a code that
 * LanguageOfCode knows, and at most one argument not starting with '-' as the program file. A
 * repeat, an unknown code, a trailing "--lang" or any other argument makes the result empty. No
 * arguments give a default start.
 */
#include "WindowStart.h"

#include "SpokenLanguages.h"

namespace tessivar {

std::optional<WindowStart> ParseWindowStart(std::span<const std::string> args)
{
    WindowStart start;
    for (std::size_t index = 0; index < args.size(); ++index) {
        const std::string& arg = args[index];
        if (arg == "--lang" && index + 1 < args.size() && !start.language && LanguageOfCode(args[index + 1])) {
            start.language = args[++index];
        } else if (!arg.starts_with('-') && !start.programFile) {
            start.programFile = arg;
        } else {
            return std::nullopt;
        }
    }
    return start;
}

} // namespace tessivar
