/*
 * Finds the first "/ 入力例:" comment line in a program and splits the rest of that line at commas
 * into register lines, trimming spaces and tabs from each value.
 */
#include "ExampleInput.h"

#include <algorithm>
#include <string_view>

namespace tessivar {

namespace {

constexpr std::string_view kInputPrefix = "/ 入力例:";

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // The text has a non-blank at first, so find_last_not_of cannot return npos here.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::optional<TextLines> ExampleInput(const TextLines& program)
{
    const auto line
        = std::ranges::find_if(program, [](const std::string& text) { return text.starts_with(kInputPrefix); });
    if (line == program.end())
        return std::nullopt;
    const std::string_view values = TrimBlanks(std::string_view(*line).substr(kInputPrefix.size()));
    TextLines registers;
    if (values.empty())
        return registers;
    for (std::size_t start = 0;;) {
        const std::size_t comma = values.find(',', start);
        // On the last piece comma is npos, so comma - start wraps to a huge count and substr takes
        // the rest; an empty piece stays an empty line, so "3,,4" gives "3", "", "4".
        registers.emplace_back(TrimBlanks(values.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return registers;
        start = comma + 1;
    }
}

} // namespace tessivar
