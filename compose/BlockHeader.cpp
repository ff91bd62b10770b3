/*
 * Builds a header such as "/ main.urm:4: /@call add 1 2 -> 3 (add.urm)": the position, the
 * directive without trailing blanks, and the programs in parentheses when there are any.
 */
#include "BlockHeader.h"

#include <algorithm>

namespace tessivar {

std::string BlockHeader(const SourceLine& at, std::string_view directive, std::span<const std::string> programs)
{
    // For a directive of blanks only, find_last_not_of gives npos and none of it is kept.
    const std::size_t end = directive.find_last_not_of(" \t");
    std::string header = "/ ";
    header.append(at.file).append(":").append(std::to_string(at.line)).append(": ");
    header.append(directive.substr(0, end == std::string_view::npos ? 0 : end + 1));
    for (std::size_t index = 0; index < programs.size(); ++index) {
        header.append(index == 0 ? " (" : ", ").append(programs[index]);
    }
    if (!programs.empty()) {
        header += ')';
    }
    // A tab counts as a control character here too, so it also becomes '?'.
    std::replace_if(
        header.begin(), header.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }, '?');
    return header;
}

} // namespace tessivar
