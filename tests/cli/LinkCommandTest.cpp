// --link and the options that link a program with directives first: what
// they write, the note on standard error, and every failure with its message
// in English and Japanese, exit status 2 and nothing written.
#include "CommandLineRun.h"
#include "ExitCode.h"
#include "ProgramFile.h"
#include "ReadWholeFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tessivar::test {
namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // The next search starts one byte after the previous match, so overlapping matches are counted
    // too: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

constexpr std::string_view kAdd = "/ 入力例: 3, 4\nZ(3)\nJ(2,3,.4)\nS(1)\nS(3)\nJ(1,1,.-3)\n";
// R(3) := R(1) + R(2), then R(4) := R(3) × R(3), the second by the example's multiplication.
constexpr std::string_view kTop = "/ top\n/@call add 1 2 -> 3\n/@call multiplication 3 3 -> 4\nJ(1,1,0)\n";
// Opening of the note written to standard error whenever a program with directives is linked
// before use.
constexpr std::string_view kLinkedNote = "directives linked into a program of ";

// Each test gets a fresh folder holding add.urm and top.urm; top's directives name add with no
// folder and find it beside top.
class LinkCommand : public testing::Test {
protected:
    LinkCommand()
    {
        Write("add.urm", kAdd);
        Write("top.urm", kTop);
    }

    // Returns the full path so callers can pass it straight to the executable.
    std::string Write(const std::string& name, std::string_view text) const
    {
        WriteBytes(folder.File(name), text);
        return folder.File(name);
    }

    std::string Path(const std::string& name) const { return folder.File(name); }

    TemporaryFolder folder;
};

TEST_F(LinkCommand, WritesThePlainProgramThatRunsLikeTheOneWithDirectives)
{
    const CommandLineResult linked = RunTessivar({"--link", Path("top.urm")});
    ASSERT_EQ(linked.exitCode, kExitEnded) << linked.err;
    EXPECT_EQ(linked.err, "");
    // The linked text keeps top's own comment and turns each directive into a comment naming its
    // file, line and the program it resolved to. Plain instructions follow, beginning with T(1,5).
    EXPECT_TRUE(linked.out.starts_with("/ top\n/ " + Path("top.urm") + ":2: /@call add 1 2 -> 3 (" + Path("add.urm")
                                       + ")\nT(1,5)\n"))
        << linked.out;
    // No directive line may survive linking.
    EXPECT_FALSE(Contains(linked.out, "\n/@")) << linked.out;

    const std::string plain = Write("plain.urm", linked.out);
    const CommandLineResult direct = RunTessivar({"--run", Path("top.urm"), "2", "3"});
    const CommandLineResult fromPlain = RunTessivar({"--run", plain, "2", "3"});
    EXPECT_EQ(direct.exitCode, kExitEnded);
    // With inputs 2 and 3, R(3) becomes 5 and R(4) becomes 25.
    EXPECT_EQ(direct.out.substr(0, 9), "2\n3\n5\n25\n");
    EXPECT_EQ(fromPlain.out, direct.out);
    // The same steps: only the note tells the two runs apart.
    EXPECT_EQ(direct.err,
              "tessivar: " + Path("top.urm") + ": " + std::string(kLinkedNote) + std::to_string(Count(linked.out, "\n"))
                  + " lines\n" + fromPlain.err);
}

// -o writes the file as Save would, UTF-8 with CR LF; it reads back as the
// lines written to standard output, an empty last line included.
TEST_F(LinkCommand, WritesTheSameLinesToAFile)
{
    // The second program ends with two blank lines, which checks that an empty last line survives
    // the file round trip.
    for (const std::string_view top : {kTop, std::string_view("/@call add 1 2 -> 3\n\n\n")}) {
        Write("top.urm", top);
        const CommandLineResult toOutput = RunTessivar({"--link", Path("top.urm")});
        const CommandLineResult toFile = RunTessivar({"--link", Path("top.urm"), "-o", Path("linked.urm")});
        ASSERT_EQ(toFile.exitCode, kExitEnded) << toFile.err;
        EXPECT_EQ(toFile.out, "");
        const std::string bytes = ReadBytes(Path("linked.urm"));
        // The file must contain at least one CR LF and must not start with the three bytes
        // compared here.
        EXPECT_TRUE(Contains(bytes, "\r\n") && !bytes.starts_with("\xEF\xBB\xBF"));
        const ProgramFileReading fromFile = ReadProgramFile(Path("linked.urm"));
        const ProgramFileReading fromOutput = DecodeProgramText(toOutput.out);
        EXPECT_EQ(fromFile.lines, fromOutput.lines);
        // Only the second program's listing ends in an empty line.
        EXPECT_EQ(ProgramListFromEditorLines(fromFile.lines).back().empty(), top.ends_with("\n\n\n"));
    }
}

TEST_F(LinkCommand, TheOtherOptionsLinkFirstAndSaySoOnce)
{
    Write("plain.urm", "S(1)\n");
    Write("cases", "2 3 -> R3=5 R4=25\n0 0 -> R4=0\n");
    const std::string note = Path("top.urm") + ": " + std::string(kLinkedNote);

    // With inputs 1 and 1, the trace goes to standard output, and the note still has to appear
    // only once.
    const CommandLineResult trace = RunTessivar({"--run", Path("top.urm"), "1", "1", "--trace", "-"});
    EXPECT_EQ(trace.exitCode, kExitEnded);
    EXPECT_EQ(Count(trace.err, note), 1u) << trace.err;
    EXPECT_TRUE(Contains(trace.out, "\tT(1,5)\t")) << trace.out; // the linked lines, as written
    // 1 + 1 gives R(3) = 2, and 2 × 2 gives R(4) = 4.
    EXPECT_TRUE(Contains(trace.out, "\n1\n1\n2\n4\n")) << trace.out; // then the calls' registers

    const CommandLineResult graph = RunTessivar({"--graph", Path("top.urm")});
    EXPECT_EQ(graph.exitCode, kExitEnded);
    EXPECT_EQ(Count(graph.err, note), 1u) << graph.err;
    EXPECT_TRUE(Contains(graph.out, "T(1,5)")) << graph.out;

    // top passes both cases, but plain.urm's single S(1) fails them, so some fail. plain needs no
    // linking, so standard error carries top's note alone.
    const CommandLineResult check = RunTessivar({"--check", Path("cases"), Path("top.urm"), Path("plain.urm")});
    EXPECT_EQ(check.exitCode, kExitSomeFailed);
    EXPECT_EQ(check.err,
              "tessivar: " + note + std::to_string(Count(RunTessivar({"--link", Path("top.urm")}).out, "\n"))
                  + " lines\n");
    EXPECT_TRUE(
        Contains(check.out, Path("top.urm") + ": case line 1: PASS\n" + Path("top.urm") + ": case line 2: PASS\n"))
        << check.out;
}

// Each fault that stops linking, as --link, --run and --check tell it.
TEST_F(LinkCommand, EveryFailureNamesItsFileAndLineAndWritesNothing)
{
    // The file is created empty and then grown to one byte past the size limit.
    Write("huge.urm", "");
    std::filesystem::resize_file(Path("huge.urm"), kLargestProgramFile + 1);
    Write("self.urm", "S(1)\n/@join self\n");
    // deep calls deeper, and deeper calls add with one input where add takes two, so the message
    // walks back through both callers.
    Write("deep.urm", "/@call deeper 1 -> 1\n");
    Write("deeper.urm", "S(1)\n/@call add 1 -> 1\n");
    // Each calls the next twice: the linked program doubles with each level.
    for (int level = 0; level < 40; ++level) {
        const std::string name = std::to_string(level);
        const std::string next = std::to_string(level + 1);
        Write(std::string("d").append(name).append(".urm"),
              std::string("/@call d").append(next).append(" -> 1\n/@call d").append(next).append(" -> 1\n"));
    }
    Write("d40.urm", "S(1)\n");
    struct Case {
        std::string top;
        std::vector<std::string> english; // lines of standard error after "tessivar: "
        std::vector<std::string> japanese;
    };
    const std::string top = Path("top.urm");
    // In the R(254) case, add needs 3 registers above the caller's R(254), which would go past
    // R(256).
    const std::vector<Case> cases{
        {"S(1)\n/@call nothere 1 -> 1\n",
         {top + ":2: no program 'nothere' (looked for " + Path("nothere") + ", " + Path("nothere.urm")
          + ", the examples in " + TESSIVAR_EXAMPLES_DIR + ")"},
         {top + ":2: プログラム 'nothere' が見つかりません (探した場所: " + Path("nothere") + ", " + Path("nothere.urm")
          + ", " + TESSIVAR_EXAMPLES_DIR + " のサンプル)"}},
        {"/@call huge -> 1\n",
         {top + ":1: Cannot open file " + Path("huge.urm") + ". The file is too large (up to 16 MiB) "},
         {top + ":1: ファイル " + Path("huge.urm") + " は開けません。 ファイルが大きすぎます (16 MiB まで) "}},
        {"/@call self -> 1\n",
         {Path("self.urm") + ":2: a program calls itself: " + Path("self.urm") + " → " + Path("self.urm"),
          "  called from " + top + ":1"},
         {Path("self.urm") + ":2: プログラムが自分自身を呼び出しています: " + Path("self.urm") + " → "
              + Path("self.urm"),
          "  呼び出し元: " + top + ":1"}},
        {"/@call deep 1 -> 1\n",
         {Path("deeper.urm") + ":2: " + Path("add.urm")
              + " takes 2 input(s), as many as its line '/ 入力例:' names, but is given 1",
          "  called from " + Path("deep.urm") + ":1", "  called from " + top + ":1"},
         {Path("deeper.urm") + ":2: " + Path("add.urm")
              + " の入力は '/ 入力例:' の行と同じ 2 個ですが、1 個渡しています",
          "  呼び出し元: " + Path("deep.urm") + ":1", "  呼び出し元: " + top + ":1"}},
        {"/@call add 1 2 -> 254\n",
         {top + ":1: " + Path("add.urm")
          + " needs 3 registers with those of its calls; above the caller's R(254) they would pass R(256)"},
         {top + ":1: " + Path("add.urm")
          + " には呼び出し先の分も含めてレジスタが 3 個要り、呼び出し元の R(254) の上では R(256) を超えます"}},
        {"/@call d0 -> 1\n",
         {top
          + ":1: the linked program would have 7696581394429 lines or more, past line 2147483646, the last a "
            "jump can name"},
         {top
          + ":1: リンクしたプログラムは 7696581394429 行以上になり、ジャンプ先にできる最後の行 2147483646 "
            "を超えます"}},
        {"/ top\n/@call add 1 2 3\n",
         {top + ":2: cannot read the directive: '-> r' naming the result's register is missing"},
         {top + ":2: 指示を読めません: 結果のレジスタを示す '-> r' がありません"}},
        {"/@mul add 1 -> 1\n",
         {top + ":1: cannot read the directive: '/@mul' is no directive: write /@call, /@join, /@primrec or /@mu"},
         {top
          + ":1: 指示を読めません: '/@mul' という指示はありません: /@call、/@join、/@primrec、/@mu "
            "のどれかを書いてください"}},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.top);
        Write("top.urm", failing.top);
        for (const Language language : {Language::English, Language::Japanese}) {
            std::string expected;
            for (const std::string& line : language == Language::English ? failing.english : failing.japanese) {
                expected += "tessivar: " + line + "\n";
            }
            // -o names a file that would only appear if linking succeeded.
            const CommandLineResult linked = RunTessivar({"--link", top, "-o", Path("out.urm")}, language);
            EXPECT_EQ(linked.exitCode, kExitUsage);
            EXPECT_EQ(linked.err, expected);
            EXPECT_FALSE(std::filesystem::exists(Path("out.urm")));
            // --run must fail before any step, with the same messages as --link.
            const CommandLineResult run = RunTessivar({"--run", top}, language);
            EXPECT_EQ(run.exitCode, kExitUsage);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, expected);
        }
    }
}

// A program that cannot be linked fails its cases like one that cannot be
// read, and the others are still checked; the report gives the whole message
// on one line.
TEST_F(LinkCommand, CheckReportsAProgramThatCannotBeLinked)
{
    Write("cases", "2 3 -> R3=5\n");
    // broken calls add with one input, and caller reaches it through /@join, so the failure is two
    // files deep.
    Write("broken.urm", "S(1)\n/@call add 1 -> 3\n");
    Write("caller.urm", "/@join broken\n");
    const CommandLineResult check = RunTessivar({"--check", Path("cases"), Path("caller.urm"), Path("top.urm"),
                                                 "--junit", Path("report.xml"), "--csv", Path("table.csv")});
    // A program that cannot be linked makes the whole check a usage error, even though top still
    // passes.
    EXPECT_EQ(check.exitCode, kExitUsage);
    EXPECT_TRUE(Contains(check.out,
                         Path("caller.urm") + ": cannot be linked: " + Path("broken.urm") + ":2: " + Path("add.urm")
                             + " takes 2 input(s), as many as its line '/ 入力例:' "
                             + "names, but is given 1; called from " + Path("caller.urm") + ":1\n"))
        << check.out;
    EXPECT_TRUE(Contains(check.out, Path("top.urm") + ": case line 1: PASS\n")) << check.out;
    EXPECT_TRUE(Contains(check.out, "1 passed, 1 failed")) << check.out;
    const std::string junit = ReadBytes(Path("report.xml"));
    EXPECT_TRUE(Contains(junit, "errors=\"1\"")) << junit;
    EXPECT_TRUE(Contains(junit, "<error message=\"cannot be linked: " + Path("broken.urm") + ":2: ")) << junit;
    const std::string csv = ReadBytes(Path("table.csv"));
    // Each row gives the program, its verdict, and its passed and failed counts, ended by CR LF.
    EXPECT_TRUE(Contains(csv, Path("caller.urm") + ",FAIL,0,1\r\n" + Path("top.urm") + ",PASS,1,0\r\n")) << csv;
}

TEST_F(LinkCommand, AFileThatCannotBeWrittenIsReported)
{
    // The folder named in the path does not exist, so the file cannot be created.
    const CommandLineResult result = RunTessivar({"--link", Path("top.urm"), "-o", Path("no/such/folder.urm")});
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("tessivar: Cannot create file \"")) << result.err;
}

} // namespace
} // namespace tessivar::test
