#include "ProgramForm.h"

#include "MessageBoxWatcher.h"
#include "PathLabel.h"
#include "ProgramText.h"
#include "RecentFiles.h"
#include "TemporaryFolder.h"

#include <QFileInfo>
#include <QSettings>
#include <QTextDocument>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

namespace tessivar::ui::test {
namespace {

using tessivar::test::ReadBytes;
using tessivar::test::TemporaryFolder;
using tessivar::test::WriteBytes;

// A program long enough to be read on a thread and to come into the editor
// over many turns of the event loop: every kind of line, each line its own,
// ending with an empty line.
TextLines LongProgram(int lines, int seed)
{
    TextLines program;
    for (int i = 0; i < lines; ++i) {
        const std::string n = std::to_string(i + seed);
        const std::string kinds[] = {"/ 行 " + n, "S(" + n + ")", "J(1,2," + n + ")", "T(1,2) / " + n};
        program.push_back(kinds[i % 4]);
    }
    program.emplace_back();
    return program;
}

// The file of `program`: marked UTF-8 with CR LF breaks, as Save writes it.
std::string FileBytes(const TextLines& program)
{
    return "\xEF\xBB\xBF" + JoinTextLines(program);
}

QString EditorText(const TextLines& program)
{
    return QString::fromStdString(JoinTextLines(program)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class OpenLongProgram : public ProgramForm {
protected:
    void SetUp() override
    {
        ProgramForm::SetUp();
        QSettings().clear();
    }

    QString Write(const char* name, const TextLines& program)
    {
        WriteBytes(folder.File(name), FileBytes(program));
        return QString::fromStdString(folder.File(name));
    }

    // Until the lines of `program` have begun to come in, and some are still
    // to come.
    void WaitForSomeLines(const TextLines& program)
    {
        QPlainTextEdit& editor = *form.programEditor;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return editor.isReadOnly() && editor.blockCount() > 1
                    && editor.document()->firstBlock().text() == QString::fromStdString(program[0]);
            },
            20000));
        ASSERT_LT(editor.blockCount(), static_cast<int>(program.size()));
    }

    // Until the editor holds the file `path` whole and takes typing again.
    void WaitUntilOpened(const QString& path, const TextLines& program)
    {
        QPlainTextEdit& editor = *form.programEditor;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return form.pathLabel->text() == path && !editor.isReadOnly()
                    && editor.blockCount() == static_cast<int>(program.size());
            },
            20000));
    }

    // The editor holds the file as opened: unchanged, nothing to undo.
    void ExpectOpened(const QString& path, const TextLines& program)
    {
        EXPECT_EQ(form.programEditor->toPlainText(), EditorText(program));
        EXPECT_EQ(form.pathLabel->text(), path);
        EXPECT_EQ(form.windowTitle(), QFileInfo(path).fileName() + QString::fromUtf8("[*] — Tessivar"));
        EXPECT_FALSE(form.isWindowModified());
        EXPECT_FALSE(form.programEditor->isReadOnly());
        EXPECT_FALSE(form.programEditor->document()->isUndoAvailable());
    }

    const TextLines longProgram = LongProgram(30'000, 1);
    TemporaryFolder folder;
};

// Between the open and the last line, the window handles its events: a timer
// fires while part of the file is in, and meanwhile the editor takes no typing
// and the program counts as unchanged.
TEST_F(OpenLongProgram, TheWindowAnswersWhileTheLinesComeInAndTheFileEndsUpWhole)
{
    const QString path = Write("long.urm", longProgram);
    int turnsWithPart = 0;
    bool typingRefused = true, seenUnchanged = true;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const int lines = form.programEditor->blockCount();
        if (form.pathLabel->text() != path || lines <= 1 || lines >= static_cast<int>(longProgram.size()))
            return;
        ++turnsWithPart;
        typingRefused = typingRefused && form.programEditor->isReadOnly();
        seenUnchanged = seenUnchanged && !form.isWindowModified();
    });
    turn.start();
    form.OpenProgramFile(path);
    WaitUntilOpened(path, longProgram);
    turn.stop();
    EXPECT_GT(turnsWithPart, 0);
    EXPECT_TRUE(typingRefused);
    EXPECT_TRUE(seenUnchanged);
    ExpectOpened(path, longProgram);
    EXPECT_EQ(RecentFiles().value(0), path);

    // One keystroke is one undo step back to the file as opened.
    form.programEditor->moveCursor(QTextCursor::End);
    QTest::keyClick(form.programEditor, Qt::Key_Z);
    EXPECT_TRUE(form.isWindowModified());
    form.programEditor->undo();
    EXPECT_EQ(form.programEditor->toPlainText(), EditorText(longProgram));
    EXPECT_FALSE(form.programEditor->document()->isUndoAvailable());
    EXPECT_FALSE(form.isWindowModified());
}

// Set and Save take the whole program, not the part in so far; Save keeps
// the file's encoding and breaks.
TEST_F(OpenLongProgram, SetAndSaveWhileTheLinesComeInTakeTheWholeFile)
{
    const QString path = Write("long.urm", longProgram);
    form.OpenProgramFile(path);
    WaitForSomeLines(longProgram);
    QTest::mouseClick(form.setButton, Qt::LeftButton);
    EXPECT_EQ(form.MachineState().program.size(), longProgram.size() - 1) << "the empty last line gives no entry";
    ExpectOpened(path, longProgram);

    const TextLines second = LongProgram(30'000, 7);
    WriteBytes(folder.File("long.urm"), FileBytes(second));
    form.OpenProgramFile(path);
    WaitForSomeLines(second);
    std::filesystem::remove(folder.File("long.urm"));
    form.saveAction->trigger();
    EXPECT_EQ(ReadBytes(folder.File("long.urm")), FileBytes(second));
    ExpectOpened(path, second);
}

// New or another file while the lines come in replaces them all:
// nothing of the first file comes in afterwards.
TEST_F(OpenLongProgram, WhatReplacesTheProgramWhileTheLinesComeInEndsTheOpen)
{
    const QString first = Write("first.urm", longProgram);
    const TextLines secondProgram = LongProgram(30'000, 5);
    const QString second = Write("second.urm", secondProgram);
    const TextLines shortProgram = {"S(1)", "Z(1)"};
    const QString shortFile = Write("short.urm", shortProgram);
    struct Case {
        const char* name;
        std::function<void()> replace;
        QString path;
        TextLines program;
    };
    const Case cases[] = {
        {"New", [&] { form.newAction->trigger(); }, QStringLiteral("New.urm"), {}},
        {"a short file", [&] { form.OpenProgramFile(shortFile); }, shortFile, shortProgram},
        {"a long file", [&] { form.OpenProgramFile(second); }, second, secondProgram},
    };
    for (const Case& c : cases) {
        form.OpenProgramFile(first);
        WaitForSomeLines(longProgram);
        const MessageBoxWatcher boxes;
        c.replace();
        WaitUntilOpened(c.path, c.program.empty() ? TextLines{""} : c.program);
        QTest::qWait(100);
        EXPECT_TRUE(boxes.Seen().empty()) << c.name << ": nothing had changed";
        ExpectOpened(c.path, c.program);
    }
}

// The open begins with a read of the file on a thread of its own; a program
// typed meanwhile is not dropped without the question.
TEST_F(OpenLongProgram, AProgramTypedWhileTheFileIsReadIsAskedAbout)
{
    const QString path = Write("long.urm", longProgram);
    {
        const MessageBoxWatcher boxes(QStringLiteral("キャンセル"));
        form.OpenProgramFile(path);
        form.programEditor->setPlainText(QStringLiteral("S(1)"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Seen().empty(); }, 20000));
        EXPECT_EQ(boxes.Seen()[0].text, QString::fromUtf8("プログラムは変更されています。保存しますか？"));
    }
    EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("S(1)"));
    EXPECT_EQ(form.pathLabel->text(), QStringLiteral("New.urm"));

    const MessageBoxWatcher boxes(QStringLiteral("保存しない"));
    form.OpenProgramFile(path);
    form.programEditor->setPlainText(QStringLiteral("S(2)"));
    WaitUntilOpened(path, longProgram);
    EXPECT_EQ(boxes.Seen().size(), 1u);
    ExpectOpened(path, longProgram);
}

TEST_F(OpenLongProgram, TheWindowClosesWhileTheLinesComeInWithoutAQuestion)
{
    form.OpenProgramFile(Write("long.urm", longProgram));
    WaitForSomeLines(longProgram);
    const MessageBoxWatcher boxes;
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(boxes.Seen().empty());
    QTest::qWait(100);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace tessivar::ui::test
