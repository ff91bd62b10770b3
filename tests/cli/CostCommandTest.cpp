// --cost: the CSV table of every combination of the varied inputs, the
// formula on standard error, and the errors.

#include "CommandLineRun.h"
#include "ExitCode.h"
#include "ProgramFileFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessivar::test {
namespace {

// R(1) := R(1) × R(2): Z, Z; per count of R(2) the test, Z, 4 lines per count
// of R(1), the inner test, S and the jump back; the last test and T:
// 4·R1·R2 + 5·R2 + 4 steps.
constexpr std::string_view kMultiplication = "Z(3)\nZ(4)\nJ(4,2,11)\nZ(5)\nJ(5,1,9)\nS(3)\nS(5)\nJ(1,1,5)\nS(4)\n"
                                             "J(1,1,3)\nT(3,1)\n";

TEST(CostCommand, TablesEveryCombinationAndGivesTheFormula)
{
    const TemporaryProgramFile program(kMultiplication);
    const CommandLineResult result
        = RunTessivar({"--cost", program.Path(), "--vary", "R1=0..15", "--vary=R2=-1..15", "--jobs", "2"});
    ASSERT_EQ(result.exitCode, kExitEnded) << result.err;
    EXPECT_EQ(result.err, "steps = 4*R1*R2 + 5*R2 + 4 for R2>=0\n");
    std::string expected = "R1,R2,steps,R1_end,status\r\n";
    for (int x = 0; x <= 15; ++x) {
        // R(2) = -1 is never reached by counting up from 0: that run takes the budget.
        expected += std::to_string(x) + ",-1,100000000," + std::to_string(x) + ",budget\r\n";
        for (int y = 0; y <= 15; ++y) {
            expected += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(4 * x * y + 5 * y + 4) + ","
                + std::to_string(x * y) + ",halted\r\n";
        }
    }
    EXPECT_EQ(result.out, expected);
}

// The other inputs as for --run: R(1) = 7 times R(2).
TEST(CostCommand, FixedInputsStay)
{
    const TemporaryProgramFile program(kMultiplication);
    const CommandLineResult result = RunTessivar({"--cost", program.Path(), "--vary", "R2=0..20", "7"});
    EXPECT_EQ(result.err, "steps = 33*R2 + 4\n");
    const std::string start = "R2,steps,R1_end,status\r\n0,4,0,halted\r\n1,37,7,halted\r\n2,70,14,halted\r\n";
    EXPECT_EQ(result.out.substr(0, start.size()), start);
}

// Ends for R(1) = R(3), loops on line 4 for R(1) = R(2), else fails on
// line 3; --max-steps is the budget of each run.
TEST(CostCommand, StatusSaysWhyARunDidNotHalt)
{
    const TemporaryProgramFile program("J(1,2,4)\nJ(1,3,0)\nS(300)\nJ(1,1,4)\n");
    const CommandLineResult result
        = RunTessivar({"--cost", program.Path(), "0", "1", "2", "--vary", "R1=0..3", "--max-steps", "10"});
    EXPECT_EQ(result.exitCode, kExitEnded);
    EXPECT_EQ(result.out,
              "R1,steps,R1_end,status\r\n0,2,0,failed at line 3\r\n1,10,1,budget\r\n"
              "2,2,2,halted\r\n3,2,3,failed at line 3\r\n");
    EXPECT_EQ(result.err,
              "steps: too few values for a polynomial of degree <= 6 (at least 14 of each varied "
              "register)\n");
}

struct ErrorCase {
    std::string name;
    std::vector<std::string> args;
    std::string err;
};

TEST(CostCommand, ErrorsAreUsageErrors)
{
    const TemporaryProgramFile program(kMultiplication);
    const std::string missing = MissingFilePath();
    const ErrorCase cases[] = {
        {"values Set refuses", {"--cost", program.Path(), "9223372036854775800", "--vary", "R2=0..3"}, "tessivar: "},
        {"a program that cannot be read", {"--cost", missing, "--vary", "R2=0..3"}, "tessivar: "},
        {"a plot without a drawing",
         {"--cost", program.Path(), "--vary", "R2=0..3", "--plot", "p.svg"},
         "tessivar: this build draws no plots\n"},
    };
    for (const ErrorCase& test : cases) {
        SCOPED_TRACE(test.name);
        const CommandLineResult result = RunTessivar(test.args);
        EXPECT_EQ(result.exitCode, kExitUsage);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.substr(0, test.err.size()), test.err) << result.err;
    }
}

} // namespace
} // namespace tessivar::test
