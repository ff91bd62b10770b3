/*
 * Writes the per-line counts as a tab-separated table. There is one row per counted line; a
 * counted line past the end of the program list shows an empty instruction column.
 */
#include "LineProfile.h"

#include "VisibleText.h"

namespace tessivar {

void WriteLineProfile(std::ostream& out, const TextLines& editorLines, const LineCounts& counts)
{
    const TextLines lines = ProgramListFromEditorLines(editorLines);
    out << "line\tinstruction\texecutions\tjumps taken\n";
    for (std::size_t line = 0; line < counts.LineCount(); ++line) {
        out << line + 1 << '\t' << VisibleColumn(line < lines.size() ? lines[line] : std::string()) << '\t'
            << DecimalText(counts.Runs(line)) << '\t' << DecimalText(counts.Jumps(line)) << '\n';
    }
    out.flush();
}

} // namespace tessivar
