// The machine session on its own: two editors and a scene, no window.
#include "MachineSession.h"
#include "AnimatedScene.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace tessivar::ui::test {
namespace {

class Session : public ::testing::Test {
protected:
    // At the top speed a step is shown within the call that runs it.
    void SetUp() override { session.SetSpeed(5, 5); }

    void Set(const char* registers, const char* program)
    {
        registerEditor.setPlainText(QString::fromUtf8(registers));
        programEditor.setPlainText(QString::fromUtf8(program));
        ASSERT_EQ(session.Set(), std::nullopt);
    }
    void Step() { ASSERT_EQ(session.ExecuteStep(), std::nullopt); }
    QString RegisterLine(int number) const { return registerEditor.document()->findBlockByNumber(number - 1).text(); }

    AnimatedScene scene;
    QPlainTextEdit registerEditor;
    QPlainTextEdit programEditor;
    MachineSession session{scene, registerEditor, programEditor};
};

// The run controller ends a run either way, but only a program that ran
// to its end has ended; one never set, or taken away, has not.
TEST_F(Session, TellsAnEndedProgramFromOneNeverSetOrTakenAway)
{
    EXPECT_EQ(session.Status(), ProgramStatus::NotSet);
    Set("2", "S(1)\nS(1)");
    EXPECT_EQ(session.Status(), ProgramStatus::GoesOn);
    Step();
    Step();
    EXPECT_EQ(session.Status(), ProgramStatus::Ended);
    EXPECT_EQ(session.State().registers[0], 4);
    EXPECT_NE(session.ExecuteStep(), std::nullopt);

    session.ProgramReplaced();
    EXPECT_EQ(session.Status(), ProgramStatus::NotSet);
    EXPECT_FALSE(session.CanStepBack());
}

// Each step writes its register's line; step back restores the machine and
// the line, newest first, down to the state right after Set.
TEST_F(Session, StepBackRestoresTheMachineAndTheRegisterLines)
{
    Set("5\n0", "T(1,2)\nZ(1)");
    Step();
    Step();
    EXPECT_EQ(RegisterLine(1), "0");
    EXPECT_EQ(RegisterLine(2), "5");

    ASSERT_TRUE(session.CanStepBack());
    session.StepBack();
    EXPECT_EQ(RegisterLine(1), "5");
    EXPECT_EQ(session.State().pc, 1);
    EXPECT_EQ(session.State().stepCount, 1);
    session.StepBack();
    EXPECT_EQ(RegisterLine(2), "0");
    EXPECT_EQ(session.State().pc, 0);
    EXPECT_FALSE(session.CanStepBack());
}

// A step shown slowly is over when its listing has scrolled; until then it
// cannot be stepped back, unless its showing is cut short.
TEST_F(Session, AStepEndsWhenItsListingHasScrolled)
{
    session.SetSpeed(4, 5);
    Set("0", "S(1)\nS(1)");
    QSignalSpy shown(&session, &MachineSession::StepShown);
    Step();
    EXPECT_FALSE(session.CanStepBack());
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(session.CanStepBack());

    Step();
    EXPECT_FALSE(session.CanStepBack());
    session.StopShowingStep();
    EXPECT_TRUE(session.CanStepBack());
}

// A Set that fails says why and leaves nothing to step back into.
TEST_F(Session, AFailedSetSaysWhyAndForgetsTheHistory)
{
    Set("1", "S(1)");
    Step();
    registerEditor.setPlainText(QStringLiteral("9223372036854775800"));
    const std::optional<QString> error = session.Set();
    ASSERT_NE(error, std::nullopt);
    EXPECT_FALSE(error->isEmpty());
    EXPECT_FALSE(session.CanStepBack());
}

// A run at full speed hands back its machine: the session takes it over
// and rewrites the lines of the registers it wrote, and no others.
TEST_F(Session, TakesOverWhatARunAtFullSpeedLeft)
{
    Set("1\n2\n3", "S(1)");
    FastRunResult result{.machine = session.State(), .outcome = {}, .counts = LineCounts(1)};
    result.counts.AddStep(0, false);
    result.machine.registers[0] = 10;
    result.machine.registers[2] = 30;
    result.machine.pc = 1;
    result.machine.stepCount = 1;
    result.outcome.written[0] = true;
    session.ShowFullSpeedResult(result);

    EXPECT_EQ(RegisterLine(1), "10");
    EXPECT_EQ(RegisterLine(2), "2");
    EXPECT_EQ(RegisterLine(3), "3");
    EXPECT_EQ(session.State().registers[2], 30);
    EXPECT_EQ(session.Status(), ProgramStatus::Ended);
    EXPECT_EQ(session.Debug().Counts(), result.counts);
}

} // namespace
} // namespace tessivar::ui::test
