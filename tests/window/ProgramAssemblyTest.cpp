#include "ShownForm.h"

#include "BlockClassification.h"
#include "Linker.h"
#include "ListedFiles.h"
#include "MessageBoxWatcher.h"
#include "OverlayPanel.h"
#include "PathLabel.h"
#include "ProgramEditor.h"
#include "ProgramFile.h"
#include "TemporaryFolder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tessivar::ui::test {
namespace {

using tessivar::test::ReadBytes;
using tessivar::test::TemporaryFolder;
using tessivar::test::WriteBytes;

// The windows 組み立て opened, each closed and gone when the test ends.
std::vector<MainWindow*> OtherWindows(const MainWindow& form)
{
    std::vector<MainWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<MainWindow*>(widget); window != nullptr && window != &form)
            windows.push_back(window);
    return windows;
}

class ProgramAssembly : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        QTest::mouseClick(form.closeExplanationButton, Qt::LeftButton);
    }

    void TearDown() override
    {
        for (MainWindow* window : OtherWindows(form))
            delete window;
    }

    QString Write(const char* name, const std::string& text) const
    {
        WriteBytes(folder.File(name), text);
        return QString::fromStdString(folder.File(name));
    }

    TemporaryFolder folder;
};

// x to the y by calls of the example multiplication, which the linker finds
// among the examples, the folder of the program holding no such file.
constexpr const char* kPower = "/ べき乗\n"
                               "Z(3)\nS(3)\nZ(4)\nJ(4,2,9)\n"
                               "/@call multiplication 3 1 -> 3\n"
                               "S(4)\nJ(1,1,5)\nT(3,1)\n";

// The linked program comes in a window of its own, named after the source,
// unsaved, off the source's place, without the first start's explanation
// over it, and it runs to x^y from the registers of the source; the source
// window keeps its text, its file and whether it has unsaved changes.
TEST_F(ProgramAssembly, OpensTheLinkedProgramInANewWindowAndLeavesTheSource)
{
    const struct {
        const char* edit; // typed at the end of the source before linking
        bool sourceChanged;
    } cases[] = {{"", false}, {"/ edited", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        form.OpenProgramFile(Write("power.urm", kPower));
        form.programEditor->moveCursor(QTextCursor::End);
        form.programEditor->insertPlainText(QString::fromUtf8(c.edit));
        form.registerEditor->setPlainText(QStringLiteral("2\n5"));
        const QString sourceText = form.programEditor->toPlainText();

        form.linkAction->trigger();

        EXPECT_EQ(form.programEditor->toPlainText(), sourceText);
        EXPECT_EQ(form.pathLabel->text(), QString::fromStdString(folder.File("power.urm")));
        EXPECT_EQ(form.isWindowModified(), c.sourceChanged);
        const std::vector<MainWindow*> opened = OtherWindows(form);
        ASSERT_EQ(opened.size(), 1U);
        MainWindow& linked = *opened.front();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&linked));
        EXPECT_TRUE(linked.testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(linked.pathLabel->text(), QStringLiteral("power（組み立て済み）"));
        EXPECT_TRUE(linked.windowTitle().startsWith(QStringLiteral("power（組み立て済み）")));
        EXPECT_TRUE(linked.isWindowModified()) << "the linked program is not saved anywhere";
        EXPECT_FALSE(linked.explanation->isVisible()) << "the explanation was seen in the first window";
        EXPECT_GT(linked.x(), form.x()) << "the source stays in sight behind it";
        EXPECT_GT(linked.y(), form.y());
        const QStringList lines = linked.programEditor->toPlainText().split(QLatin1Char('\n'));
        EXPECT_FALSE(std::ranges::any_of(lines, [](const QString& line) {
            return line.startsWith(QStringLiteral("/@"));
        })) << linked.programEditor->toPlainText().toStdString();
        EXPECT_EQ(linked.registerEditor->toPlainText(), QStringLiteral("2\n5"));

        // At the top speed Set and every step complete inside their click.
        linked.speedSlider->SetValue(linked.speedSlider->Max());
        linked.setButton->click();
        linked.runToEndAction->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !linked.MachineState().CanContinue(); }, 20000));
        EXPECT_EQ(linked.MachineState().registers[0], 32);
        delete &linked;
    }
}

// An example is named after itself, "factorial-by-recursion" as directives
// call it, until it is saved as a file, whose name it then goes by; a new
// program after it is no longer the example.
TEST_F(ProgramAssembly, ALinkedExampleIsNamedAfterTheExample)
{
    auto chooser = std::make_unique<ListedFiles>();
    chooser->toSave.push_back(ChosenSaveFile{QString::fromStdString(folder.File("mine.urm"))});
    form.SetFileChooser(std::move(chooser));
    const auto openExample = [&] {
        const QList<QAction*> examples = form.exampleMenu->actions();
        const auto example = std::ranges::find(examples, QStringLiteral("階乗 (原始再帰)"), &QAction::text);
        ASSERT_NE(example, examples.end());
        MessageBoxWatcher discard(QStringLiteral("保存しない"));
        (*example)->trigger();
    };
    const struct {
        const char* how;
        std::function<void()> open;
        QString name;
    } cases[] = {
        {"the example", openExample, QStringLiteral("factorial-by-recursion（組み立て済み）")},
        {"the example saved",
         [&] {
             openExample();
             form.saveAction->trigger();
         },
         QStringLiteral("mine（組み立て済み）")},
        {"a new program after the example",
         [&] {
             openExample();
             form.newAction->trigger();
             form.programEditor->setPlainText(QStringLiteral("/@call multiplication 1 2 -> 1\n"));
         },
         QStringLiteral("New（組み立て済み）")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.open();
        form.linkAction->trigger();
        const std::vector<MainWindow*> opened = OtherWindows(form);
        ASSERT_EQ(opened.size(), 1U);
        MainWindow& linked = *opened.front();
        EXPECT_EQ(linked.pathLabel->text().toStdString(), c.name.toStdString());
        EXPECT_TRUE(linked.windowTitle().startsWith(c.name)) << linked.windowTitle().toStdString();
        delete &linked;
    }
}

// The linked program has no file: Ctrl+S in its window asks for a name and
// writes the program as linked, which that window then goes by; the source's
// file is left as it was.
TEST_F(ProgramAssembly, CtrlSInTheLinkedWindowAsksForANameAndWritesTheLinkedProgram)
{
    Write("helper.urm", "/ 入力例: 3\nS(1)\nS(1)\n");
    const std::string source = "Z(2)\n/@call helper 1 -> 2\nJ(1,1,5)\n";
    const QString path = Write("source.urm", source);
    form.OpenProgramFile(path);
    form.linkAction->trigger();
    const std::vector<MainWindow*> opened = OtherWindows(form);
    ASSERT_EQ(opened.size(), 1U);
    MainWindow& linked = *opened.front();
    auto chooser = std::make_unique<ListedFiles>();
    ListedFiles& files = *chooser;
    chooser->toSave.push_back(ChosenSaveFile{QString::fromStdString(folder.File("linked"))});
    linked.SetFileChooser(std::move(chooser));

    linked.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&linked));
    linked.programEditor->setFocus();
    QTest::keyClick(linked.programEditor, Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(files.asked, 1);
    const ProgramFileReading saved = ReadProgramFile(folder.File("linked.urm"));
    ASSERT_FALSE(saved.error);
    const auto expected = LinkProgram({path.toStdString(), ReadProgramFile(path.toStdString()).lines});
    ASSERT_TRUE(std::holds_alternative<LinkedProgram>(expected));
    EXPECT_EQ(ProgramListFromEditorLines(saved.lines), std::get<LinkedProgram>(expected).lines);
    EXPECT_EQ(linked.pathLabel->text().toStdString(), folder.File("linked.urm"));
    EXPECT_FALSE(linked.isWindowModified());
    EXPECT_EQ(ReadBytes(path.toStdString()), source);
}

// A directive that cannot be linked is named by its file and line, with the
// directives that led to it, in the error box; no window opens.
TEST_F(ProgramAssembly, AFailingDirectiveIsShownAndOpensNothing)
{
    Write("inner.urm", "/@call nowhere 1 -> 1\n");
    const QString outer = Write("outer.urm", "Z(2)\n/@call inner 1 -> 2\n");
    const struct {
        QString path; // none: typed into a new program
        const char* text;
        std::vector<QString> said;
    } cases[] = {
        {{}, "Z(1)\n/@call nowhere 1 -> 1\n", {QStringLiteral("New.urm:2:"), QStringLiteral("'nowhere'")}},
        {{}, "/@cal x\n", {QStringLiteral("New.urm:1:"), QStringLiteral("'/@cal'")}},
        {outer,
         nullptr,
         {QString::fromStdString(folder.File("inner.urm")) + QStringLiteral(":1:"), QStringLiteral("'nowhere'"),
          QStringLiteral("呼び出し元: ") + outer + QStringLiteral(":2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said.front().toStdString());
        {
            MessageBoxWatcher discard(QStringLiteral("保存しない"));
            if (c.path.isEmpty()) {
                form.newAction->trigger();
                form.programEditor->setPlainText(QString::fromUtf8(c.text));
            } else {
                form.OpenProgramFile(c.path);
            }
        }
        MessageBoxWatcher boxes;
        form.linkAction->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Seen().empty(); }));
        for (const QString& part : c.said)
            EXPECT_TRUE(boxes.Seen().front().text.contains(part)) << boxes.Seen().front().text.toStdString();
        EXPECT_TRUE(OtherWindows(form).empty());
    }
}

// A directive line is a kind of its own, in a colour no comment has, and its
// tooltip says what it becomes or why it cannot be linked.
TEST_F(ProgramAssembly, DirectiveLinesAreMarkedAndExplained)
{
    form.OpenProgramFile(Write("calls.urm", "/ calls\n/@call multiplication 3 1 -> 3\n/@call nowhere 1 -> 1\n"));
    auto& editor = *qobject_cast<ProgramEditor*>(form.programEditor);
    const QTextBlock comment = editor.document()->findBlockByNumber(0);
    EXPECT_FALSE(IsDirectiveBlock(comment));
    const auto colour
        = [](const QTextBlock& block) { return block.layout()->formats().front().format.foreground().color(); };
    const struct {
        int line;
        std::vector<QString> said;
    } cases[] = {
        {1,
         {QStringLiteral("03-multiplication.urm"), QStringLiteral("引数: R(3), R(1)"), QStringLiteral("結果: R(3)"),
          QStringLiteral("追加される行: ")}},
        {2, {QStringLiteral("calls.urm:3:"), QStringLiteral("'nowhere'")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QTextBlock block = editor.document()->findBlockByNumber(c.line);
        EXPECT_TRUE(IsDirectiveBlock(block));
        EXPECT_NE(colour(block), colour(comment));
        const auto lines = editor.VisibleLines();
        const auto shown = std::ranges::find(lines, block, &ProgramEditor::VisibleLine::block);
        ASSERT_NE(shown, lines.end());
        const int y = (shown->top + shown->bottom) / 2;
        editor.ShowLineToolTip(y, editor.mapToGlobal(QPoint(10, y)), editor.viewport());
        for (const QString& part : c.said)
            EXPECT_TRUE(QToolTip::text().contains(part)) << QToolTip::text().toStdString();
    }
}

} // namespace
} // namespace tessivar::ui::test
