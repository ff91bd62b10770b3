/*
 * Turns the program's lines into the text of a Graphviz DOT digraph of its control flow.
 * ProgramGraphDot hands the lines to a fresh GraphWriter. Its constructor turns them into the
 * program list and, when counts are given, finds the most runs of any line. Write then writes the
 * header and the start arrow, a node with its outgoing edges for each line through WriteLine and
 * Edge, and last one node per end point. Edge gathers the end points in ends_ while the edges are
 * written, so the end nodes can only be written after every line.
 */
#include "ProgramGraph.h"

#include "DecodeInstruction.h"
#include "GraphLabel.h"
#include "LineClassification.h"
#include "Machine.h"
#include "Phrase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>

namespace tessivar {

namespace {

// The register above 256 that a line names, whose step then fails; 0 if none.
std::int32_t MissingRegister(InstructionKind kind, const DecodedInstruction& decoded)
{
    // Comment and no-op lines name no register, so they never fail for one.
    if (kind == InstructionKind::Comment || kind == InstructionKind::NoOp) {
        return 0;
    }
    // The first argument is checked first and wins, so a line with two registers out of range
    // reports only the first.
    if (!IsRegisterNumber(decoded.FirstArg)) {
        return decoded.FirstArg;
    }
    // Only T and J name a second register; for any other kind the second argument is not looked
    // at.
    const bool twoRegisters = kind == InstructionKind::T || kind == InstructionKind::J;
    return twoRegisters && !IsRegisterNumber(decoded.SecondArg) ? decoded.SecondArg : 0;
}

// Index `pc` past the last line ends the program; "end" is the usual way out.
std::string NodeName(std::int64_t pc, std::int64_t lineCount)
{
    // Node names are 1-based like the editor, so index 0 is "line1".
    if (pc < lineCount) {
        return "line" + std::to_string(pc + 1);
    }
    return pc == lineCount ? "end" : "end" + std::to_string(pc + 1);
}

std::string EndLabel(std::int64_t pc, std::int64_t lineCount, Language language)
{
    if (pc == lineCount) {
        return Say(language, {"end", "終了"});
    }
    return Say(language, {"end (line %1)", "終了 (行 %1)"}, {std::to_string(pc + 1)});
}

// The index a taken jump continues at, past the 32-bit range too; the end by
// line 0 is the usual way out.
std::int64_t TargetIndex(const JumpDestination& destination, std::int64_t lineCount)
{
    return destination.kind == JumpDestination::Kind::End ? lineCount : destination.line - 1;
}

std::string RegisterName(std::int32_t number)
{
    return "R(" + std::to_string(number) + ")";
}

// An edge followed `count` times of the `most` of any: from 1 point wide for
// none to 8 for the most, by the logarithm, so that rare paths still show.
std::string PenWidth(StepCount count, StepCount most)
{
    // A count of 0 gives width 1 and a count equal to most gives 8. With most 100 and count 10, ln
    // 11 / ln 101 is about 0.52, and 1 + 7 × 0.52 gives 4.64. With most 0 every edge is 1 wide, so
    // log1p(0) is never a divisor.
    const double width
        = most > 0 ? 1 + 7 * std::log1p(static_cast<double>(count)) / std::log1p(static_cast<double>(most)) : 1;
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.2f", width);
    return text.data();
}

class GraphWriter {
public:
    // lineCount_ is taken from lines_.size(), which works only because lines_ is declared before
    // lineCount_.
    GraphWriter(const TextLines& editorLines, Language language, const LineCounts* counts)
        : lines_(ProgramListFromEditorLines(editorLines)),
          lineCount_(static_cast<std::int64_t>(lines_.size())),
          language_(language),
          counts_(counts)
    {
        // No edge leaves a line more often than the line ran, so the highest run count bounds
        // every edge and scales all pen widths. Without counts the null test ends the loop at
        // once.
        for (std::size_t line = 0; counts_ != nullptr && line < counts_->LineCount(); ++line) {
            mostFollowed_ = std::max(mostFollowed_, counts_->Runs(line));
        }
    }

    std::string Write()
    {
        dot_ << "digraph program {\n"
             << "  node [shape=box, fontname=\"monospace\"];\n"
             << "  edge [fontname=\"monospace\"];\n"
             << "  start [shape=point];\n"
             << "  start -> " << NodeName(0, lineCount_);
        // A run enters the program once, so with counts the start arrow is drawn as followed once.
        if (counts_ != nullptr) {
            dot_ << " [penwidth=" << PenWidth(1, mostFollowed_) << "]";
        }
        dot_ << ";\n";
        // The ordinary end is always drawn, even when no edge reaches it. With zero lines
        // NodeName(0, 0) is "end", so the start arrow goes straight to it.
        ends_.insert(lineCount_);
        for (std::int64_t pc = 0; pc < lineCount_; ++pc) {
            WriteLine(pc);
        }
        // The set gives each end once, in ascending order, however many edges lead there.
        for (const std::int64_t end : ends_) {
            dot_ << "  " << NodeName(end, lineCount_)
                 << " [label=" << GraphLabel(EndLabel(end, lineCount_, language_), {}, language_)
                 << ", shape=doubleoctagon];\n";
        }
        dot_ << "}\n";
        return dot_.str();
    }

private:
    void WriteLine(std::int64_t pc)
    {
        const std::string& text = lines_[static_cast<std::size_t>(pc)];
        const LineClassification line = ClassifyLine(text, pc, static_cast<std::int32_t>(lineCount_));
        const DecodedInstruction& decoded = line.decoded;
        const InstructionKind kind = line.kind;
        const std::int32_t missing = MissingRegister(kind, decoded);
        // The missing-register note comes first, and the run count is joined after it with "; ".
        std::string note = missing != 0
            ? Say(language_, {"%1 does not exist: the step fails", "%1 はありません: この行はエラーで止まります"},
                  {RegisterName(missing)})
            : "";
        if (counts_ != nullptr) {
            note += (note.empty() ? "" : "; ") + RunsText(Runs(pc));
        }
        dot_ << "  " << NodeName(pc, lineCount_)
             << " [label=" << GraphLabel(std::to_string(pc + 1) + ": " + text, note, language_);
        // A comment line never has a missing register, so at most one of the two style settings is
        // written for any node.
        if (kind == InstructionKind::Comment) {
            dot_ << ", shape=note, style=dashed, fontcolor=gray30";
        }
        if (missing != 0) {
            dot_ << ", style=filled, fillcolor=mistyrose, color=red3";
        }
        dot_ << "];\n";

        // A jump before line 1 is never taken; one on a register with itself always is.
        const bool jumps = kind == InstructionKind::J && line.destination->kind != JumpDestination::Kind::NeverTaken;
        // destination is read only after the J test. Every other line, and a J that is never
        // taken, gets the single edge to the next index, which for the last line is the end.
        if (!jumps) {
            Edge(pc, pc + 1, "", Runs(pc));
            return;
        }
        const std::int64_t target = TargetIndex(*line.destination, lineCount_);
        const std::string left = RegisterName(decoded.FirstArg);
        const std::string right = RegisterName(decoded.SecondArg);
        // A register compared with itself always jumps, so there is no fall-through edge and the
        // jump edge carries every run.
        if (decoded.FirstArg == decoded.SecondArg) {
            Edge(pc, target, Say(language_, {"always", "常に"}), Runs(pc));
            return;
        }
        // The two edges split the line's runs: a J run 10 times that jumped 3 times gets 3× on the
        // jump and 7× on the fall-through.
        Edge(pc, target, left + " = " + right, Jumps(pc));
        Edge(pc, pc + 1, left + " ≠ " + right, Runs(pc) - Jumps(pc));
    }

    // An edge followed `followed` times, which counts only with counts.
    void Edge(std::int64_t from, std::int64_t to, const std::string& condition, StepCount followed)
    {
        // Any target at or past the line count is an end point, remembered here so that Write can
        // draw its node afterwards.
        if (to >= lineCount_) {
            ends_.insert(to);
        }
        dot_ << "  " << NodeName(from, lineCount_) << " -> " << NodeName(to, lineCount_);
        // With counts, every edge gets a count label and a width, even the plain next-line edge.
        // Without counts, only a condition makes a label.
        if (counts_ != nullptr) {
            const std::string times = DecimalText(followed) + "×";
            dot_ << " [label=" << GraphLabel(condition.empty() ? times : condition + " " + times, {}, language_)
                 << ", penwidth=" << PenWidth(followed, mostFollowed_) << "]";
        } else if (!condition.empty()) {
            dot_ << " [label=" << GraphLabel(condition, {}, language_) << "]";
        }
        dot_ << ";\n";
    }

    StepCount Runs(std::int64_t pc) const
    {
        // Without counts both lookups give 0, which Edge then ignores.
        return counts_ != nullptr ? counts_->Runs(static_cast<std::size_t>(pc)) : 0;
    }

    StepCount Jumps(std::int64_t pc) const
    {
        return counts_ != nullptr ? counts_->Jumps(static_cast<std::size_t>(pc)) : 0;
    }

    std::string RunsText(StepCount runs) const
    {
        return Say(language_, {"executions: %1", "実行 %1 回"}, {DecimalText(runs)});
    }

    TextLines lines_;
    std::int64_t lineCount_;
    Language language_;
    const LineCounts* counts_;
    StepCount mostFollowed_ = 0; // the most runs of a line: no edge is followed more often
    // Indices of end points, lineCount_ and beyond.
    std::set<std::int64_t> ends_;
    std::ostringstream dot_;
};

} // namespace

// Write appends to a stream and a set that are never reset, so each call uses a fresh writer.
std::string ProgramGraphDot(const TextLines& editorLines, Language language, const LineCounts* counts)
{
    return GraphWriter(editorLines, language, counts).Write();
}

} // namespace tessivar
