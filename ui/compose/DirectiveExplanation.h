#pragma once

#include <QString>

class QPlainTextEdit;

namespace tessivar::ui {

class ProgramDocument;

// What the directive at 0-based `line` of the editor's program becomes: the
// programs its names lead to, its arguments, its result register and the
// lines it adds; or why it cannot be linked. Reads the files it names.
QString ExplainDirective(const ProgramDocument& document, const QPlainTextEdit& editor, int line);

// The directive `line` can be linked in the document's program, wherever it
// stands there: what it becomes depends on its text and the program's file
// alone. Reads the files it names.
bool DirectiveLinks(const ProgramDocument& document, const QString& line);

} // namespace tessivar::ui
