// --profile: each line's executions and jumps taken, the same however the run
// is made, to standard output or a file; and --graph drawn with them.

#include "CommandLineRun.h"
#include "ExitCode.h"
#include "ProgramFileFixture.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessivar::test {
namespace {

constexpr std::string_view kHeader = "line\tinstruction\texecutions\tjumps taken\n";

// The sample with R(1) = 3 counts R(3) up to 3 from 1: line 2 tests three
// times and jumps the last, lines 3 to 5 run twice, then T and the comments.
const std::string kSampleWith3 = std::string(kHeader)
    + "1\tS(3)\t1\t0\n2\tJ(1,3,6)\t3\t1\n3\tS(2)\t2\t0\n4\tS(3)\t2\t0\n5\tJ(1,1,2)\t2\t2\n6\tT(2,1)\t1\t0\n"
      "7\t/ R(1):=R(1)-1\t1\t0\n8\t/ 不完全\t1\t0\n";
// Five lines, up to the first jump back.
const std::string kSampleWith3After5 = std::string(kHeader)
    + "1\tS(3)\t1\t0\n2\tJ(1,3,6)\t1\t0\n3\tS(2)\t1\t0\n4\tS(3)\t1\t0\n5\tJ(1,1,2)\t1\t1\n6\tT(2,1)\t0\t0\n"
      "7\t/ R(1):=R(1)-1\t0\t0\n8\t/ 不完全\t0\t0\n";

struct ProfileCase {
    std::string name;
    std::vector<std::string> options;
    std::string profile;
    std::string registers;
};

TEST(LineProfile, CountsEachLineHoweverTheRunIsMade)
{
    const TemporaryProgramFile program(kSampleProgramFile);
    TemporaryFolder folder;
    const std::string trace = folder.File("trace.tsv");
    const ProfileCase cases[] = {
        {"summarised", {}, kSampleWith3, "2\n2\n3\n"},
        {"line by line", {"--no-acceleration"}, kSampleWith3, "2\n2\n3\n"},
        {"stepped with a trace", {"--trace", trace}, kSampleWith3, "2\n2\n3\n"},
        {"stopped by the budget", {"--max-steps", "5"}, kSampleWith3After5, "3\n1\n2\n"},
    };
    for (const ProfileCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> args{"--run", program.Path(), "3", "--profile", "-"};
        args.insert(args.end(), test.options.begin(), test.options.end());
        const CommandLineResult toOutput = RunTessivar(args);
        EXPECT_EQ(toOutput.out, test.profile + test.registers);
        args[4] = folder.File("profile.tsv");
        const CommandLineResult toFile = RunTessivar(args);
        EXPECT_EQ(toFile.out, test.registers);
        EXPECT_EQ(ReadBytes(args[4]), test.profile);
        EXPECT_EQ(toFile.exitCode, toOutput.exitCode);
        EXPECT_EQ(toFile.err, toOutput.err);
    }
}

// A tab or a control character in a line cannot break the table or drive a terminal.
TEST(LineProfile, ShowsControlCharactersAsPictures)
{
    const TemporaryProgramFile program("/ a\tb\x07\nS(1)\x1b[2J\n");
    const CommandLineResult result = RunTessivar({"--run", program.Path(), "--profile", "-"});
    EXPECT_EQ(result.out, std::string(kHeader) + "1\t/ a b\u2407\t1\t0\n2\tS(1)\u241b[2J\t1\t0\n1\n");
}

TEST(LineProfile, FileThatCannotBeWrittenStopsBeforeTheRun)
{
    const TemporaryProgramFile program(kSampleProgramFile);
    const std::string path = MissingFilePath() + "/profile.tsv";
    const CommandLineResult result = RunTessivar({"--run", program.Path(), "3", "--profile", path});
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tessivar: cannot write the counts to " + path + "\n");
}

// The graph says how often each line ran and each edge was followed, the
// edges followed more often drawn wider; the counts go to their file too.
TEST(LineProfile, GraphShowsTheCounts)
{
    const TemporaryProgramFile program(kSampleProgramFile);
    TemporaryFolder folder;
    const std::string profile = folder.File("profile.tsv");
    const CommandLineResult result = RunTessivar({"--graph", program.Path(), "3", "--profile", profile});
    EXPECT_EQ(result.exitCode, kExitEnded) << result.err;
    EXPECT_EQ(ReadBytes(profile), kSampleWith3);
    const std::vector<std::string> parts{
        "line2 [label=\"2: J(1,3,6)\\nexecutions: 3\"];",
        "line2 -> line6 [label=\"R(1) = R(3) 1×\", penwidth=4.50];",
        "line2 -> line3 [label=\"R(1) ≠ R(3) 2×\", penwidth=6.55];",
        "line5 -> line2 [label=\"always 2×\", penwidth=6.55];",
        "line8 -> end [label=\"1×\", penwidth=4.50];",
    };
    for (const std::string& part : parts) {
        EXPECT_NE(result.out.find(part), std::string::npos) << part << "\n" << result.out;
    }
    EXPECT_NE(result.err.find("Step:  11"), std::string::npos) << result.err;
}

} // namespace
} // namespace tessivar::test
