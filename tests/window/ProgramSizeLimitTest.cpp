/*
 * Checks that the main window refuses a program one line or one character over its size limits,
 * whether typed and set or opened from a file. A refusal must show exactly one too-long message
 * box and leave the window as it was. SetUp sets registers 3 and 5 and snapshots the window with
 * WindowState::Of. Each test then compares a fresh snapshot with that one through the defaulted
 * operator==, so any field that differs fails the test.
 */
#include "ShownForm.h"

#include "MessageBoxWatcher.h"
#include "PathLabel.h"
#include "ProgramSizeLimit.h"
#include "TemporaryFolder.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

namespace tessivar::ui::test {
namespace {

using tessivar::test::TemporaryFolder;
using tessivar::test::WriteBytes;

// `lines` lines of "S(1)", joined with `lineBreak`.
std::string Program(std::size_t lines, const char* lineBreak)
{
    std::string text;
    // The first line gets no break before it, so n lines carry n-1 breaks: Program(3, "\n") is
    // "S(1)\nS(1)\nS(1)", and Program(0, ...) is an empty string.
    for (std::size_t i = 0; i < lines; ++i)
        text += i == 0 ? "S(1)" : std::string(lineBreak) + "S(1)";
    return text;
}

// Everything a refused program must leave as it was.
struct WindowState {
    QString registers, program, fileName, listing;
    TextLines programList;
    RegisterFile registerValues;
    std::size_t balls;

    static WindowState Of(MainWindow& form)
    {
        std::size_t balls = 0;
        // Only visible children of kind Ball are counted; each match adds the bool's 1 to the sum.
        for (const scene::SceneObject* child : form.Scene().Root->Children())
            balls += child->Kind() == scene::ObjectKind::Ball && child->Visible();
        return {form.registerEditor->toPlainText(),
                form.programEditor->toPlainText(),
                form.pathLabel->text(),
                QString::fromUtf8(form.Scene().ListingText->Text().View()),
                form.MachineState().program,
                form.MachineState().registers,
                balls};
    }
    // Defaulted, so every field is compared memberwise and one differing field makes the snapshots
    // unequal.
    friend bool operator==(const WindowState&, const WindowState&) = default;
};

class ProgramSizeLimit : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        QTest::mouseClick(form.closeExplanationButton, Qt::LeftButton);
        TopSpeed();
        form.registerEditor->setPlainText(QStringLiteral("3\n5"));
        QTest::mouseClick(form.setButton, Qt::LeftButton);
        // The baseline is taken after a successful set, so a refused program is compared against a
        // known accepted state.
        before = WindowState::Of(form);
        // Eight visible balls is the scene expected after setting registers 3 and 5; a different
        // count here means the baseline itself is wrong.
        ASSERT_EQ(before.balls, 8u);
    }

    // Clicks "セット" and returns the texts of the message boxes it showed.
    std::vector<QString> Set()
    {
        // The watcher lives across the click, so boxes shown while the click is handled are
        // recorded; it goes when Set returns.
        const MessageBoxWatcher watcher;
        QTest::mouseClick(form.setButton, Qt::LeftButton);
        std::vector<QString> texts;
        for (const SeenMessageBox& box : watcher.Seen())
            texts.push_back(box.text);
        return texts;
    }

    const QString tooLong = ProgramTooLongMessage();
    WindowState before;
};

TEST_F(ProgramSizeLimit, SetRefusesAProgramPastEitherLimitAndChangesNothing)
{
    struct Case {
        const char* name;
        std::string program;
    };
    // The second case is a single line, so only the character limit can trip, not the line limit.
    const Case cases[] = {
        {"one line too many", Program(kMostProgramLines + 1, "\n")},
        {"one character too many", std::string(kMostProgramCharacters + 1, 'S')},
    };
    for (const Case& c : cases) {
        form.programEditor->setPlainText(QString::fromStdString(c.program));
        // A refusal leaves the typed text in the editor, so the expected program text is the new
        // one; every other field must match SetUp's snapshot.
        before.program = form.programEditor->toPlainText();
        // Exactly one box, with the too-long text; the case name is appended to any failure
        // message.
        EXPECT_EQ(Set(), std::vector<QString>{tooLong}) << c.name;
        EXPECT_TRUE(WindowState::Of(form) == before) << c.name;
    }
}

TEST_F(ProgramSizeLimit, SetTakesAProgramOfExactlyTheMostLines)
{
    // The boundary case: exactly kMostProgramLines lines must be taken with no message, and the
    // machine must hold every line.
    form.programEditor->setPlainText(QString::fromStdString(Program(kMostProgramLines, "\n")));
    EXPECT_EQ(Set(), std::vector<QString>{});
    EXPECT_EQ(form.MachineState().program.size(), kMostProgramLines);
}

TEST_F(ProgramSizeLimit, OpenRefusesAProgramPastTheLimitAndChangesNothing)
{
    const TemporaryFolder folder;
    const std::string path = folder.File("long.urm");
    // The lines are joined with "\r\n", so the file's lines are counted with Windows line ends as
    // well.
    WriteBytes(path, Program(kMostProgramLines + 1, "\r\n"));
    const MessageBoxWatcher watcher;
    form.OpenProgramFile(QString::fromStdString(path));
    // A file this long is read on a thread: the message comes once it is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.Seen().empty(); }, 20000));
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].text, tooLong);
    // The baseline is not updated here, because opening a refused file must leave even the
    // editor's text unchanged.
    EXPECT_TRUE(WindowState::Of(form) == before);
}

} // namespace
} // namespace tessivar::ui::test
