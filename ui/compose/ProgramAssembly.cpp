#include "ProgramAssembly.h"

#include "EditorLines.h"
#include "ExampleLibrary.h"
#include "Language.h"
#include "LinkErrorText.h"
#include "Linker.h"
#include "MessageBoxes.h"
#include "ProgramDocument.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStringList>

#include <variant>

namespace tessivar::ui {

namespace {

LinkOptions LookUpAmongExamples()
{
    const QString folder = ExampleFolder();
    if (folder.isEmpty())
        return {};
    return {.exampleFolders = {folder.toStdString()}};
}

QString ErrorText(const LinkError& error)
{
    QStringList lines;
    for (const std::string& line : LinkErrorLines(error, LanguageInUse()))
        lines.append(QString::fromStdString(line));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ProgramAssembly::ProgramAssembly(ProgramDocument& document, QPlainTextEdit& editor, QWidget& window)
    : QObject(&window), document_(document), editor_(editor), window_(window)
{}

void ProgramAssembly::Assemble()
{
    document_.FinishOpening();
    // A program without a file goes by its name: messages name it, and no
    // folder comes with it.
    const QString path = document_.Path().value_or(document_.Name());
    auto linked = LinkProgram({path.toStdString(), EditorLines(editor_)}, LookUpAmongExamples());
    if (const auto* error = std::get_if<LinkError>(&linked)) {
        ShowErrorBox(&window_, ErrorText(*error));
        return;
    }
    emit Assembled(tr("%1（組み立て済み）").arg(QFileInfo(document_.Name()).completeBaseName()),
                   EditorLinesFromProgramList(std::move(std::get<LinkedProgram>(linked).lines)));
}

} // namespace tessivar::ui
