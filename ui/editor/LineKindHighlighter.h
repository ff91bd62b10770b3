#pragma once

#include "DirectiveLinkMarks.h"

#include <QSyntaxHighlighter>

namespace tessivar::ui {

// Colours each line of the program editor by what the decoder makes of it
// (S, Z, T, J, comment, directive, no-op step) and puts a wavy underline under the
// faults in how it is written. Both follow from a line's text alone, so only
// the lines an edit changes are looked at again. A directive line that cannot
// be linked gets a red wavy underline, once its marks know.
class LineKindHighlighter final : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit LineKindHighlighter(QTextDocument* document);

    DirectiveLinkMarks& LinkMarks() { return *linkMarks_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    DirectiveLinkMarks* linkMarks_;
};

} // namespace tessivar::ui
