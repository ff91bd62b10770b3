/*
 * Finds the example programs installed beside the application and reads each into an Example: a
 * title, a name, its lines and its input. A first line starting with '/' gives the title;
 * otherwise the file's base name does. The Japanese titles marked for translation let
 * TranslatedTitle find their translations at run time.
 */
#include "ExampleLibrary.h"

#include "ExampleFolder.h"
#include "ExampleInput.h"
#include "ProgramFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <string>

namespace tessivar::ui {

namespace {

// The installed examples' titles, for the translation tools to find.
[[maybe_unused]] const char* const kInstalledTitles[] = {
    QT_TRANSLATE_NOOP("Examples", "足し算"),
    QT_TRANSLATE_NOOP("Examples", "引き算 (負になるときは 0)"),
    QT_TRANSLATE_NOOP("Examples", "掛け算"),
    QT_TRANSLATE_NOOP("Examples", "1 を引く (前者関数)"),
    QT_TRANSLATE_NOOP("Examples", "階乗"),
    QT_TRANSLATE_NOOP("Examples", "べき乗"),
    QT_TRANSLATE_NOOP("Examples", "割り算 (商と余り)"),
    QT_TRANSLATE_NOOP("Examples", "大きいほう (最大値)"),
    QT_TRANSLATE_NOOP("Examples", "フィボナッチ数"),
    QT_TRANSLATE_NOOP("Examples", "等しいかどうか"),
    QT_TRANSLATE_NOOP("Examples", "偶数か奇数か (2 で割った余り)"),
    QT_TRANSLATE_NOOP("Examples", "エディタの見本 (R(1) から 1 を引く)"),
    QT_TRANSLATE_NOOP("Examples", "べき乗 (掛け算を呼ぶ)"),
    QT_TRANSLATE_NOOP("Examples", "定数 1 (部品: 入力なし)"),
    QT_TRANSLATE_NOOP("Examples", "階乗の 1 段 (部品: 原始再帰の g)"),
    QT_TRANSLATE_NOOP("Examples", "階乗 (原始再帰)"),
    QT_TRANSLATE_NOOP("Examples", "そのまま返す (部品: 恒等関数)"),
    QT_TRANSLATE_NOOP("Examples", "3 番目から 1 を引く (部品: 原始再帰の g)"),
    QT_TRANSLATE_NOOP("Examples", "引き算 (原始再帰)"),
    QT_TRANSLATE_NOOP("Examples", "x から y + 1 を引く (部品: 最小化の f)"),
    QT_TRANSLATE_NOOP("Examples", "1 を引く (最小化)"),
    QT_TRANSLATE_NOOP("Examples", "(x + y) の 2 乗 (2 つの呼び出し)"),
};

QString Title(const TextLines& program, const QFileInfo& file)
{
    // "/ Sum " gives "Sum"; "add.urm" with no such line gives "add", and "a.b.urm" gives "a.b".
    if (program.empty() || !program.front().starts_with('/'))
        return file.completeBaseName();
    return QString::fromStdString(program.front().substr(1)).trimmed();
}

} // namespace

QString ExampleFolder()
{
    return QString::fromStdString(tessivar::ExampleFolder(QCoreApplication::applicationDirPath().toStdString()));
}

std::vector<Example> ReadExamples(const QString& folder)
{
    std::vector<Example> examples;
    // An empty path gives no examples instead of reading QDir's current directory.
    if (folder.isEmpty())
        return examples;
    // Only regular files ending in .urm, sorted by name, so the list order is the same on each
    // run.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.urm")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        ProgramFileReading reading = ReadProgramFile(file.absoluteFilePath().toStdString());
        // A file that cannot be read or decoded is skipped without a message.
        if (reading.error)
            continue;
        const std::string fileName = file.fileName().toStdString();
        // An example with no input in its lines gets empty input lines.
        examples.push_back({Title(reading.lines, file), QString::fromStdString(std::string(ExampleName(fileName))),
                            reading.lines, ExampleInput(reading.lines).value_or(TextLines{})});
    }
    return examples;
}

QString TranslatedTitle(const QString& title)
{
    // The context must match the one marked above; with no translation, the title comes back
    // unchanged.
    return QCoreApplication::translate("Examples", title.toUtf8().constData());
}

} // namespace tessivar::ui
