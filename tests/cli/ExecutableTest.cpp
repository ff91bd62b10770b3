/*
 * Builds a shell command around the built executable, runs it with std::system, and gets back its
 * exit status along with standard output and standard error, which are captured in files in a
 * temporary folder. RunExecutable first removes LC_ALL, LC_MESSAGES and LANG, then applies the
 * caller's locale assignments, so only what a test passes decides the language. Some tests pass
 * the output on to Graphviz's dot and to xmllint through the shell in the same way. When either
 * tool cannot be started, the test fails with a hint. What the plot test expects depends on
 * whether TESSIVAR_WITH_PLOT is defined when the tests are compiled.
 */
#include "ExitCode.h"
#include "ProgramFileFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace tessivar::test {
namespace {

// Captured outcome of one run; exitCode stays -1 unless the process exited normally, so a run
// ended by a signal matches none of the exit codes the tests expect.
struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The locale of every run but those that choose one: the developer's own
// would otherwise decide the language of what the tests read.
constexpr const char* kEnglishLocale = "LC_ALL=C.UTF-8";

// Runs the built executable with `arguments` (already quoted for the shell) and
// `locale`, assignments of the locale's variables.
ProcessResult RunExecutable(const std::string& arguments, const std::string& locale = kEnglishLocale)
{
    // Both capture files are read back before the function returns, while this folder object still
    // exists.
    const TemporaryFolder folder;
    const std::string outPath = folder.File("stdout");
    const std::string errPath = folder.File("stderr");
    // env -u drops the three inherited locale variables before `locale` adds its own, so an empty
    // `locale` leaves the executable with none. Every path is wrapped in single quotes, which
    // quotes it correctly only while it holds no single quote itself.
    const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANG " + locale + " '" + TESSIVAR_EXECUTABLE + "' "
        + arguments + " >'" + outPath + "' 2>'" + errPath + "'";
    // std::system returns a wait status rather than the exit code, so the sys/wait.h macros below
    // decode it.
    const int status = std::system(command.c_str());
    ProcessResult result;
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    // Both streams are read whether or not the process exited normally, so a failed expectation
    // can still print them.
    result.out = ReadBytes(outPath);
    result.err = ReadBytes(errPath);
    return result;
}

TEST(Executable, RunsTheSampleProgram)
{
    const TemporaryProgramFile program(kSampleProgramFile);
    // With 3 in R(1), the first register printed is 2; only that first line of standard output is
    // checked, and the step count is looked for on standard error.
    const ProcessResult result = RunExecutable("--run '" + program.Path() + "' 3");
    EXPECT_EQ(result.exitCode, kExitEnded);
    EXPECT_EQ(result.out.substr(0, 2), "2\n");
    EXPECT_NE(result.err.find("Step:  11"), std::string::npos) << result.err;
}

TEST(Executable, ExitStatusTellsHowTheRunEnded)
{
    const TemporaryProgramFile loop("S(1)\nJ(1,1,1)");
    const TemporaryProgramFile badRegister("S(300)");
    const TemporaryProgramFile successorCases("2 -> R1=3\n");
    const TemporaryProgramFile successor("S(1)");
    // loop jumps back to its own first line forever, so a budget of 10 steps stops it unfinished.
    // S(300) names a register the step cannot use. A missing file or an unknown option is a usage
    // error, and so is passing a program file where the cases file belongs. --graph on loop ends
    // normally because nothing runs. Adding loop as a second checked program makes one case fail.
    const std::vector<std::pair<std::string, int>> cases{
        {"--run '" + loop.Path() + "' -3 --max-steps 10", kExitNotEnded},
        {"--run '" + badRegister.Path() + "'", kExitStepFailed},
        {"--run '" + MissingFilePath() + "'", kExitUsage},
        {"--graph '" + MissingFilePath() + "'", kExitUsage},
        {"--graph '" + loop.Path() + "'", kExitEnded},
        {"--run '" + loop.Path() + "' --bogus", kExitUsage},
        {"--check '" + successorCases.Path() + "' '" + successor.Path() + "'", kExitAllPassed},
        {"--check '" + successorCases.Path() + "' '" + successor.Path() + "' '" + loop.Path() + "'", kExitSomeFailed},
        {"--check '" + successorCases.Path() + "' '" + MissingFilePath() + "' '" + successor.Path() + "'", kExitUsage},
        {"--check '" + successor.Path() + "' '" + successor.Path() + "'", kExitUsage},
        {"--help", kExitEnded},
        {"--version", kExitEnded},
    };
    for (const auto& [arguments, exitCode] : cases) {
        // Labels any failure with the arguments of the case that produced it.
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunExecutable(arguments).exitCode, exitCode);
    }
}

// The examples are copied beside the executable, where it looks for the
// programs that directives name without a folder.
TEST(Executable, FindsTheExamplesThatDirectivesNameBesideItself)
{
    // The directive names multiplication with no folder. With 6 and 7 in R(1) and R(2), its result
    // 42 goes to R(1), and R(2) still holds 7.
    const TemporaryProgramFile program("/@call multiplication 1 2 -> 1\n");
    const ProcessResult result = RunExecutable("--run '" + program.Path() + "' 6 7");
    EXPECT_EQ(result.exitCode, kExitEnded) << result.err;
    EXPECT_TRUE(result.out.starts_with("42\n7\n")) << result.out;
    // Only the opening of the linking note is compared; the line count that follows is not.
    EXPECT_TRUE(result.err.starts_with("tessivar: " + program.Path() + ": directives linked into a program of "))
        << result.err;
}

TEST(Executable, GraphIsAPictureForGraphviz)
{
    // One file packs many awkward inputs: a comment with quotes and a backslash, a relative jump,
    // a blank line, register 300, jumps past the end and backwards, an unknown instruction,
    // control characters with a tab, and a comment far too long for one label.
    const TemporaryProgramFile program(
        "\xEF\xBB\xBF/ 掛け算 \"a\\b\"\nS(3)\nZ(4)\nT(1,2)\nJ(1,2,.2)\nJ(3,3,1)\n\nS(300)\nJ(1,1,0)\n"
        "J(1,2,99)\nJ(1,2,-5)\nq(1)\nS(1)\x01\x07\x1f\x7f\tok\n/ "
        + std::string(20'000, '"')); // a label Graphviz would refuse whole
    const ProcessResult graph = RunExecutable("--graph '" + program.Path() + "'");
    ASSERT_EQ(graph.exitCode, kExitEnded) << graph.err;
    // --graph runs no step, so standard error stays empty.
    EXPECT_EQ(graph.err, "");

    const TemporaryFolder folder;
    const std::string dotPath = folder.File("program.dot");
    const std::string svgPath = folder.File("program.svg");
    const std::string complaintsPath = folder.File("complaints");
    WriteBytes(dotPath, graph.out);
    const int status
        = std::system(("dot -Tsvg '" + dotPath + "' >'" + svgPath + "' 2>'" + complaintsPath + "'").c_str());
    // The shell exits with 127 when it cannot find the command, so a missing dot fails here with
    // an install hint rather than as a plain mismatch.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 127)
        << "Graphviz's dot is missing: scripts/install-deps.sh installs it";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(complaintsPath), "");
    const std::string svg = ReadBytes(svgPath);
    for (const char* text : {"掛け算", "1: / ", "5: J(1,2,.2)", "R(1) = R(2)", "end (line 99)", "S(1)␁␇␟␡",
                             "R(300) does not exist", "more characters)"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
    // Control characters would make the picture unreadable to XML parsers.
    const int parsed = std::system(("xmllint --noout '" + svgPath + "' 2>'" + complaintsPath + "'").c_str());
    ASSERT_TRUE(WIFEXITED(parsed) && WEXITSTATUS(parsed) != 127)
        << "xmllint is missing: scripts/install-deps.sh installs it";
    EXPECT_EQ(WEXITSTATUS(parsed), 0) << ReadBytes(complaintsPath);
}

// A graph with counts is a picture for Graphviz too.
TEST(Executable, GraphWithCountsIsAPictureForGraphviz)
{
    const TemporaryProgramFile program(kSampleProgramFile);
    const TemporaryFolder folder;
    // The counts file goes into the folder while the graph, drawn with those counts, goes to
    // standard output.
    const ProcessResult graph
        = RunExecutable("--graph '" + program.Path() + "' 3 --profile '" + folder.File("counts.tsv") + "'");
    ASSERT_EQ(graph.exitCode, kExitEnded) << graph.err;
    WriteBytes(folder.File("program.dot"), graph.out);
    const int status = std::system(("dot -Tsvg '" + folder.File("program.dot") + "' >'" + folder.File("program.svg")
                                    + "' 2>'" + folder.File("complaints") + "'")
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadBytes(folder.File("complaints"));
    EXPECT_NE(ReadBytes(folder.File("program.svg")).find("executions: 3"), std::string::npos);
}

// --cost --plot: the program draws it off-screen, with no display, when it is
// built with its window.
TEST(Executable, CostDrawsItsPlotWhereItCan)
{
    // For R1 = 0, Z(3) and then J(3,1,0) end the run in 2 steps. For R1 = 1, one more loop of J,
    // S, S, J adds 4 steps, giving 6. That is where 4*R1 + 2 comes from.
    const TemporaryProgramFile program("Z(3)\nJ(3,1,0)\nS(3)\nS(2)\nJ(1,1,2)\n");
    const TemporaryFolder folder;
    const std::string plot = folder.File("cost.svg");
    // Empty DISPLAY and WAYLAND_DISPLAY leave no display, so the plot has to be drawn off-screen.
    const ProcessResult result = RunExecutable("--cost '" + program.Path() + "' --vary R1=0..20 --plot '" + plot + "'",
                                               "LC_ALL=C.UTF-8 DISPLAY= WAYLAND_DISPLAY=");
#ifdef TESSIVAR_WITH_PLOT
    ASSERT_EQ(result.exitCode, kExitEnded) << result.err;
    // The fitted formula is the only thing written to standard error.
    EXPECT_EQ(result.err, "steps = 4*R1 + 2\n");
    const int parsed = std::system(("xmllint --noout '" + plot + "'").c_str());
    EXPECT_TRUE(WIFEXITED(parsed) && WEXITSTATUS(parsed) == 0);
    EXPECT_NE(ReadBytes(plot).find("steps = 4*R1 + 2"), std::string::npos);
#else
    // Without plot support, the same request is refused as a usage error.
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_EQ(result.err, "tessivar: this build draws no plots\n");
#endif
}

// The executable takes its language from the locale, LC_ALL first, then
// LC_MESSAGES, then LANG: a failing step, a file that cannot be read and a
// wrong option each come out wholly in it.
TEST(Executable, SpeaksTheLanguageOfTheLocale)
{
    const TemporaryProgramFile badRegister("S(1)\nS(300)\n");
    const std::string missing = MissingFilePath();
    struct Case {
        std::string arguments;
        std::string english; // the start of standard error
        std::string japanese;
    };
    const std::vector<Case> cases{
        {"--run '" + badRegister.Path() + "'",
         "Step:   1  program not ended: a step cannot be carried out\ntessivar: Line 2: there is no register R(300)",
         "Step:   1  プログラムは終了していません: ステップを実行できません\ntessivar: 2 行目: レジスタ R(300) "
         "はありません"},
        {"--run '" + missing + "'", "tessivar: Cannot open file " + missing + ". ",
         "tessivar: ファイル " + missing + " は開けません。 "},
        {"--bogus", "tessivar: unknown option '--bogus'\nTry 'tessivar --help' for more information.\n",
         "tessivar: 不明なオプション '--bogus' です\n詳しくは 'tessivar --help' を見てください。\n"},
    };
    // Each locale is paired with whether Japanese is expected. An empty LC_ALL counts as unset, so
    // LANG=ja still applies. LC_ALL=C and English LC_MESSAGES override a Japanese LANG. An empty
    // string sets no variables at all.
    const std::vector<std::pair<std::string, bool>> locales{
        {"LANG=ja_JP.UTF-8", true},
        {"LC_MESSAGES=ja_JP.UTF-8 LANG=en_US.UTF-8", true},
        {"LC_ALL=ja_JP.UTF-8 LC_MESSAGES=C", true},
        {"LC_ALL= LANG=ja", true},
        {"LC_ALL=C LANG=ja_JP.UTF-8", false},
        {"LC_MESSAGES=en_US.UTF-8 LANG=ja_JP.UTF-8", false},
        {"LANG=de_DE.UTF-8", false},
        {"", false},
    };
    for (const Case& test : cases) {
        for (const auto& [locale, japanese] : locales) {
            SCOPED_TRACE(test.arguments + " with " + locale);
            const ProcessResult result = RunExecutable(test.arguments, locale);
            // Every case here is a failure, so none may end normally.
            EXPECT_NE(result.exitCode, kExitEnded);
            const std::string& expected = japanese ? test.japanese : test.english;
            // Only a prefix is compared, since messages such as the one for the unopenable file go
            // on after it.
            EXPECT_EQ(result.err.substr(0, expected.size()), expected) << result.err;
        }
    }
}

TEST(Executable, PrintsItsVersion)
{
    const ProcessResult result = RunExecutable("--version");
    // rfind at position 0 matches only a prefix, so the output must start with the name.
    EXPECT_EQ(result.out.rfind("tessivar ", 0), 0u) << result.out;
    // Something must follow the name and space before the newline.
    EXPECT_GT(result.out.size(), std::string("tessivar \n").size());
}

} // namespace
} // namespace tessivar::test
