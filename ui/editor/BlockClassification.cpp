/*
 * Connects the editor's text blocks to the core line classifier, counting lines as Set does so
 * that block numbers line up with program lines.
 */
#include "BlockClassification.h"

#include "Directive.h"
#include "LineDescription.h"
#include "MessageText.h"

#include <QTextBlock>
#include <QTextDocument>

namespace tessivar::ui {

std::int32_t ProgramLineCount(const QTextDocument& document)
{
    // An empty document counts as no lines, not as one empty block.
    if (document.isEmpty())
        return 0;
    // A last block of length 1 holds only its terminator, so it is an empty line.
    return tessivar::ProgramLineCount(static_cast<std::size_t>(document.blockCount()),
                                      document.lastBlock().length() == 1);
}

std::optional<LineClassification> ClassifyBlock(const QTextBlock& block)
{
    const std::int32_t lineCount = ProgramLineCount(*block.document());
    // Blocks at or past the count are the dropped empty last line.
    if (block.blockNumber() >= lineCount)
        return std::nullopt;
    return ClassifyLine(block.text().toStdString(), block.blockNumber(), lineCount);
}

bool IsDirectiveBlock(const QTextBlock& block)
{
    return IsDirectiveLine(block.text().toStdString());
}

QString DescribeBlock(const QTextBlock& block)
{
    const std::optional<LineClassification> line = ClassifyBlock(block);
    return line ? MessageText(DescribeLine(*line)) : QString();
}

} // namespace tessivar::ui
