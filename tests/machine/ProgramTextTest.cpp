/*
 * Checks how program text becomes lines and back: splitting breaks at CR LF, a lone CR and a lone
 * LF alike, and joining puts CR LF between lines with none after the last. The editor's lines and
 * the program list differ by one empty last line, and giving editor lines for a list must load
 * that same list again. Preparing a line turns ASCII round brackets into spaces until a "/" starts
 * the comment.
 */
#include "ProgramText.h"

#include <gtest/gtest.h>

#include <string>

namespace tessivar {
namespace {

// CR LF is one break but LF then CR is two, so "a\n\rb" has an empty line between; a break at the
// end adds no line, so "a\r\n" is one line and "a\r\n\r\n" is two.
TEST(SplitTextLinesTest, BreaksAtEveryKindOfLineEnd)
{
    const std::pair<std::string, TextLines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n\nx", {"", "", "x"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(SplitTextLines(text), lines) << testing::PrintToString(text);
    }
}

TEST(JoinTextLinesTest, JoinsWithCrLfAndNoFinalBreak)
{
    // An empty list and a list of one empty line both join to "", which splits back to no lines at
    // all.
    EXPECT_EQ(JoinTextLines({}), "");
    EXPECT_EQ(JoinTextLines({""}), "");
    EXPECT_EQ(JoinTextLines({"a"}), "a");
    EXPECT_EQ(JoinTextLines({"a", "b"}), "a\r\nb");
    EXPECT_EQ(JoinTextLines({"a", ""}), "a\r\n");
}

// Only one empty last line goes: {"a", "", ""} keeps one "", and a line holding "\n" is split in
// two.
TEST(ProgramListFromEditorLinesTest, DropsOneEmptyLastLine)
{
    const std::pair<TextLines, TextLines> cases[] = {
        {{}, {}},
        {{""}, {}},
        {{"S(1)", "J(1,1,1)", "/ loop (forever)", ""}, {"S(1)", "J(1,1,1)", "/ loop (forever)"}},
        {{"a", "", ""}, {"a", ""}},
        {{"a", "", "b"}, {"a", "", "b"}},
        {{"", ""}, {""}},
        {{"a\nb"}, {"a", "b"}},
    };
    for (const auto& [editor, program] : cases) {
        EXPECT_EQ(ProgramListFromEditorLines(editor), program) << testing::PrintToString(editor);
    }
}

// The editor lines given back for a program list load that very list again.
TEST(EditorLinesFromProgramListTest, GiveTheProgramListBack)
{
    const TextLines programs[] = {{}, {""}, {"a"}, {"a", ""}, {"a", "", ""}, {"", "b"}, {"S(1)", "/ x", ""}};
    for (const TextLines& program : programs) {
        const TextLines editor = EditorLinesFromProgramList(program);
        EXPECT_EQ(ProgramListFromEditorLines(editor), program) << testing::PrintToString(program);
    }
    // A list ending in an empty line gets one more, which loading drops again; a list without one
    // comes back as it was.
    EXPECT_EQ(EditorLinesFromProgramList({"a", ""}), (TextLines{"a", "", ""}));
    EXPECT_EQ(EditorLinesFromProgramList({"a", "b"}), (TextLines{"a", "b"}));
}

// Each bracket becomes one space, so the line keeps its length; full-width brackets stay, and in
// "T(2,1) (" the last "(" is blanked because no "/" comes before it.
TEST(PrepareProgramLineTest, BlanksAsciiBracketsOutsideComments)
{
    const std::pair<std::string, std::string> cases[] = {
        {"S(3)", "S 3 "},
        {"J(1,3,6)", "J 1,3,6 "},
        {"J(1,1,1)", "J 1,1,1 "},
        {"((x))", "  x  "},
        {"s(3)", "s 3 "},
        {" /x(1)", " /x 1 "},
        {"/ loop (forever)", "/ loop (forever)"},
        {"/(", "/("},
        {"", ""},
        {"Ｓ（３）", "Ｓ（３）"},
        {"T(2,1) (", "T 2,1   "},
    };
    for (const auto& [line, prepared] : cases) {
        EXPECT_EQ(PrepareProgramLine(line), prepared) << line;
    }
}

} // namespace
} // namespace tessivar
