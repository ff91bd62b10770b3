#include "ShownEditor.h"

#include "DirectiveLinkMarks.h"
#include "ListedFiles.h"
#include "ProgramEditor.h"
#include "TemporaryFolder.h"

#include <QAction>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <ranges>
#include <string>

namespace tessivar::ui::test {
namespace {

using tessivar::test::TemporaryFolder;
using tessivar::test::WriteBytes;

// The block's text is underlined as a misspelt word is, in red.
bool LinkUnderlined(const QTextBlock& block)
{
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    return std::ranges::any_of(formats, [](const QTextLayout::FormatRange& range) {
        return range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
            && range.format.underlineColor() == QColor(0xE0, 0x00, 0x00);
    });
}

// Replaces the text of 0-based `line` as one edit.
void Retype(QPlainTextEdit& editor, int line, const QString& text)
{
    QTextCursor cursor(editor.document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

// Until the pause after the last edit has ended and its lines are checked.
bool ChecksDone(const ProgramEditor& editor)
{
    return QTest::qWaitFor([&] { return !editor.LinkMarks().Waiting(); }, 5000);
}

class DirectiveLinkMarksInWindow : public ShownEditor {
protected:
    QString Write(const TemporaryFolder& in, const char* name, const std::string& text) const
    {
        WriteBytes(in.File(name), text);
        return QString::fromStdString(in.File(name));
    }

    QString ToolTipOver(int line) const
    {
        const QTextBlock block = editor->document()->findBlockByNumber(line);
        const auto lines = editor->VisibleLines();
        const auto shown = std::ranges::find(lines, block, &ProgramEditor::VisibleLine::block);
        if (shown == lines.end())
            return QStringLiteral("line %1 is not in view").arg(line);
        const int y = (shown->top + shown->bottom) / 2;
        editor->ShowLineToolTip(y, editor->mapToGlobal(QPoint(10, y)), editor->viewport());
        return QToolTip::text();
    }

    bool Underlined(int line) const { return LinkUnderlined(editor->document()->findBlockByNumber(line)); }

    TemporaryFolder folder;
};

// Each directive the linker cannot follow is underlined, and its tooltip
// says why; one it can follow is not. Nothing is underlined before the
// pause after the edits.
TEST_F(DirectiveLinkMarksInWindow, UnderlinesEachDirectiveThatCannotBeLinkedWithItsReason)
{
    const struct {
        const char* line;
        const char* reason; // in the tooltip; none: the directive links
    } cases[] = {
        {"/@call multiplication 3 1 -> 3", nullptr},
        {"/@join helper", nullptr},
        {"/@call nowhere 1 -> 1", "'nowhere'"},
        {"/@call multiplication 1 -> 3", "1 個渡しています"},
        {"/@primrec one factorial-step 1 2 -> 1", "14-one.urm の入力は"},
        {"/@call calls 1 -> 1", "自分自身"},
        {"/@cal multiplication 1 2 -> 3", "'/@cal'"},
        {"/@call multiplication 1 x -> 3", "'x'"},
        {"/@call broken 1 -> 1", "broken.urm:1:"},
    };
    Write(folder, "helper.urm", "S(1)\n");
    Write(folder, "broken.urm", "/@call nowhere 1 -> 1\n");
    std::string program = "Z(4)\n";
    for (const auto& c : cases)
        program += std::string(c.line) + "\n";
    form.OpenProgramFile(Write(folder, "calls.urm", program));
    EXPECT_FALSE(std::ranges::any_of(std::views::iota(1, editor->blockCount()), [&](int line) {
        return Underlined(line);
    })) << "nothing is linked while the user may still be typing";
    ASSERT_TRUE(ChecksDone(*editor));

    for (int line = 1; const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Underlined(line), c.reason != nullptr);
        if (c.reason != nullptr) {
            const QString tip = ToolTipOver(line);
            EXPECT_TRUE(tip.contains(QString::fromUtf8(c.reason))) << tip.toStdString();
        }
        ++line;
    }
    EXPECT_FALSE(Underlined(0)) << "a plain line is never underlined";
}

// Once the line is fixed its underline goes; written wrong again, the
// underline comes back at once, the line's outcome being known already.
TEST_F(DirectiveLinkMarksInWindow, TheUnderlineFollowsTheLinesText)
{
    form.OpenProgramFile(Write(folder, "p.urm", "S(1)\n/@call multiplication 1 -> 3\nS(2)\n"));
    ASSERT_TRUE(ChecksDone(*editor));
    ASSERT_TRUE(Underlined(1));

    Retype(*editor, 1, QStringLiteral("/@call multiplication 1 2 -> 3"));
    ASSERT_TRUE(ChecksDone(*editor));
    EXPECT_FALSE(Underlined(1));
    EXPECT_TRUE(ToolTipOver(1).contains(QStringLiteral("引数: R(1), R(2)"))) << ToolTipOver(1).toStdString();

    Retype(*editor, 1, QStringLiteral("/@call multiplication 1 -> 3"));
    EXPECT_TRUE(Underlined(1));
    Retype(*editor, 1, QStringLiteral("/ not a directive any more"));
    EXPECT_FALSE(Underlined(1));
}

// Names are looked up beside the program's file: saved elsewhere, the same
// lines are checked again there.
TEST_F(DirectiveLinkMarksInWindow, SavedInAnotherFolderTheDirectivesAreCheckedThere)
{
    TemporaryFolder other;
    Write(other, "helper.urm", "S(1)\n");
    form.OpenProgramFile(Write(folder, "p.urm", "/@call helper 1 -> 1\n"));
    ASSERT_TRUE(ChecksDone(*editor));
    ASSERT_TRUE(Underlined(0));

    auto chooser = std::make_unique<ListedFiles>();
    chooser->toSave.push_back(ChosenSaveFile{QString::fromStdString(other.File("p.urm"))});
    form.SetFileChooser(std::move(chooser));
    form.saveAsAction->trigger();
    ASSERT_TRUE(ChecksDone(*editor));
    EXPECT_FALSE(Underlined(0));
}

// A user who comes back to the window may have written the missing program
// meanwhile: its directive is checked again, underlined until then.
TEST_F(DirectiveLinkMarksInWindow, ComingBackToTheWindowChecksTheDirectivesAgain)
{
    form.OpenProgramFile(Write(folder, "p.urm", "/@call helper 1 -> 1\n"));
    ASSERT_TRUE(ChecksDone(*editor));
    ASSERT_TRUE(Underlined(0));

    Write(folder, "helper.urm", "S(1)\n");
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(Underlined(0)) << "kept until the check";
    ASSERT_TRUE(ChecksDone(*editor));
    EXPECT_FALSE(Underlined(0));
}

// The editor's marks with a check that counts what it is asked: linking is
// left until the edits pause, asked once per text, and never for lines that
// are no directives, however long the program.
class DirectiveLinkMarksAlone : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.LinkMarks().SetCheck([this](const QString& line) {
            asked.append(line);
            return !line.contains(QStringLiteral("nowhere"));
        });
    }

    // The lines asked about, in turn, between bars.
    std::string Asked() const { return asked.join(QLatin1Char('|')).toStdString(); }

    ProgramEditor editor{nullptr};
    QStringList asked;
};

TEST_F(DirectiveLinkMarksAlone, ALongProgramWithoutDirectivesIsNeverChecked)
{
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines.append(QStringLiteral("S(%1)").arg(i % 9 + 1));
    editor.setPlainText(lines.join(QLatin1Char('\n')));
    QApplication::processEvents();
    EXPECT_FALSE(editor.LinkMarks().Waiting());
    Retype(editor, 5000, QStringLiteral("Z(1)"));
    EXPECT_FALSE(editor.LinkMarks().Waiting());
    editor.LinkMarks().Forget();
    EXPECT_FALSE(editor.LinkMarks().Waiting()) << "no directive was ever seen";
    QTest::qWait(static_cast<int>(DirectiveLinkMarks::kPause.count()) + 100);
    EXPECT_EQ(Asked(), "");
}

// Typed a key at a time, only the line as it stands when the typing pauses
// is checked; typing elsewhere puts the check off.
TEST_F(DirectiveLinkMarksAlone, TypingIsCheckedOnlyOnceItPauses)
{
    editor.setPlainText(QStringLiteral("S(1)\n\nS(2)"));
    const QString typed = QStringLiteral("/@call nowhere 1 -> 1");
    QTextCursor cursor(editor.document()->findBlockByNumber(1));
    for (const QChar key : typed) {
        cursor.insertText(QString(key));
        QTest::qWait(20);
    }
    QTest::qWait(static_cast<int>(DirectiveLinkMarks::kPause.count()) / 2);
    Retype(editor, 2, QStringLiteral("S(3)"));
    QTest::qWait(static_cast<int>(DirectiveLinkMarks::kPause.count()) * 3 / 4);
    EXPECT_EQ(Asked(), "") << "the last edit was less than a pause ago";
    ASSERT_TRUE(ChecksDone(editor));
    EXPECT_EQ(Asked(), typed.toStdString());
    EXPECT_TRUE(LinkUnderlined(editor.document()->findBlockByNumber(1)));

    // The same text elsewhere is known already; forgotten, it is asked again.
    Retype(editor, 0, typed);
    EXPECT_TRUE(LinkUnderlined(editor.document()->findBlockByNumber(0)));
    editor.LinkMarks().Forget();
    ASSERT_TRUE(ChecksDone(editor));
    EXPECT_EQ(Asked(), (QStringList{typed, typed}).join(QLatin1Char('|')).toStdString());
    EXPECT_TRUE(LinkUnderlined(editor.document()->findBlockByNumber(0)));
}

} // namespace
} // namespace tessivar::ui::test
