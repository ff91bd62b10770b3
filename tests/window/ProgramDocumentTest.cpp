// The program document on its own: an editor, a path label and a stand-in
// for the file dialogs, no main window.
#include "ProgramDocument.h"

#include "ListedFiles.h"
#include "MessageBoxWatcher.h"
#include "PathLabel.h"
#include "TemporaryFolder.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tessivar::ui::test {
namespace {

using tessivar::test::ReadBytes;
using tessivar::test::TemporaryFolder;
using tessivar::test::WriteBytes;

class Document : public ::testing::Test {
protected:
    QString Path(const char* name) const { return QString::fromStdString(folder.File(name)); }

    TemporaryFolder folder;
    QWidget window;
    QPlainTextEdit editor{&window};
    PathLabel pathLabel{&window};
    ListedFiles* files = new ListedFiles;
    ProgramDocument document{editor, pathLabel, window, std::unique_ptr<FileChooser>(files)};
    QSignalSpy replaced{&document, &ProgramDocument::ProgramReplaced};
};

// A file named like the label of a program without one is still a file:
// Save writes back to it, in the encoding it was read in, without asking.
TEST_F(Document, SaveWritesBackToTheFileOpenedEvenOneNamedNew)
{
    const std::string path = folder.File("New.urm");
    WriteBytes(path, "S(1)\r\n\x82\x50"); // "１" in code page 932
    document.OpenFile(Path("New.urm"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("S(1)\n１"));
    EXPECT_EQ(pathLabel.text(), Path("New.urm"));
    EXPECT_FALSE(window.isWindowModified());

    editor.appendPlainText(QStringLiteral("Z(1)"));
    EXPECT_TRUE(window.isWindowModified());
    document.Save();
    EXPECT_EQ(files->asked, 0);
    EXPECT_EQ(ReadBytes(path), "S(1)\r\n\x82\x50\r\nZ(1)");
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_TRUE(document.MayReplaceProgram());
}

// Only another program in the editor is a replacement: a Save is not, and
// neither is a file that cannot be read, which changes nothing.
TEST_F(Document, TellsWhenAnotherProgramReplacesTheOneInTheEditor)
{
    WriteBytes(folder.File("a.urm"), "S(1)");
    document.OpenFile(Path("a.urm"));
    EXPECT_EQ(replaced.count(), 1);
    document.Save();
    EXPECT_EQ(replaced.count(), 1);
    {
        MessageBoxWatcher boxes;
        document.OpenFile(Path("missing.urm"));
        EXPECT_EQ(boxes.Seen().size(), 1U);
    }
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(pathLabel.text(), Path("a.urm"));
    document.OpenExample(
        Example{.title = QStringLiteral("t"), .name = QStringLiteral("t"), .program = {"Z(1)"}, .registers = {"3"}});
    EXPECT_EQ(replaced.count(), 2);
    document.New();
    EXPECT_EQ(replaced.count(), 3);
    EXPECT_EQ(editor.toPlainText(), QString());
}

// Unsaved work goes only when the user lets it go.
TEST_F(Document, AsksBeforeUnsavedWorkIsReplaced)
{
    editor.setPlainText(QStringLiteral("S(1)"));
    {
        MessageBoxWatcher cancel(QStringLiteral("キャンセル"));
        document.New();
        EXPECT_EQ(cancel.Seen().size(), 1U);
    }
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("S(1)"));
    EXPECT_EQ(replaced.count(), 0);
    {
        MessageBoxWatcher discard(QStringLiteral("保存しない"));
        document.New();
        EXPECT_EQ(discard.Seen().size(), 1U);
    }
    EXPECT_EQ(editor.toPlainText(), QString());
    EXPECT_EQ(replaced.count(), 1);
}

} // namespace
} // namespace tessivar::ui::test
