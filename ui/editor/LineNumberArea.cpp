/*
 * Paints the margin inside the program editor. For each line in view it draws the line's run count
 * when there is one, then the 1-based line number tinted by how often the line ran, then a sign in
 * a column one digit wide at the right edge. The editor gives it everything it draws: the lines in
 * view, the run counts, the most runs and the caret's jump target. WidthFor is what the editor
 * uses to size the margin, and paintEvent lays out its columns in the same digit widths. Tooltip
 * events go to the editor, which explains the line under the pointer.
 */
#include "LineNumberArea.h"

#include "BlockClassification.h"
#include "MarginSign.h"
#include "ProgramEditor.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tessivar::ui {

namespace {

constexpr int kPadding = 3;
const QColor MarginBackground(0xF3, 0xF4, 0xF6);
const QColor NumberColour(0x8C, 0x95, 0x9F);

const QColor HottestNumber(0xD0, 0x30, 0x20);
const QColor CountColour(0x5A, 0x63, 0x6E);

// Counts decimal digits by dividing by ten; 0 gives 1 and 12345 gives 5.
int Digits(StepCount number)
{
    int digits = 1;
    for (StepCount rest = number; rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

// From the plain number's grey for a line that never ran to red for the
// lines that ran most.
QColor HeatColour(StepCount runs, StepCount mostRuns)
{
    // A line that never ran stays plain grey, and a zero maximum would otherwise divide by zero.
    if (runs == 0 || mostRuns == 0)
        return NumberColour;
    // Heat lies between 0 and 1 because the editor's MostRuns is the largest count. For example, 5
    // runs out of a most of 10 gives 0.5, so red goes from 0x8C (140) to 140 + 68 × 0.5 = 174.
    const double heat = static_cast<double>(static_cast<long double>(runs) / static_cast<long double>(mostRuns));
    // Truncates toward zero, so a falling channel such as green, 149 to 48 at 0.5, gives 149 − 50
    // = 99.
    const auto mix = [heat](int cold, int hot) { return cold + static_cast<int>((hot - cold) * heat); };
    return {mix(NumberColour.red(), HottestNumber.red()), mix(NumberColour.green(), HottestNumber.green()),
            mix(NumberColour.blue(), HottestNumber.blue())};
}

// Every column width in the margin is counted in the advance of '9'.
int DigitWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(QLatin1Char('9'));
}

} // namespace

LineNumberArea::LineNumberArea(ProgramEditor& editor) : QWidget(&editor), editor_(editor)
{}

// The sign column is one digit wide, between the numbers and the text.
int LineNumberArea::WidthFor(const QFontMetrics& metrics, int lineCount, std::optional<StepCount> mostRuns)
{
    // The extra digit is the gap between counts and numbers. For example, a most of 1500 runs over
    // 120 lines gives 5 + 3 + 1 sign = 9 digit widths, plus 6 pixels of padding.
    const int countDigits = mostRuns ? Digits(*mostRuns) + 1 : 0;
    return kPadding + (countDigits + Digits(lineCount) + 1) * DigitWidth(metrics) + kPadding;
}

void LineNumberArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), MarginBackground);
    painter.setFont(editor_.font());
    painter.setPen(NumberColour);
    const QFontMetrics metrics(editor_.font());
    const int signLeft = width() - kPadding - DigitWidth(metrics);
    const std::optional<int> target = editor_.CaretJumpTarget();
    const std::vector<StepCount>& runs = editor_.LineRuns();
    const StepCount mostRuns = editor_.MostRuns();
    // This is the same count-column width that WidthFor reserved, so the numbers line up with the
    // margin's width.
    const int numberLeft = runs.empty() ? 0 : (Digits(mostRuns) + 1) * DigitWidth(metrics);
    for (const ProgramEditor::VisibleLine& line : editor_.VisibleLines()) {
        // Lines outside the area being repainted are skipped.
        if (line.bottom < event->rect().top() || line.top > event->rect().bottom())
            continue;
        const int number = line.block.blockNumber();
        const auto index = static_cast<std::size_t>(number);
        // The runs can be fewer than the lines, for example when lines are added after a run.
        // Those lines get no count and plain grey.
        const bool counted = index < runs.size();
        if (counted) {
            painter.setPen(CountColour);
            // The count's box ends one digit short of the numbers, leaving the gap.
            painter.drawText(QRect(0, line.top, numberLeft - DigitWidth(metrics), metrics.height()),
                             Qt::AlignRight | Qt::AlignTop, QString::fromStdString(DecimalText(runs[index])));
        }
        // The pen is set again because the count may have changed it.
        painter.setPen(counted ? HeatColour(runs[index], mostRuns) : NumberColour);
        painter.drawText(QRect(numberLeft, line.top, signLeft - numberLeft, metrics.height()),
                         Qt::AlignRight | Qt::AlignTop, QString::number(number + 1));
        // Both values are 0-based here, while the number drawn above is 1-based.
        const MarginSign sign = SignOf(ClassifyBlock(line.block), target == number);
        PaintSign(painter, sign, QRectF(signLeft, line.top, DigitWidth(metrics), metrics.height()));
    }
}

bool LineNumberArea::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // The margin starts at the same top as the viewport, so this y serves as a viewport height.
    editor_.ShowLineToolTip(help->pos().y(), help->globalPos(), this);
    return true;
}

} // namespace tessivar::ui
