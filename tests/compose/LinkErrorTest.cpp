// Every fault that stops linking: where it is, the chain of directives that
// led there, and what its message names.
#include "LinkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tessivar::test {
namespace {

using namespace link_problem;

template <typename Problem> const Problem& ProblemOf(const LinkError& error)
{
    static const Problem none{};
    const Problem* problem = std::get_if<Problem>(&error.problem);
    EXPECT_NE(problem, nullptr) << "the problem is of kind " << error.problem.index();
    return problem != nullptr ? *problem : none;
}

const SourceLine kTopLine1{"lib/top.urm", 1};

TEST(LinkError, AnUnreadableDirectiveIsNamedWithItsFault)
{
    ProgramLibrary library;
    const LinkError atTop = library.LinkFailure({"S(1)", "/@cal add 1 -> 1"});
    EXPECT_EQ(atTop.at, (SourceLine{"lib/top.urm", 2}));
    EXPECT_TRUE(atTop.chain.empty());
    EXPECT_EQ(ProblemOf<UnreadableDirective>(atTop).problem, (DirectiveProblem{DirectiveFault::UnknownKind, "cal"}));

    library.files.Add("lib/broken.urm", {"S(1)", "/@call add 1 2 3"});
    const LinkError nested = library.LinkFailure({"/@call broken -> 1"});
    EXPECT_EQ(nested.at, (SourceLine{"lib/broken.urm", 2}));
    EXPECT_EQ(nested.chain, std::vector<SourceLine>{kTopLine1});
    EXPECT_EQ(ProblemOf<UnreadableDirective>(nested).problem, (DirectiveProblem{DirectiveFault::MissingArrow, ""}));
}

TEST(LinkError, AMissingFileNamesThePlacesSearched)
{
    ProgramLibrary library;
    const LinkError missing = library.LinkFailure({"/@call nothere 1 -> 1"});
    EXPECT_EQ(missing.at, kTopLine1);
    EXPECT_EQ(ProblemOf<ProgramNotFound>(missing).name, "nothere");
    EXPECT_EQ(ProblemOf<ProgramNotFound>(missing).tried, (std::vector<std::string>{"lib/nothere", "lib/nothere.urm"}));
    EXPECT_EQ(ProblemOf<ProgramNotFound>(missing).exampleFolders, std::vector<std::string>{"examples"});

    // A name with a folder is not looked up among the examples.
    const LinkError inFolder = library.LinkFailure({"/@join sub/nothere.urm"});
    EXPECT_EQ(ProblemOf<ProgramNotFound>(inFolder).tried, std::vector<std::string>{"lib/sub/nothere.urm"});
    EXPECT_TRUE(ProblemOf<ProgramNotFound>(inFolder).exampleFolders.empty());
}

// Three deep: the chain names each directive on the way, the top program's first.
TEST(LinkError, TheChainNamesEachCallThatLedToTheFault)
{
    ProgramLibrary library;
    library.files.Add("lib/c1.urm", {"S(1)", "/@call c2 1 -> 1"});
    library.files.Add("lib/c2.urm", {"S(1)", "/@join c3"});
    library.files.Add("lib/c3.urm", {"S(1)", "S(1)", "/@mu gone 1 -> 1"});
    const LinkError error = library.LinkFailure({"/ top", "/@call c1 1 -> 2"});
    EXPECT_EQ(error.at, (SourceLine{"lib/c3.urm", 3}));
    EXPECT_EQ(error.chain, (std::vector<SourceLine>{{"lib/top.urm", 2}, {"lib/c1.urm", 2}, {"lib/c2.urm", 2}}));
    EXPECT_EQ(ProblemOf<ProgramNotFound>(error).name, "gone");
}

TEST(LinkError, AnUnreadableFileGivesTheReasonOfReadingIt)
{
    ProgramLibrary library;
    library.files.AddUnreadable("lib/locked.urm");
    const LinkError error = library.LinkFailure({"/@call locked -> 1"});
    EXPECT_EQ(error.at, kTopLine1);
    EXPECT_EQ(ProblemOf<ProgramUnreadable>(error).path, "lib/locked.urm");
    EXPECT_EQ(Text(ProblemOf<ProgramUnreadable>(error).reason),
              "ファイル lib/locked.urm は開けません。 Permission denied ");
}

TEST(LinkError, AProgramThatCallsItselfIsCaughtDirectlyOrThroughOthers)
{
    ProgramLibrary library;
    library.files.Add("lib/self.urm", {"S(1)", "/@call self 1 -> 1"});
    const LinkError direct = library.LinkFailure({"/@call self 1 -> 1"});
    EXPECT_EQ(direct.at, (SourceLine{"lib/self.urm", 2}));
    EXPECT_EQ(direct.chain, std::vector<SourceLine>{kTopLine1});
    EXPECT_EQ(ProblemOf<CallsItself>(direct).cycle, (std::vector<std::string>{"lib/self.urm", "lib/self.urm"}));

    library.files.Add("lib/a.urm", {"/@join b"});
    library.files.Add("lib/b.urm", {"S(1)", "/@primrec one a 1 -> 1"});
    const LinkError through = library.LinkFailure({"/@call a 1 -> 1"});
    EXPECT_EQ(through.at, (SourceLine{"lib/b.urm", 2}));
    EXPECT_EQ(through.chain, (std::vector<SourceLine>{kTopLine1, {"lib/a.urm", 1}}));
    EXPECT_EQ(ProblemOf<CallsItself>(through).cycle, (std::vector<std::string>{"lib/a.urm", "lib/b.urm", "lib/a.urm"}));

    // The top program too, found by another name.
    library.files.Add("lib/top.urm", {"/@call back -> 1"});
    library.files.Add("lib/back.urm", {"/@call ../lib/top -> 1"});
    const LinkError top = library.LinkFailure({"/@call back -> 1"});
    EXPECT_EQ(top.at, (SourceLine{"lib/back.urm", 1}));
    EXPECT_EQ(ProblemOf<CallsItself>(top).cycle,
              (std::vector<std::string>{"lib/top.urm", "lib/back.urm", "lib/top.urm"}));
}

TEST(LinkError, AProgramGetsAsManyInputsAsItsExampleInputLineNames)
{
    struct Case {
        TextLines caller;
        std::string path;
        std::size_t inputs = 0;
        std::size_t given = 0;
    };
    const Case cases[] = {
        {{"/@call mult 1 -> 3"}, "lib/mult.urm", 2, 1},
        {{"/@call one 1 -> 3"}, "lib/one.urm", 0, 1},
        {{"/@primrec one add 1 2 -> 1"}, "lib/one.urm", 0, 1}, // F: the x
        {{"/@primrec identity mult 1 2 -> 1"}, "lib/mult.urm", 2, 3}, // G: the x, y and h
        {{"/@mu add 1 2 -> 3"}, "lib/add.urm", 2, 3}, // F: the x and y
    };
    const ProgramLibrary library;
    for (const Case& wrong : cases) {
        const LinkError error = library.LinkFailure(wrong.caller);
        EXPECT_EQ(error.at, kTopLine1) << wrong.caller.front();
        const auto& problem = ProblemOf<WrongArgumentCount>(error);
        EXPECT_EQ(problem.path, wrong.path) << wrong.caller.front();
        EXPECT_EQ(problem.inputs, wrong.inputs) << wrong.caller.front();
        EXPECT_EQ(problem.given, wrong.given) << wrong.caller.front();
    }
}

TEST(LinkError, AProgramWithoutAnExampleInputLineTakesAnyNumberOfInputs)
{
    ProgramLibrary library;
    library.files.Add("lib/free.urm", {"S(1)"});
    const LinkedProgram linked = library.Link({"/@call free 1 2 3 4 5 -> 6", "/@call free -> 7"});
    const LinkedRun run = RunLines(linked.lines, {4, 0, 0, 0, 0, 0, 0}, LoopAcceleration::On);
    EXPECT_EQ(run.registers[5], 5);
    EXPECT_EQ(run.registers[6], 1);
}

TEST(LinkError, RegistersPushedPastTheLastAreNamedAtTheCallThatPushesThem)
{
    ProgramLibrary library;
    // cube's 2 registers, mult's 4 above them and add's 3 above those: 9.
    const LinkError call = library.LinkFailure({"/@call cube 1 -> 248"});
    EXPECT_EQ(call.at, kTopLine1);
    EXPECT_EQ(ProblemOf<RegistersPastLimit>(call).path, "lib/cube.urm");
    EXPECT_EQ(ProblemOf<RegistersPastLimit>(call).callerRegisters, 248);
    EXPECT_EQ(ProblemOf<RegistersPastLimit>(call).callRegisters, 9);
    // One fewer and they fit.
    library.Link({"/@call cube 1 -> 247"});

    // A joined program's calls go above the caller's registers too.
    const LinkError joined = library.LinkFailure({"S(250)", "/@join cube"});
    EXPECT_EQ(joined.at, (SourceLine{"lib/cube.urm", 2}));
    EXPECT_EQ(joined.chain, (std::vector<SourceLine>{{"lib/top.urm", 2}}));
    EXPECT_EQ(ProblemOf<RegistersPastLimit>(joined).path, "lib/mult.urm");
    EXPECT_EQ(ProblemOf<RegistersPastLimit>(joined).callRegisters, 7);

    // A program that names a register past the last can be called nowhere.
    library.files.Add("lib/big.urm", {"S(300)"});
    EXPECT_EQ(ProblemOf<RegistersPastLimit>(library.LinkFailure({"/@call big -> 1"})).callRegisters, 300);
    // Where nothing is moved, such a line is left for the machine to refuse.
    EXPECT_EQ(library.Link({"/@join big"}).lines.back(), "S(300)");
}

// Each program calls the next twice, so that the linked program doubles with
// each level; seventy levels would pass 2^64 lines if sizes were not capped.
TEST(LinkError, AProgramTooLongForJumpTargetsIsRefused)
{
    ProgramLibrary library;
    constexpr int kLevels = 70;
    for (int level = 0; level < kLevels; ++level) {
        const std::string next = "/@call d" + std::to_string(level + 1) + " -> 1";
        library.files.Add("lib/d" + std::to_string(level) + ".urm", {next, next});
    }
    library.files.Add("lib/d" + std::to_string(kLevels) + ".urm", {"S(1)"});
    for (const int deepest : {31, 0}) {
        const LinkError error = library.LinkFailure({"/ top", "S(1)", "/@call d" + std::to_string(deepest) + " -> 2"});
        EXPECT_EQ(error.at, (SourceLine{"lib/top.urm", 3}));
        EXPECT_GT(ProblemOf<LinesPastLimit>(error).lines, std::uint64_t{2147483646});
    }
    // 29 levels above the bottom make 7 × 2^29 - 6 lines, too many still; 10 levels make 7162.
    EXPECT_EQ(ProblemOf<LinesPastLimit>(library.LinkFailure({"/@call d41 -> 1"})).lines,
              7 * (std::uint64_t{1} << 29) - 3);
    EXPECT_EQ(library.Link({"/@call d60 -> 1"}).lines.size(), 7 * 1024 - 6 + 3);
}

} // namespace
} // namespace tessivar::test
