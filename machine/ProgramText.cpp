/*
 * Converts between the editor's lines and the program list that Set loads: lines are joined with
 * CR LF and split again at any break. Each program line is then prepared for decoding by blanking
 * its parentheses.
 */
#include "ProgramText.h"

#include <algorithm>

namespace tessivar {

TextLines SplitTextLines(std::string_view text)
{
    TextLines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // When no break remains, find_first_of returns npos, and min turns that into text.size().
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end;
        // CR then LF are consumed as one break; a trailing break leaves start at the end, so no
        // empty last line is added.
        if (start < text.size() && text[start] == '\r') {
            ++start;
        }
        if (start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

std::string JoinTextLines(const TextLines& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

TextLines ProgramListFromEditorLines(const TextLines& editorLines)
{
    // For example, ["S(1)", ""] joins to "S(1)\r\n", which splits back to ["S(1)"].
    return SplitTextLines(JoinTextLines(editorLines));
}

TextLines EditorLinesFromProgramList(TextLines program)
{
    if (!program.empty() && program.back().empty()) {
        // For example, ["x", ""] becomes ["x", "", ""], which joins to "x\r\n\r\n" and splits back
        // to ["x", ""].
        program.emplace_back();
    }
    return program;
}

std::string PrepareProgramLine(std::string line)
{
    // Empty lines and comment lines starting with "/" keep their parentheses.
    if (line.empty() || line.front() == '/') {
        return line;
    }
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '(' || c == ')'; }, ' ');
    return line;
}

} // namespace tessivar
