#pragma once

#include "StepCount.h"

#include <QWidget>

#include <optional>

class QFontMetrics;

namespace tessivar::ui {

class ProgramEditor;

// The margin inside the program editor: every line's number, 1-based as jumps
// count lines, in the editor's font, and in a narrow column beside the numbers
// where jumps go: the target of the J line under the caret, and the J lines
// whose taken jump ends the program or that never jump. After a run, each
// line's count stands before its number, which is tinted from grey to red as
// the line ran more often.
class LineNumberArea final : public QWidget {
    Q_OBJECT
public:
    explicit LineNumberArea(ProgramEditor& editor);

    // Wide enough for the numbers of `lineCount` lines and the sign column,
    // and for counts up to `mostRuns` when counts are shown.
    static int WidthFor(const QFontMetrics& metrics, int lineCount, std::optional<StepCount> mostRuns);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    ProgramEditor& editor_;
};

} // namespace tessivar::ui
