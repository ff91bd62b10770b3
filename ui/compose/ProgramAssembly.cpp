/*
 * Links the editor's program when asked and emits the plain result with a derived name, or shows
 * the link error in a box parented to the window.
 */
#include "ProgramAssembly.h"

#include "EditorProgram.h"
#include "MessageBoxes.h"
#include "ProgramDocument.h"

#include <QPlainTextEdit>

#include <variant>

namespace tessivar::ui {

ProgramAssembly::ProgramAssembly(ProgramDocument& document, QPlainTextEdit& editor, QWidget& window)
    : QObject(&window), document_(document), editor_(editor), window_(window)
{}

void ProgramAssembly::Assemble()
{
    document_.FinishOpening();
    // FinishOpening runs before the editor's lines are read for linking.
    auto linked = LinkProgram(EditorProgram(document_, editor_), WindowLinkOptions());
    if (const auto* error = std::get_if<LinkError>(&linked)) {
        // On failure, Assembled is not emitted.
        ShowErrorBox(&window_, LinkErrorMessage(*error));
        return;
    }
    // The name is the document's base name with a marker appended; the linked lines are moved out
    // of the result rather than copied.
    emit Assembled(tr("%1（組み立て済み）").arg(document_.BaseName()),
                   EditorLinesFromProgramList(std::move(std::get<LinkedProgram>(linked).lines)));
}

} // namespace tessivar::ui
