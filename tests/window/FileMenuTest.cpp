/*
 * Drives the main window's File menu through a file chooser that hands back queued paths instead
 * of showing dialogs, and checks what lands on disk and in the window. The tests cover encodings
 * and line breaks kept on Open and Save, extension rules and the replace question in Save As, the
 * unsaved-changes question before New, Open, Close and examples, shortcuts and title, a New during
 * a run, the example menu, and the recent-files list. Each answer to a message box is given
 * beforehand to a MessageBoxWatcher by its button label, and Seen() lists the boxes that came up
 * while it lived.
 */
#include "ShownForm.h"

#include "ListedFiles.h"
#include "MessageBoxWatcher.h"
#include "PathLabel.h"
#include "RecentFiles.h"
#include "TemporaryFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>

#include <filesystem>

namespace tessivar::ui::test {
namespace {

using tessivar::test::ListFolder;
using tessivar::test::ReadBytes;
using tessivar::test::TemporaryFolder;
using tessivar::test::WriteBytes;

// Each test starts with a shown form, the explanation closed, and a chooser whose queues the test
// fills before triggering an action.
class FileMenu : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        QTest::mouseClick(form.closeExplanationButton, Qt::LeftButton);
        // The form takes ownership of the chooser; files keeps a plain pointer to it, usable while
        // the form lives.
        auto chooser = std::make_unique<ListedFiles>();
        files = chooser.get();
        form.SetFileChooser(std::move(chooser));
    }

    // The full path inside the temporary folder, the form in which the path label shows an opened
    // or saved file.
    QString Path(const char* name) const { return QString::fromStdString(folder.File(name)); }
    // The chooser answers the next Open dialog with this queued path, as if the user had picked
    // it.
    void Open(const char* name)
    {
        files->toOpen.push_back(Path(name));
        form.openAction->trigger();
    }
    // The type extension stands for the file type chosen in the dialog; "txt" makes Save As keep a
    // ".txt" name as it is, with no ".urm" added.
    void SaveAs(const QString& path, const QString& typeExtension = QStringLiteral("urm"))
    {
        files->toSave.push_back(ChosenSaveFile{path, typeExtension});
        form.saveAsAction->trigger();
    }

    TemporaryFolder folder;
    // Owned by the form once SetUp has handed the chooser over.
    ListedFiles* files = nullptr;
};

// Each encoding is found by its mark (without one: UTF-8 when the bytes are
// valid UTF-8, else code page 932) and kept by Save, byte for byte for CR LF
// files; a final CR LF is an empty last line.
TEST_F(FileMenu, OpenAndSaveKeepEachEncodingByteForByte)
{
    // Each case has the file's bytes and the text the editor must show once they are read.
    const struct {
        const char* name;
        std::string bytes;
        QString text;
    } cases[] = {
        {"cp932", "S(1)\r\n/ \x95\x73\x8a\xae\x91\x53\r\n", QString::fromUtf8("S(1)\n/ 不完全\n")},
        {"unmarked-utf8", "S(1)\r\n/ \xE4\xB8\x8D\xE5\xAE\x8C\xE5\x85\xA8\r\n", QString::fromUtf8("S(1)\n/ 不完全\n")},
        {"ascii", "S(1)\r\nJ(1,2,1)", QStringLiteral("S(1)\nJ(1,2,1)")},
        {"utf8", "\xEF\xBB\xBFS(1)\r\n/ \xE4\xB8\x8D", QString::fromUtf8("S(1)\n/ 不")},
        {"utf16le", std::string("\xFF\xFES\0(\0001\0)\0", 10), QStringLiteral("S(1)")},
        {"utf16be", std::string("\xFE\xFF\0S\0(\0001\0)", 10), QStringLiteral("S(1)")},
    };
    // The file is deleted before Save, so the bytes compared afterwards can only be ones Save
    // wrote from the remembered encoding, never the old file left in place.
    for (const auto& c : cases) {
        WriteBytes(folder.File(c.name), c.bytes);
        Open(c.name);
        EXPECT_EQ(form.programEditor->toPlainText(), c.text) << c.name;
        EXPECT_EQ(form.pathLabel->text(), Path(c.name));
        std::filesystem::remove(folder.File(c.name));
        form.saveAction->trigger();
        EXPECT_EQ(ReadBytes(folder.File(c.name)), c.bytes) << c.name;
    }
}

// Unlike a CR LF file, whose final break reads as an empty last line, the final LF here is dropped
// on reading, so Save writes "S(1)\r\nS(2)" with no break at the end.
TEST_F(FileMenu, LoneLineFeedsAreReadAndWrittenBackAsCrLfWithoutAFinalBreak)
{
    WriteBytes(folder.File("lf.urm"), "S(1)\nS(2)\n");
    Open("lf.urm");
    EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("S(1)\nS(2)"));
    form.saveAction->trigger();
    EXPECT_EQ(ReadBytes(folder.File("lf.urm")), "S(1)\r\nS(2)");
}

// The mark of the last opened file still applies after New: a program typed afterwards is saved
// with the same three leading bytes.
TEST_F(FileMenu, TheRememberedEncodingOutlivesNew)
{
    WriteBytes(folder.File("marked.urm"), "\xEF\xBB\xBFS(1)");
    Open("marked.urm");
    form.newAction->trigger();
    EXPECT_EQ(form.pathLabel->text(), QStringLiteral("New.urm"));
    EXPECT_TRUE(form.programEditor->toPlainText().isEmpty());
    form.programEditor->setPlainText(QStringLiteral("Z(1)"));
    SaveAs(Path("next"));
    EXPECT_EQ(ReadBytes(folder.File("next.urm")), "\xEF\xBB\xBFZ(1)");
}

TEST_F(FileMenu, SaveAsAppendsUrmUnlessTheNameEndsWithItInAnyCase)
{
    // A folder named "a.urm" shows that the ".urm" test looks at the file's own name, not the
    // folder's: "a.urm/prog" still becomes "a.urm/prog.urm".
    std::filesystem::create_directory(folder.Path() / "a.urm");
    const std::pair<const char*, const char*> cases[] = {
        {"prog", "prog.urm"},
        {"prog.URM", "prog.URM"},
        {"prog.txt", "prog.txt.urm"},
        {"a.urm/prog", "a.urm/prog.urm"},
    };
    form.programEditor->setPlainText(QStringLiteral("S(1)"));
    for (const auto& [chosen, saved] : cases) {
        SaveAs(Path(chosen));
        EXPECT_EQ(form.pathLabel->text(), Path(saved)) << chosen;
        EXPECT_EQ(ReadBytes(folder.File(saved)), "S(1)") << chosen;
    }
}

TEST_F(FileMenu, ANewProgramIsSavedAsUtf8WithoutAMark)
{
    // A full-width letter sits beside ASCII so the expected bytes show the whole text is written
    // as UTF-8 with no mark, lines joined by CR LF.
    form.programEditor->setPlainText(QString::fromUtf8("/ 不完全\nＳ(1)"));
    SaveAs(Path("new"));
    EXPECT_EQ(ReadBytes(folder.File("new.urm")), "/ \xE4\xB8\x8D\xE5\xAE\x8C\xE5\x85\xA8\r\n\xEF\xBC\xB3(1)");
}

// The question names the file that would really be replaced, ".urm" and all;
// a chosen file type's own extension is kept.
TEST_F(FileMenu, SaveAsAsksBeforeReplacingTheFileItWillWrite)
{
    WriteBytes(folder.File("foo.urm"), "Z(1)");
    form.programEditor->setPlainText(QStringLiteral("S(1)"));
    {
        // The watcher declines the replace question, so the old file keeps "Z(1)" and the window
        // still names New.urm.
        MessageBoxWatcher boxes(QStringLiteral("キャンセル"));
        SaveAs(Path("foo"));
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_TRUE(boxes.Seen()[0].text.startsWith(Path("foo.urm") + QString::fromUtf8(" は既に存在します。")))
            << boxes.Seen()[0].text.toStdString();
    }
    EXPECT_EQ(ReadBytes(folder.File("foo.urm")), "Z(1)");
    EXPECT_EQ(form.pathLabel->text(), QStringLiteral("New.urm")) << "a refused replacement changes nothing";
    {
        MessageBoxWatcher boxes(QStringLiteral("置き換える"));
        SaveAs(Path("foo"));
        EXPECT_EQ(boxes.Seen().size(), 1u);
    }
    EXPECT_EQ(ReadBytes(folder.File("foo.urm")), "S(1)");
    EXPECT_EQ(form.pathLabel->text(), Path("foo.urm"));

    // The chosen type's extension is kept, and since a.txt does not exist yet no box may appear;
    // this watcher must see none.
    MessageBoxWatcher noQuestion(QStringLiteral("キャンセル"));
    SaveAs(Path("a.txt"), QStringLiteral("txt"));
    EXPECT_EQ(ReadBytes(folder.File("a.txt")), "S(1)");
    EXPECT_EQ(form.pathLabel->text(), Path("a.txt"));
    EXPECT_TRUE(noQuestion.Seen().empty()) << "a new file is written without a question";
}

TEST_F(FileMenu, SaveWithoutANameAsksForOneAndCancellingChangesNothing)
{
    form.programEditor->setPlainText(QStringLiteral("S(1)"));
    // The save queue is empty, so the chooser only counts the request, and the name stays New.urm.
    form.saveAction->trigger();
    EXPECT_EQ(files->asked, 1) << "Save of New.urm is Save As";
    EXPECT_EQ(form.pathLabel->text(), QStringLiteral("New.urm"));
    {
        MessageBoxWatcher boxes(QStringLiteral("保存しない"));
        // The open queue is empty too: the watcher answers the unsaved-changes question first,
        // then the dialog returns nothing, and the edited text stays.
        form.openAction->trigger(); // the open dialog is cancelled
        EXPECT_EQ(boxes.Seen().size(), 1u) << "the unsaved-changes question";
    }
    EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("S(1)"));
    EXPECT_EQ(form.pathLabel->text(), QStringLiteral("New.urm"));
    EXPECT_TRUE(ListFolder(folder.Path()).empty());
}

TEST_F(FileMenu, FailuresAreShownAndLeaveTheStateAsTheStepBeforeLeftIt)
{
    form.programEditor->setPlainText(QStringLiteral("S(1)"));
    // With no queued name this Save does nothing, so the program is still changed when Open comes
    // next.
    form.saveAction->trigger(); // cancelled: nothing saved, the program stays changed
    MessageBoxWatcher boxes(QStringLiteral("保存しない"));
    // One watcher takes both boxes: its answer to the question lets Open go on, and the missing
    // file then brings an error box, leaving the editor and name unchanged.
    Open("missing.urm");
    ASSERT_EQ(boxes.Seen().size(), 2u) << "the question, then the error";
    EXPECT_TRUE(boxes.Seen()[1].text.startsWith(QString::fromUtf8("ファイル ") + Path("missing.urm")))
        << boxes.Seen()[1].text.toStdString();
    EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("S(1)"));
    EXPECT_EQ(form.pathLabel->text(), QStringLiteral("New.urm"));

    // The folder does not exist, so the write fails with a third box, yet the label already shows
    // the new name.
    SaveAs(Path("no-such-folder/prog"));
    ASSERT_EQ(boxes.Seen().size(), 3u);
    EXPECT_TRUE(boxes.Seen()[2].text.startsWith(QString::fromUtf8("ファイル \"") + Path("no-such-folder/prog.urm")))
        << boxes.Seen()[2].text.toStdString();
    EXPECT_EQ(form.pathLabel->text(), Path("no-such-folder/prog.urm")) << "Save As has set the name already";
}

// Unsaved work is never dropped without a question; nothing is asked when
// nothing changed.
TEST_F(FileMenu, ChangedProgramsAreOnlyReplacedAfterTheUserSaysSo)
{
    {
        // A watcher given no button expects no box; New on the program the window started with
        // must not ask.
        MessageBoxWatcher boxes;
        form.newAction->trigger();
        EXPECT_TRUE(boxes.Seen().empty()) << "the design's program counts as unchanged";
    }
    EXPECT_FALSE(form.isWindowModified());
    form.programEditor->setPlainText(QStringLiteral("S(1)"));
    EXPECT_TRUE(form.isWindowModified());
    {
        MessageBoxWatcher boxes(QStringLiteral("キャンセル"));
        form.newAction->trigger();
        EXPECT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("S(1)"));
    }
    {
        // The name is queued before the answer, because saving the unsaved New.urm goes through
        // Save As and needs one.
        files->toSave.push_back(ChosenSaveFile{Path("kept")});
        MessageBoxWatcher boxes(QStringLiteral("保存する"));
        form.newAction->trigger();
        EXPECT_EQ(ReadBytes(folder.File("kept.urm")), "S(1)");
        EXPECT_TRUE(form.programEditor->toPlainText().isEmpty());
    }
    form.programEditor->setPlainText(QStringLiteral("S(2)"));
    {
        MessageBoxWatcher boxes(QStringLiteral("保存しない"));
        // Closing with unsaved text asks once; the answer that declines to save lets the window
        // close.
        form.close();
        EXPECT_EQ(boxes.Seen().size(), 1u);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(FileMenu, ItemsCarryTheStandardShortcuts)
{
    const std::pair<QAction*, const char*> items[] = {{form.newAction, "Ctrl+N"},
                                                      {form.openAction, "Ctrl+O"},
                                                      {form.saveAction, "Ctrl+S"},
                                                      {form.saveAsAction, "Ctrl+Shift+S"}};
    for (const auto& [item, keys] : items)
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromUtf8(keys))) << item->text().toStdString();
    // The key click reaches the action only while the window is active and the editor has focus,
    // so both are waited for first.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.programEditor->setFocus();
    form.programEditor->setPlainText(QStringLiteral("S(1)"));
    files->toSave.push_back(ChosenSaveFile{Path("by-key")});
    QTest::keyClick(form.programEditor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadBytes(folder.File("by-key.urm")), "S(1)") << "Ctrl+S works from the editor";
}

TEST_F(FileMenu, TheTitleNamesTheFileAndTheApplication)
{
    // The "[*]" is Qt's placeholder that shows a modified mark only while isWindowModified() is
    // true.
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("New.urm[*] — Tessivar"));
    WriteBytes(folder.File("prog.urm"), "S(1)");
    Open("prog.urm");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("prog.urm[*] — Tessivar"));
    EXPECT_FALSE(form.isWindowModified());
}

// A file named on the command line relative to the working folder is shown
// with its full path, as the Open dialog gives it.
TEST_F(FileMenu, ARelativePathIsShownInFull)
{
    WriteBytes(folder.File("prog.urm"), "S(1)");
    const std::filesystem::path before = std::filesystem::current_path();
    // The relative name is resolved while the working folder is the temporary one; the old folder
    // comes back at once so later tests are not affected.
    std::filesystem::current_path(folder.Path());
    form.OpenProgramFile(QStringLiteral("prog.urm"));
    std::filesystem::current_path(before);
    EXPECT_EQ(form.pathLabel->text(), QString::fromStdString(folder.File("prog.urm")));
    EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("S(1)"));
}

// New or Open during a run empties the program: the step in flight ends, and
// so does the run.
TEST_F(FileMenu, NewDuringARunEndsTheRunAfterTheStepInFlight)
{
    form.registerEditor->setPlainText(QStringLiteral("0"));
    form.programEditor->setPlainText(QStringLiteral("S(1)\nS(1)\nS(1)"));
    QTest::mouseClick(form.setButton, Qt::LeftButton);
    // Speed 4 keeps the run slow enough for New to come while it is still running.
    form.speedSlider->SetValue(4);
    QTest::mouseClick(form.runButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Scene().ListingScroll->Running(); }));
    {
        MessageBoxWatcher boxes(QStringLiteral("保存しない"));
        form.newAction->trigger();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.runButton->text() == QStringLiteral("実行"); }, 3000));
    // The extra wait gives a stray timer tick time to fire; the run must have stopped for good.
    QTest::qWait(100);
    EXPECT_TRUE(form.stepButton->isEnabled());
    EXPECT_FALSE(form.Run().Tick().isActive());
    // pc 1 shows that only the one S(1) in flight ran before the run ended.
    EXPECT_EQ(form.MachineState().pc, 1);
}

// Adds a lookup of example entries by their menu title and a read of the installed example files.
class exampleMenu : public FileMenu {
protected:
    QAction* Example(const char* title) const
    {
        for (QAction* action : form.exampleMenu->actions())
            if (action->text() == QString::fromUtf8(title))
                return action;
        // The test is marked failed by name, so a missing or retitled example is reported clearly.
        ADD_FAILURE() << "no example " << title;
        return nullptr;
    }

    // The example as installed beside the test, bytes and all.
    static std::string InstalledBytes(const char* name)
    {
        // Examples are read from the "examples" folder beside the test executable.
        return ReadBytes((QCoreApplication::applicationDirPath() + QStringLiteral("/examples/")).toStdString() + name);
    }
};

TEST_F(exampleMenu, OffersEveryExampleByItsTitleInFileNameOrder)
{
    const QList<QAction*> examples = form.exampleMenu->actions();
    // 22 entries; index 11 is the twelfth in file-name order.
    ASSERT_EQ(examples.size(), 22);
    EXPECT_EQ(examples.front()->text(), QString::fromUtf8("足し算"));
    EXPECT_EQ(examples[11]->text(), QString::fromUtf8("エディタの見本 (R(1) から 1 を引く)"));
    EXPECT_EQ(examples.back()->text(), QString::fromUtf8("(x + y) の 2 乗 (2 つの呼び出し)"));
    EXPECT_TRUE(form.exampleMenu->isEnabled());
}

// The example comes in as a new program: both editors filled, no file name,
// nothing to save yet, and Save asks for a name instead of writing the
// installed file. Its example input gives the result its header promises.
TEST_F(exampleMenu, OpeningAnExampleFillsBothEditorsAsANewProgram)
{
    const std::string installed = InstalledBytes("03-multiplication.urm");
    {
        MessageBoxWatcher boxes;
        Example("掛け算")->trigger();
        EXPECT_TRUE(boxes.Seen().empty()) << "the design's program is unchanged: nothing to ask";
    }
    // The editor holds neither the three-byte mark nor the final line break, so both are added
    // back to match the installed bytes.
    EXPECT_EQ("\xEF\xBB\xBF" + form.programEditor->toPlainText().toStdString() + "\n", installed);
    EXPECT_EQ(form.registerEditor->toPlainText(), QStringLiteral("3\n4"));
    EXPECT_EQ(form.pathLabel->text(), QStringLiteral("New.urm"));
    EXPECT_FALSE(form.isWindowModified());

    TopSpeed();
    QTest::mouseClick(form.setButton, Qt::LeftButton);
    QTest::mouseClick(form.runButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.runButton->text() == QStringLiteral("実行"); }, 5000));
    // The example's inputs 3 and 4 end the run with 12 in registers[0].
    EXPECT_EQ(form.MachineState().registers[0], 12);

    form.saveAction->trigger();
    EXPECT_EQ(files->asked, 1) << "Save asked for a name";
    // Save asked for a name and left the installed file untouched.
    EXPECT_EQ(InstalledBytes("03-multiplication.urm"), installed);
}

TEST_F(exampleMenu, UnsavedChangesAreOnlyReplacedAfterTheUserSaysSo)
{
    form.programEditor->setPlainText(QStringLiteral("S(1)"));
    {
        MessageBoxWatcher boxes(QStringLiteral("キャンセル"));
        Example("足し算")->trigger();
        EXPECT_EQ(boxes.Seen().size(), 1u);
    }
    EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("S(1)"));
    // The refused example put nothing in the register editor either.
    EXPECT_TRUE(form.registerEditor->toPlainText().isEmpty());
    {
        MessageBoxWatcher boxes(QStringLiteral("保存しない"));
        Example("足し算")->trigger();
        EXPECT_EQ(boxes.Seen().size(), 1u);
    }
    EXPECT_TRUE(form.programEditor->toPlainText().startsWith(QString::fromUtf8("/ 足し算\n")));
    EXPECT_EQ(form.registerEditor->toPlainText(), QStringLiteral("3\n4"));
}

class RecentFilesMenu : public FileMenu {
protected:
    void SetUp() override
    {
        FileMenu::SetUp();
        // The recent list outlives the window in QSettings, so it is cleared first to start each
        // test empty.
        QSettings().clear();
    }

    // Two files opened in turn, then the program edited: the second file is
    // first in the list.
    void OpenBothAndEdit(const char* first, const char* second)
    {
        WriteBytes(folder.File(first), "S(1)");
        WriteBytes(folder.File(second), "Z(2)");
        Open(first);
        Open(second);
        form.programEditor->setPlainText(QStringLiteral("T(1,2)"));
    }

    // The menu as the user finds it on opening the File menu.
    QList<QAction*> Shown()
    {
        // The recent list is rebuilt each time the File menu is about to open, so the signal is
        // sent before reading its actions.
        emit form.fileMenu->aboutToShow();
        return form.recentFilesMenu->actions();
    }
};

// Opened and saved files go first, once each, up to eight, numbered for the
// keyboard; the list outlives the window.
TEST_F(RecentFilesMenu, KeepsTheLastEightFilesOpenedOrSavedNewestFirst)
{
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(form.recentFilesMenu->isEnabled());
    // Ten files are opened, then 5.urm again, then a save: 5.urm moves to the front without a
    // second entry, saved.urm comes before it, and 3, 2 and 1 fall past the eighth place, leaving
    // 4.urm last.
    for (int index = 1; index <= 10; ++index) {
        WriteBytes(folder.File(std::to_string(index) + ".urm"), "S(" + std::to_string(index) + ")");
        Open((std::to_string(index) + ".urm").c_str());
    }
    Open("5.urm");
    SaveAs(Path("saved.urm"));
    const QStringList expected = {Path("saved.urm"), Path("5.urm"), Path("10.urm"), Path("9.urm"),
                                  Path("8.urm"),     Path("7.urm"), Path("6.urm"),  Path("4.urm")};
    EXPECT_EQ(RecentFiles(), expected);
    const QList<QAction*> shown = Shown();
    ASSERT_EQ(shown.size(), 8);
    EXPECT_TRUE(form.recentFilesMenu->isEnabled());
    // "&2" makes the digit the keyboard mnemonic of the second entry.
    EXPECT_EQ(shown[1]->text(), QStringLiteral("&2 ") + Path("5.urm"));

    // A second window reads the same stored list, all eight entries.
    MainWindow another;
    emit another.fileMenu->aboutToShow();
    EXPECT_EQ(another.recentFilesMenu->actions().size(), 8);
}

TEST_F(RecentFilesMenu, ChoosingOneOpensItAfterTheUnsavedChangesQuestion)
{
    OpenBothAndEdit("first.urm", "second.urm");
    {
        MessageBoxWatcher boxes(QStringLiteral("キャンセル"));
        // second.urm was opened last, so first.urm is entry 1.
        Shown()[1]->trigger();
        EXPECT_EQ(boxes.Seen().size(), 1u);
    }
    EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("T(1,2)"));
    {
        MessageBoxWatcher boxes(QStringLiteral("保存しない"));
        Shown()[1]->trigger();
        EXPECT_EQ(boxes.Seen().size(), 1u);
    }
    EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("S(1)"));
    EXPECT_EQ(form.pathLabel->text(), Path("first.urm"));
    // Opening a file from the list moves it to the front.
    EXPECT_EQ(RecentFiles().first(), Path("first.urm"));
}

// A file gone since is said to be gone and dropped, before any question,
// and the program in the editor stays.
TEST_F(RecentFilesMenu, AFileThatNoLongerExistsIsDroppedWithAMessage)
{
    OpenBothAndEdit("kept.urm", "gone.urm");
    std::filesystem::remove(folder.File("gone.urm"));
    {
        MessageBoxWatcher boxes;
        // gone.urm is entry 0; the watcher has no button, so the one box seen is the message, and
        // no unsaved-changes question comes.
        Shown()[0]->trigger();
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_TRUE(boxes.Seen()[0].text.contains(Path("gone.urm"))) << boxes.Seen()[0].text.toStdString();
    }
    EXPECT_EQ(RecentFiles(), QStringList{Path("kept.urm")});
    EXPECT_EQ(Shown().size(), 1);
    EXPECT_EQ(form.programEditor->toPlainText(), QStringLiteral("T(1,2)"));
}

} // namespace
} // namespace tessivar::ui::test
