// The linked program as text: the lines of a call block, where each line
// comes from, what is kept of the programs' comments, and the registers the
// calls share.
#include "LinkFixture.h"

#include "LineClassification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessivar::test {
namespace {

// The highest register the lines name.
int HighestRegister(const TextLines& lines)
{
    int highest = 0;
    const auto count = static_cast<std::int32_t>(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const LineClassification line = ClassifyLine(lines[index], static_cast<std::int64_t>(index), count);
        if (line.kind != InstructionKind::Comment && line.kind != InstructionKind::NoOp) {
            highest = std::max({highest, line.decoded.FirstArg, line.decoded.SecondArg});
        }
    }
    return highest;
}

// Worked out by hand: the top program's registers go up to R(4), so add's
// R(k) becomes R(4 + k); its arguments are copied in, its R(3) cleared, its
// comment left out, its relative jumps made absolute in their new places, and
// its R(1) copied out to R(3).
TEST(LinkedText, ACallBecomesCopiesClearsTheProgramMovedAndTheResultCopied)
{
    const ProgramLibrary library;
    const LinkedProgram linked = library.Link({"/ top", "J(1,1,3)", "/@call add 1 2 -> 3", "S(4)"});
    const TextLines expected{
        "/ top",  "J(1,1,3)",  "/ lib/top.urm:3: /@call add 1 2 -> 3 (lib/add.urm)",
        "T(1,5)", "T(2,6)",    "Z(7)",
        "Z(7)",   "J(6,7,12)", "S(5)",
        "S(7)",   "J(5,5,8)",  "T(5,3)",
        "S(4)",
    };
    EXPECT_EQ(linked.lines, expected);
    EXPECT_EQ(linked.files, (std::vector<std::string>{"lib/top.urm", "lib/add.urm"}));
    const std::vector<LineOrigin> origins{{0, 1}, {0, 2}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {1, 2},
                                          {1, 3}, {1, 4}, {1, 5}, {1, 6}, {0, 3}, {0, 4}};
    EXPECT_EQ(linked.origins, origins);
}

TEST(LinkedText, AProgramWithoutDirectivesKeepsItsLinesWithAbsoluteTargets)
{
    const ProgramLibrary library;
    const TextLines plain{"/ plain", "s 1", "J(1,2,.2)", "", "J(1,1,0)", "j 1 2 2", "S(0)", "J(1,1,-4)", "T($2,1)"};
    const TextLines expected{"/ plain", "s 1", "J(1,2,5)", "", "J(1,1,10)", "J(1,2,2)", "S(0)", "J(1,1,-1)", "T($2,1)"};
    const LinkedProgram linked = library.Link(plain);
    EXPECT_EQ(linked.lines, expected);
    EXPECT_EQ(linked.origins.size(), plain.size());
}

// Linking the linked program again changes nothing: its comment lines do not
// start with "/@", and its targets are absolute already.
TEST(LinkedText, ALinkedProgramLinksToItself)
{
    const ProgramLibrary library;
    const TextLines programs[] = {
        {"/@call cube 1 -> 2", "J(2,3,.-1)", "/@join monus", "/@primrec one factstep 1 -> 3", "J(1,1,0)"},
        {"J(1,1,2)", "/ a comment", "/@call one -> 1", ""},
        {"/@call one -> 1", ""},
        {"/@call one -> 1", "", ""},
    };
    for (const TextLines& program : programs) {
        const LinkedProgram linked = library.Link(program);
        const LinkedProgram again = library.Link(EditorLinesFromProgramList(linked.lines), "lib/linked.urm");
        EXPECT_EQ(again.lines, linked.lines) << testing::PrintToString(program);
    }
}

// The top program keeps its comments; a called or joined program comes
// without its own, each block after a comment line that names the directive,
// where it stands and the files its names led to.
TEST(LinkedText, CommentsOfCalledProgramsAreLeftOutAndEachBlockIsNamed)
{
    ProgramLibrary library;
    library.files.Add("lib/noted.urm", {"/ 入力例: 2", "/ a note of noted", "S(1)", "/ another"});
    const LinkedProgram linked
        = library.Link({"/ mine", "/@call noted 1 -> 1", "/@join noted", "/@primrec one factstep 2 -> 3"});
    const auto has = [&](const std::string& line) { return std::ranges::count(linked.lines, line) > 0; };
    EXPECT_TRUE(has("/ mine"));
    EXPECT_FALSE(has("/ a note of noted"));
    EXPECT_FALSE(has("/ another"));
    EXPECT_FALSE(has("/ 入力例: 2"));
    EXPECT_TRUE(has("/ lib/top.urm:2: /@call noted 1 -> 1 (lib/noted.urm)"));
    EXPECT_TRUE(has("/ lib/top.urm:3: /@join noted (lib/noted.urm)"));
    EXPECT_TRUE(has("/ lib/top.urm:4: /@primrec one factstep 2 -> 3 (lib/one.urm, lib/factstep.urm)"));
    // Within the recursion, its calls of F and G, and within G its call of mult.
    EXPECT_TRUE(has("/ lib/top.urm:4: /@call lib/one.urm -> 3"));
    EXPECT_TRUE(has("/ lib/top.urm:4: /@call lib/factstep.urm 2 3 -> 3"));
    EXPECT_TRUE(has("/ lib/factstep.urm:3: /@call mult 1 2 -> 1 (lib/mult.urm)"));
    for (const std::string& line : linked.lines) {
        EXPECT_FALSE(IsDirectiveLine(line)) << line;
    }
}

// A folder with a line break in its name cannot break the comment line
// before a block in two.
TEST(LinkedText, ControlCharactersInPathsStayOnTheCommentLine)
{
    ProgramLibrary library;
    library.files.Add("odd\ndir/one.urm", {"S(1)"});
    const LinkedProgram linked = library.Link({"/@call one -> 1"}, "odd\ndir/top.urm");
    const TextLines expected{"/ odd?dir/top.urm:1: /@call one -> 1 (odd?dir/one.urm)", "Z(2)", "S(2)", "T(2,1)"};
    EXPECT_EQ(linked.lines, expected);
}

// Calls run one after another and each clears what it uses, so one scratch
// area above the caller's registers serves them all.
TEST(LinkedText, AThousandCallsShareOneScratchArea)
{
    const ProgramLibrary library;
    TextLines program(1001, "/@call add 3 1 -> 3");
    program.back() = "/@call cube 1 -> 2";
    const LinkedProgram linked = library.Link(program);
    // The caller's three registers, then above them cube's two, mult's four
    // and add's three.
    EXPECT_EQ(HighestRegister(linked.lines), 12);
    const LinkedRun run = RunLines(linked.lines, {3, 0, 5}, LoopAcceleration::On);
    ASSERT_EQ(run.outcome.stop, RunOutcome::Stop::Ended);
    EXPECT_EQ(run.registers[0], 3);
    EXPECT_EQ(run.registers[1], 27);
    EXPECT_EQ(run.registers[2], 3005);
}

} // namespace
} // namespace tessivar::test
