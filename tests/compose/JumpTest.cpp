// Jump targets around the blocks that directives become: the top program's
// own lines as written, absolute and relative alike, a jump to a directive
// line going to its block, and targets outside a program.
#include "LinkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessivar::test {
namespace {

struct JumpCase {
    std::string what;
    TextLines caller;
    std::vector<std::int64_t> registers;
    std::vector<std::int64_t> expected; // R(1), R(2), ... at the end
};

class JumpTest : public testing::Test {
protected:
    JumpTest()
    {
        // A taken jump to line 0 ends a called program: the call still copies its result.
        library.files.Add("lib/stop.urm", {"/ 入力例: 1", "S(1)", "J(1,1,0)", "S(1)"});
        // Past its last line, absolutely and relatively.
        library.files.Add("lib/past.urm", {"/ 入力例: 1", "S(1)", "J(1,1,99)", "S(1)"});
        library.files.Add("lib/pastrel.urm", {"/ 入力例: 1", "S(1)", "J(1,1,.9)", "S(1)"});
        // Before its first line: never taken, absolutely or relatively.
        library.files.Add("lib/before.urm", {"/ 入力例: 1", "J(1,1,-1)", "S(1)", "J(1,1,.-5)", "S(1)"});
        // A comment line as a target, though comments are left out: the next line's place.
        library.files.Add("lib/tocomment.urm", {"/ 入力例: 1", "J(1,1,4)", "S(1)", "/ here", "S(1)", "S(1)"});
    }

    void Check(const JumpCase& jump)
    {
        SCOPED_TRACE(jump.what);
        const LinkedProgram linked = library.Link(jump.caller);
        for (const LoopAcceleration acceleration : kBothWays) {
            SCOPED_TRACE(AccelerationName(acceleration));
            const LinkedRun run = RunLines(linked.lines, jump.registers, acceleration);
            ASSERT_EQ(run.outcome.stop, RunOutcome::Stop::Ended);
            for (std::size_t index = 0; index < jump.expected.size(); ++index) {
                EXPECT_EQ(run.registers[index], jump.expected[index]) << "R(" << index + 1 << ")";
            }
        }
    }

    ProgramLibrary library;
};

TEST_F(JumpTest, TheTopProgramsTargetsNameItsOwnLines)
{
    const JumpCase cases[] = {
        {"over a block, absolute", {"J(1,1,3)", "/@call one -> 2", "S(3)"}, {}, {0, 0, 1}},
        {"over a block, relative", {"J(1,1,.2)", "/@call one -> 2", "S(3)"}, {}, {0, 0, 1}},
        {"back to a directive line, absolute",
         {"/@call add 3 4 -> 3", "S(5)", "J(5,1,5)", "J(1,1,1)"},
         {3, 0, 0, 2, 0},
         {3, 0, 6, 2, 3}},
        {"back to a directive line, relative",
         {"/@call add 3 4 -> 3", "S(5)", "J(5,1,.2)", "J(1,1,.-3)"},
         {3, 0, 0, 2, 0},
         {3, 0, 6, 2, 3}},
        {"forward to a directive line after another block",
         {"/@call one -> 2", "J(1,1,4)", "/@call one -> 3", "/@call one -> 4"},
         {},
         {0, 1, 0, 1}},
        {"out of a block's range into the next block",
         {"/@call add 1 2 -> 1", "J(1,3,4)", "/@call add 1 2 -> 1", "/@call add 1 2 -> 1"},
         {2, 1, 3},
         {4, 1, 3}},
        {"to a comment line, which the top program keeps",
         {"J(1,1,3)", "S(1)", "/ here", "/@call one -> 2"},
         {},
         {0, 1}},
        {"before line 1: never taken", {"/@call one -> 2", "J(1,1,-1)", "J(1,1,.-4)", "S(3)"}, {}, {0, 1, 1}},
        {"line 0 ends the program", {"/@call one -> 2", "J(1,1,0)", "S(3)"}, {}, {0, 1, 0}},
        {"past the end ends the program", {"/@call one -> 2", "J(1,1,5)", "S(3)", "S(3)"}, {}, {0, 1, 0}},
        {"just before line 1, relative, ends the program", {"J(1,1,.-1)", "/@call one -> 2"}, {}, {0, 0}},
        {"an unreadable target goes to line 2", {"/@call one -> 2", "S(3)", "J(3,2,x)", "S(4)"}, {}, {0, 1, 2, 1}},
    };
    for (const JumpCase& jump : cases) {
        Check(jump);
    }
}

TEST_F(JumpTest, ACalledProgramsTargetsStayWithinItsBlock)
{
    const JumpCase cases[] = {
        {"line 0 goes to the copy of the result", {"/@call stop 1 -> 2", "S(3)"}, {5}, {5, 6, 1}},
        {"past its end goes to the copy of the result", {"/@call past 1 -> 2", "S(3)"}, {5}, {5, 6, 1}},
        {"past its end relatively too", {"/@call pastrel 1 -> 2", "S(3)"}, {5}, {5, 6, 1}},
        {"before its first line: never taken", {"/@call before 1 -> 2", "S(3)"}, {5}, {5, 7, 1}},
        {"a comment line goes to the line after it", {"/@call tocomment 1 -> 2"}, {5}, {5, 7}},
        {"a joined program's end goes to the line after its block", {"/@join stop", "S(2)"}, {5}, {6, 1}},
        {"a joined program's jump past its end too", {"/@join past", "S(2)"}, {5}, {6, 1}},
    };
    for (const JumpCase& jump : cases) {
        Check(jump);
    }
}

} // namespace
} // namespace tessivar::test
