/*
 * Tests ParseCheckCases with two parameterized suites. Well-formed case files must yield exactly
 * the listed CheckCase values, field by field, and malformed ones must yield a CasesError with the
 * given line number and English message. Each row's name becomes its test name, so each table row
 * reports on its own. The tables pin down comments, blank lines, CR LF, a byte order mark, number
 * notations, the input and register limits, and step budgets.
 */
#include "CheckCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessivar::test {
namespace {

// A case line with `count` inputs of 1.
std::string ManyInputs(int count)
{
    // For a count of 2 this builds "1 1 -> R256=1"; the blank left before the arrow is part of the
    // tested line.
    std::string line;
    for (int index = 0; index < count; ++index) {
        line += "1 ";
    }
    return line + "-> R256=1";
}

struct ValidCase {
    std::string name;
    std::string text;
    std::vector<CheckCase> expected;
};

class ValidCasesFile : public ::testing::TestWithParam<ValidCase> {};

TEST_P(ValidCasesFile, GivesItsCases)
{
    const auto parsed = ParseCheckCases(GetParam().text, Language::English);
    // On failure the error's message is streamed, so the report shows why parsing refused the
    // text.
    ASSERT_TRUE(std::holds_alternative<std::vector<CheckCase>>(parsed)) << std::get<CasesError>(parsed).message;
    const auto& cases = std::get<std::vector<CheckCase>>(parsed);
    const std::vector<CheckCase>& expected = GetParam().expected;
    // Asserted before the loop, which indexes both vectors with the same index.
    ASSERT_EQ(cases.size(), expected.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(cases[index].lineNumber, expected[index].lineNumber);
        EXPECT_EQ(cases[index].text, expected[index].text);
        EXPECT_EQ(cases[index].inputs, expected[index].inputs);
        EXPECT_EQ(cases[index].expected, expected[index].expected);
        EXPECT_EQ(cases[index].mostSteps.has_value(), expected[index].mostSteps.has_value());
        // value_or makes two absent budgets compare equal, while the line above already tells an
        // absent budget from a present one.
        EXPECT_EQ(cases[index].mostSteps.value_or(-1), expected[index].mostSteps.value_or(-1));
    }
}

// Line numbers count every physical line, comments and blanks included, so the tab case lands on 4
// and the byte-order-mark case on 2. A case's text keeps its inner tabs but loses a trailing
// comment and the line end. Inputs keep their written spelling, while expected values are
// converted: $FFFFFFFFFFFFFFFF reads as -1, and expectations stay in written order. A step budget
// is optional and may be 0, and one beyond the count type comes back as kLargestStepCount.
INSTANTIATE_TEST_SUITE_P(
    Files, ValidCasesFile,
    ::testing::Values(
        ValidCase{"TheIssuesExamples",
                  "3 4 -> R1=12\n0 5 -> R1=0 R2=5\n",
                  {{1, "3 4 -> R1=12", {"3", "4"}, {{1, 12}}}, {2, "0 5 -> R1=0 R2=5", {"0", "5"}, {{1, 0}, {2, 5}}}}},
        ValidCase{"CommentsBlankLinesAndTabsKeepLineNumbers",
                  "# multiplication\n\n \t\n\t3\t4 ->\tR1=12  # three times four\n#-> R1=1\n7 1 -> R1=7\n",
                  {{4, "3\t4 ->\tR1=12", {"3", "4"}, {{1, 12}}}, {6, "7 1 -> R1=7", {"7", "1"}, {{1, 7}}}}},
        ValidCase{"NoInputsAndNoBlanksAroundTheArrow", "->R3=0\n", {{1, "->R3=0", {}, {{3, 0}}}}},
        ValidCase{"ValuesAsTheRegisterEditorTakesThem",
                  "+7 $10 -0x2 007 -> R2=-16 R256=$FFFFFFFFFFFFFFFF R1=9223372036854775807\n",
                  {{1,
                    "+7 $10 -0x2 007 -> R2=-16 R256=$FFFFFFFFFFFFFFFF R1=9223372036854775807",
                    {"+7", "$10", "-0x2", "007"},
                    {{2, -16}, {256, -1}, {1, 9223372036854775807}}}}},
        ValidCase{"InputsAtTheLimitsSetLoads",
                  "9223372036854775608 -9223372036854775608 -> R1=0\n",
                  {{1,
                    "9223372036854775608 -9223372036854775608 -> R1=0",
                    {"9223372036854775608", "-9223372036854775608"},
                    {{1, 0}}}}},
        ValidCase{"MarkCrLfAndJapaneseComment",
                  "\xEF\xBB\xBF# 掛け算\r\n2 2 -> R1=4\r\n",
                  {{2, "2 2 -> R1=4", {"2", "2"}, {{1, 4}}}}},
        ValidCase{"TwoHundredFiftySixInputs", ManyInputs(256), {{1, ManyInputs(256), TextLines(256, "1"), {{256, 1}}}}},
        ValidCase{
            "StepBudgets",
            "3 4 -> R1=12 steps<=60\n-> steps<=0\n5 -> steps<=170141183460469231731687303715884105727 R2=1\n",
            {{1, "3 4 -> R1=12 steps<=60", {"3", "4"}, {{1, 12}}, 60},
             {2, "-> steps<=0", {}, {}, 0},
             {3, "5 -> steps<=170141183460469231731687303715884105727 R2=1", {"5"}, {{2, 1}}, kLargestStepCount}}}),
    [](const auto& test) { return test.param.name; });

// lineNumber is 0 when the fault concerns the file as a whole, as with a file that holds no case.
struct MalformedCase {
    std::string name;
    std::string text;
    std::size_t lineNumber;
    std::string message;
};

class MalformedCasesFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedCasesFile, NamesTheLineAndWhatIsWrong)
{
    const auto parsed = ParseCheckCases(GetParam().text, Language::English);
    ASSERT_TRUE(std::holds_alternative<CasesError>(parsed));
    const CasesError& error = std::get<CasesError>(parsed);
    EXPECT_EQ(error.lineNumber, GetParam().lineNumber);
    EXPECT_EQ(error.message, GetParam().message);
}

// Inputs are named by position, so "four" given as the second input is R2. Inputs up to
// 9223372036854775608 either way are accepted, one more is refused as too near the limits, and a
// value past 64 bits is not a whole number at all. A blank ends a token, so "R1= 12" has an empty
// value. R must be upper case and numbered 1 to 256, and steps<= must be written with exactly that
// comparison. Only the first faulty line is reported, even when a later line is faulty too.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedCasesFile,
    ::testing::Values(
        MalformedCase{"Empty", "", 0, "no case in the file"},
        MalformedCase{"OnlyCommentsAndBlanks", "# nothing yet\n\n   \n", 0, "no case in the file"},
        MalformedCase{"NoArrow", "1 -> R1=1\n3 4 R1=12\n", 2,
                      "no '->' between the input registers and the expected ones"},
        MalformedCase{"ArrowOnlyInTheComment", "3 4 # -> R1=12\n", 1,
                      "no '->' between the input registers and the expected ones"},
        MalformedCase{"TwoArrows", "1 -> R1=1 -> R2=2\n", 1, "more than one '->'"},
        MalformedCase{"InputNotANumber", "\n3 four -> R1=12\n", 2, "input R2 'four' is not a whole number"},
        MalformedCase{"InputWithAComma", "3,4 -> R1=12\n", 1, "input R1 '3,4' is not a whole number"},
        MalformedCase{"InputBeyond64Bits", "9223372036854775808 -> R1=0\n", 1,
                      "input R1 '9223372036854775808' is not a whole number"},
        MalformedCase{"InputSetRefuses", "1 9223372036854775609 -> R1=0\n", 1,
                      "input R2 9223372036854775609 is too near the 64-bit limits to be set (at most "
                      "9223372036854775608 either way)"},
        MalformedCase{"NegativeInputSetRefuses", "-9223372036854775609 -> R1=0\n", 1,
                      "input R1 -9223372036854775609 is too near the 64-bit limits to be set (at most "
                      "9223372036854775608 either way)"},
        MalformedCase{"MoreInputsThanRegisters", ManyInputs(257), 1, "more than 256 input registers"},
        MalformedCase{"NoExpectation", "3 4 ->   # forgot\n", 1, "no expected register after '->'"},
        MalformedCase{"ExpectationWithoutR", "3 4 -> 12\n", 1, "'12' is not an expected register such as R1=12"},
        MalformedCase{"ExpectationWithoutEquals", "3 4 -> R1:12\n", 1,
                      "'R1:12' is not an expected register such as R1=12"},
        MalformedCase{"LowerCaseR", "3 4 -> r1=12\n", 1, "'r1=12' is not an expected register such as R1=12"},
        MalformedCase{"BracketedRegister", "3 4 -> R(1)=12\n", 1, "'R(1)' is not a register: R1 to R256"},
        MalformedCase{"RegisterZero", "3 4 -> R0=12\n", 1, "'R0' is not a register: R1 to R256"},
        MalformedCase{"RegisterAboveTop", "3 4 -> R257=12\n", 1, "'R257' is not a register: R1 to R256"},
        MalformedCase{"RegisterWithoutNumber", "3 4 -> R=12\n", 1, "'R' is not a register: R1 to R256"},
        MalformedCase{"ExpectedValueMissing", "3 4 -> R1=\n", 1, "expected R1 '' is not a whole number"},
        MalformedCase{"BlankAfterEquals", "3 4 -> R1= 12\n", 1, "expected R1 '' is not a whole number"},
        MalformedCase{"ExpectedValueNotANumber", "3 4 -> R1=twelve\n", 1, "expected R1 'twelve' is not a whole number"},
        MalformedCase{"ExpectedTwice", "3 4 -> R1=12 R2=4 R1=12\n", 1, "R1 is expected twice"},
        MalformedCase{"StepBudgetTwice", "3 4 -> steps<=9 R1=12 steps<=9\n", 1, "steps<= is given twice"},
        MalformedCase{"StepBudgetNegative", "3 4 -> steps<=-1\n", 1,
                      "steps<= needs a whole number of 0 or more, not '-1'"},
        MalformedCase{"StepBudgetMissing", "3 4 -> R1=12 steps<=\n", 1,
                      "steps<= needs a whole number of 0 or more, not ''"},
        MalformedCase{"StepBudgetOtherComparison", "3 4 -> steps<60\n", 1,
                      "'steps<60' is not an expected register such as R1=12"},
        MalformedCase{"IllFormedUtf8", "1 -> R1=1\n# caf\xE9\n", 2, "not UTF-8 text"},
        MalformedCase{"FirstFaultWins", "1 -> R1=1\nx -> R1=1\n1 -> R0=1\n", 2, "input R1 'x' is not a whole number"}),
    [](const auto& test) { return test.param.name; });

} // namespace
} // namespace tessivar::test
