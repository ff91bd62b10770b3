// The formula of the step count, exact, against counts worked out by hand
// from the programs' lines; and none where the steps grow faster than any
// polynomial.

#include "StepFormula.h"
#include "ProgramFile.h"
#include "TeachingPrograms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tessivar::test {
namespace {

TextLines Example(const std::string& name)
{
    const ProgramFileReading reading
        = ReadProgramFile((std::filesystem::path(TESSIVAR_EXAMPLES_DIR) / (name + ".urm")).string());
    EXPECT_FALSE(reading.error);
    return reading.lines;
}

CostTable TableOf(const TextLines& program, TextLines fixed, std::vector<VariedRegister> varied)
{
    Machine machine;
    EXPECT_FALSE(machine.Set(fixed, program).error);
    return *RunCostTable({.machine = &machine, .varied = std::move(varied), .maxLines = kLargestStepCount, .jobs = 2});
}

std::string TextOf(const CostTable& table)
{
    const std::optional<StepFormula> formula = FindStepFormula(table);
    return formula ? FormulaText(*formula, table.Varied()) : NoFormulaText(table);
}

// Three lines per pass of the inner loop but its last, two for that one: the
// pass that counts to i takes 3i + 2 steps, n passes and the last test
// 3/2·n² + 7/2·n + 1.
const TextLines kHalves{"J(3,1,7)", "S(3)", "Z(4)", "S(4)", "J(4,3,1)", "J(1,1,4)"};

struct FormulaCase {
    std::string name;
    TextLines program;
    TextLines fixed;
    std::vector<VariedRegister> varied;
    std::string expected;
};

// Worked out by hand from the lines (comment lines are not steps):
// addition: Z, then 4 lines per count of R(2), and the last test;
// multiplication: Z, Z; per count of R(2) the test, Z, 4 lines per count of
// R(1), the inner test, S and the jump back; the last test and T;
// triangular numbers: as TriangularSteps; division: 4 Z, the test of R(2),
// per count of R(1) 5 lines and 2 more at each whole R(2), then 4 lines:
// 5·R1 + 2·(R1 div R2) + 9, a constant once R(2) is above R(1).
std::vector<FormulaCase> FormulaCases()
{
    return {
        {"addition", Example("01-addition"), {}, {{1, 0, 20}, {2, 0, 20}}, "steps = 4*R2 + 2"},
        {"multiplication", Example("03-multiplication"), {}, {{1, 0, 30}, {2, 0, 30}}, "steps = 4*R1*R2 + 5*R2 + 4"},
        {"multiplication by a fixed 3", Example("03-multiplication"), {"0", "3"}, {{1, 0, 100}}, "steps = 12*R1 + 19"},
        {"triangular numbers", teaching::kTriangular, {}, {{1, 0, 40}}, "steps = 2*R1^2 + 4*R1 + 1"},
        {"halves of a series", kHalves, {}, {{1, 0, 40}}, "steps = 3/2*R1^2 + 7/2*R1 + 1"},
        {"division by 1", Example("07-division"), {"0", "1"}, {{1, 0, 60}}, "steps = 7*R1 + 9"},
        {"division of 10", Example("07-division"), {"10"}, {{2, 0, 40}}, "steps = 59 for R2>=11"},
        {"division of 10, R(1) varied second",
         Example("07-division"),
         {"10"},
         {{3, 0, 20}, {2, 0, 40}},
         "steps = 59 for R2>=11"},
    };
}

TEST(StepFormula, IsFoundExactlyForPolynomialStepCounts)
{
    for (const FormulaCase& test : FormulaCases()) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(TextOf(TableOf(test.program, test.fixed, test.varied)), test.expected);
    }
}

// Factorial by repeated addition, and powers of 2, grow faster than any polynomial.
TEST(StepFormula, IsNoneForFactorialAndPower)
{
    using ::testing::StartsWith;
    EXPECT_THAT(TextOf(TableOf(Example("05-factorial"), {}, {{1, 0, 14}})),
                StartsWith("steps: no polynomial of degree <= 6 fits; from R1 = 7 to 14 the steps grow "));
    EXPECT_THAT(TextOf(TableOf(Example("06-power"), {"2"}, {{2, 0, 30}})),
                StartsWith("steps: no polynomial of degree <= 6 fits; from R2 = 15 to 30 the steps grow "));
    EXPECT_THAT(TextOf(TableOf(Example("06-power"), {}, {{1, 0, 13}, {2, 0, 13}})),
                StartsWith("steps: no polynomial of degree <= 6 fits; from R1, R2 = 6, 6 to 13, 13 the steps grow "));
}

// Steps given outright, to probe the limits: the degree, the start, and runs
// that did not halt.
CostTable Synthetic(std::vector<VariedRegister> varied, const std::function<StepCount(StepCount, StepCount)>& steps,
                    const std::function<bool(StepCount, StepCount)>& halts = {})
{
    std::vector<CostRun> runs;
    const std::size_t rows = varied[0].ValueCount();
    const std::size_t columns = varied.size() > 1 ? varied[1].ValueCount() : 1;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const StepCount x = varied[0].Value(row);
            const StepCount y = varied.size() > 1 ? varied[1].Value(column) : 0;
            const bool halted = !halts || halts(x, y);
            runs.push_back({.steps = steps(x, y), .end = halted ? CostRun::End::Halted : CostRun::End::Budget});
        }
    }
    return CostTable(std::move(varied), std::move(runs));
}

struct SyntheticCase {
    std::string name;
    CostTable table;
    std::string expected;
};

TEST(StepFormula, HoldsUpToDegreeSixFromTheStartThatCoversMostRuns)
{
    const auto power = [](StepCount x, int n) {
        StepCount value = 1;
        for (int k = 0; k < n; ++k) {
            value *= x;
        }
        return value;
    };
    const std::vector<VariedRegister> one{{1, 0, 30}};
    const std::vector<VariedRegister> two{{1, 0, 20}, {2, 0, 20}};
    const SyntheticCase cases[] = {
        {"degree 6", Synthetic(one, [&](StepCount x, StepCount) { return power(x, 6) - x; }), "steps = R1^6 - R1"},
        {"degree 7", Synthetic(one, [&](StepCount x, StepCount) { return power(x, 7); }),
         "steps: no polynomial of degree <= 6 fits; from R1 = 15 to 30 the steps grow 128 times"},
        {"degree 6 in two inputs",
         Synthetic(two, [&](StepCount x, StepCount y) { return power(x, 3) * power(y, 3) - 2 * x * y; }),
         "steps = R1^3*R2^3 - 2*R1*R2"},
        {"degree 7 in two inputs", Synthetic(two, [&](StepCount x, StepCount y) { return power(x, 4) * power(y, 3); }),
         "steps: no polynomial of degree <= 6 fits; from R1, R2 = 10, 10 to 20, 20 the steps grow 128 times"},
        {"negative inputs", Synthetic({{1, -15, 15}}, [](StepCount x, StepCount) { return x * x + 1; }),
         "steps = R1^2 + 1"},
        {"from the second value on", Synthetic(one, [](StepCount x, StepCount) { return x == 0 ? 1 : 5 * x + 2; }),
         "steps = 5*R1 + 2 for R1>=1"},
        {"from where the runs halt",
         Synthetic(
             one, [](StepCount x, StepCount) { return 5 * x + 2; }, [](StepCount x, StepCount) { return x > 3; }),
         "steps = 5*R1 + 2 for R1>=4"},
        // A wrong value at (3, 5): starting past R1 = 3 keeps 17 × 21 runs,
        // past R2 = 5 only 21 × 15.
        {"past a wrong value, the larger block",
         Synthetic(two, [](StepCount x, StepCount y) { return x * y + (x == 3 && y == 5 ? 1 : 0); }),
         "steps = R1*R2 for R1>=4"},
        {"past wrong values in both",
         Synthetic(two, [](StepCount x, StepCount y) { return x * y + (x == 3 || y == 2 ? 1 : 0); }),
         "steps = R1*R2 for R1>=4, R2>=3"},
        {"too few values left", Synthetic(one, [](StepCount x, StepCount) { return x < 18 ? 1 : x; }),
         "steps: no polynomial of degree <= 6 fits; from R1 = 15 to 30 the steps grow 30 times"},
        {"too few values at all", Synthetic({{1, 0, 12}}, [](StepCount x, StepCount) { return x; }),
         "steps: too few values for a polynomial of degree <= 6 (at least 14 of each varied register)"},
        {"too few values of the second, fewer than the differences' order",
         Synthetic({{1, 0, 40}, {2, 0, 5}}, [](StepCount x, StepCount y) { return x * y; }),
         "steps: too few values for a polynomial of degree <= 6 (at least 14 of each varied register)"},
        {"steps past 2^119", Synthetic(one, [](StepCount x, StepCount) { return (StepCount{1} << 120) + x; }),
         "steps = R1 + 1329227995784915872903807060280344576"},
    };
    for (const SyntheticCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(TextOf(test.table), test.expected);
    }
}

} // namespace
} // namespace tessivar::test
