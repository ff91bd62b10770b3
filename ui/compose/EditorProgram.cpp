/*
 * Helpers that hand the editor's program to the linker under the document's path, give the example
 * folder as a place to look, and turn link errors back into window text.
 */
#include "EditorProgram.h"

#include "EditorLines.h"
#include "ExampleLibrary.h"
#include "Language.h"
#include "LinkErrorText.h"
#include "ProgramDocument.h"

#include <QStringList>

namespace tessivar::ui {

ProgramSource EditorProgram(const ProgramDocument& document, const QPlainTextEdit& editor)
{
    return {ProgramPath(document), EditorLines(editor)};
}

std::string ProgramPath(const ProgramDocument& document)
{
    // The document's file path when it has one; otherwise its name.
    return document.Path().value_or(document.Name()).toStdString();
}

LinkOptions WindowLinkOptions()
{
    const QString folder = ExampleFolder();
    // With an empty example folder, the options are the defaults, with no example folders.
    if (folder.isEmpty())
        return {};
    return {.exampleFolders = {folder.toStdString()}};
}

QString LinkErrorMessage(const LinkError& error)
{
    QStringList lines;
    // The error's lines come in the language in use and are joined with line breaks.
    for (const std::string& line : LinkErrorLines(error, LanguageInUse()))
        lines.append(QString::fromStdString(line));
    return lines.join(QLatin1Char('\n'));
}

} // namespace tessivar::ui
