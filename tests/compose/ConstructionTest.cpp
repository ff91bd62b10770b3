// Each construction against the function it must compute, on a table of
// inputs, its linked program run with loops summarised and line by line: the
// result lands in its register and every other register of the caller keeps
// its value.
#include "LinkFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessivar::test {
namespace {

using Values = std::vector<std::int64_t>;

struct Construction {
    std::string name;
    TextLines caller;
    int callerRegisters = 0; // the highest register the caller names: those above are its calls' to use
    int result = 0; // the register the function's value lands in
    std::function<std::int64_t(const Values&)> function; // of the caller's registers R(1), R(2), ...
    std::vector<Values> inputs;
    std::vector<int> changed{}; // further registers the construction may change (a join's)
};

std::int64_t Factorial(std::int64_t n)
{
    return n <= 1 ? 1 : n * Factorial(n - 1);
}

std::int64_t SquareRoot(std::int64_t x)
{
    std::int64_t root = 0;
    while ((root + 1) * (root + 1) <= x) {
        ++root;
    }
    return root;
}

std::int64_t Monus(std::int64_t x, std::int64_t y)
{
    return x > y ? x - y : 0;
}

// Zero, one and larger values, of one and of two registers, and a value in a
// further register, which a caller that names it keeps.
const std::vector<Values> kOne{{0, 7}, {1, 7}, {2, 7}, {5, 7}, {9, 7}};
const std::vector<Values> kTwo{{0, 0, 7}, {0, 3, 7}, {3, 0, 7}, {1, 1, 7}, {4, 6, 7}, {7, 3, 7}, {12, 5, 7}};

class ConstructionTest : public testing::Test {
protected:
    ConstructionTest()
    {
        // For /@primrec: h(x, y) = x × y from f(x) = 0, g(x, y, h) = h + x.
        library.files.Add("lib/zero1.urm", {"/ 入力例: 4", "Z(1)"});
        library.files.Add("lib/addx.urm", {"/ 入力例: 2, 3, 4", "/@call add 3 1 -> 1"});
        // h(a, b, y) = a + b × y from f(a, b) = a, g(a, b, y, h) = h + b.
        library.files.Add("lib/first.urm", {"/ 入力例: 1, 2"});
        library.files.Add("lib/addb.urm", {"/ 入力例: 1, 2, 3, 4", "/@call add 4 2 -> 1"});
        // For /@mu: x - 1 = the least y with x - (y + 1) = 0.
        library.files.Add("lib/below.urm", {"/ 入力例: 5, 2", "S(2)", "/@join monus"});
        // The whole square root of x = the least y with (x + 1) - (y + 1)² = 0.
        library.files.Add("lib/rootstep.urm",
                          {"/ 入力例: 10, 2", "S(1)", "S(2)", "/@call mult 2 2 -> 2", "/@join monus"});
        // 3 = the least y with 3 - y = 0, from no input.
        library.files.Add("lib/threeminus.urm",
                          {"/ 入力例: 1", "T(1,2)", "Z(1)", "S(1)", "S(1)", "S(1)", "/@join monus"});
        // x - y = the least z with x - (y + z) = 0.
        library.files.Add("lib/gap.urm", {"/ 入力例: 7, 3, 1", "/@call add 2 3 -> 2", "/@join monus"});
    }

    void Check(const Construction& construction)
    {
        SCOPED_TRACE(construction.name);
        const LinkedProgram linked = library.Link(construction.caller);
        for (const Values& input : construction.inputs) {
            for (const LoopAcceleration acceleration : kBothWays) {
                SCOPED_TRACE(testing::PrintToString(input) + ", " + AccelerationName(acceleration));
                const LinkedRun run = RunLines(linked.lines, input, acceleration);
                ASSERT_EQ(run.outcome.stop, RunOutcome::Stop::Ended);
                EXPECT_EQ(run.registers[construction.result - 1], construction.function(input));
                for (std::size_t index = 0; index < input.size() && index < std::size_t(construction.callerRegisters);
                     ++index) {
                    const int number = static_cast<int>(index) + 1;
                    if (number != construction.result && !std::ranges::count(construction.changed, number)) {
                        EXPECT_EQ(run.registers[index], input[index]) << "R(" << number << ")";
                    }
                }
            }
        }
    }

    ProgramLibrary library;
};

TEST_F(ConstructionTest, CallPutsTheProgramsResultInItsRegister)
{
    const Construction constructions[] = {
        {"two arguments", {"/@call mult 2 1 -> 3"}, 3, 3, [](const Values& r) { return r[0] * r[1]; }, kTwo},
        {"the result in an argument's register",
         {"/@call add 1 2 -> 1"},
         2,
         1,
         [](const Values& r) { return r[0] + r[1]; },
         kTwo},
        {"the same register twice", {"/@call mult 1 1 -> 2"}, 2, 2, [](const Values& r) { return r[0] * r[0]; }, kOne},
        {"no argument", {"/@call one -> 2"}, 2, 2, [](const Values&) { return std::int64_t{1}; }, kOne},
        {"no instruction at all", {"/@call identity 2 -> 1"}, 2, 1, [](const Values& r) { return r[1]; }, kOne},
        {"three deep: cube, mult, add",
         {"/@call cube 1 -> 2"},
         2,
         2,
         [](const Values& r) { return r[0] * r[0] * r[0]; },
         kOne},
        {"one after another, sharing their registers",
         {"/@call add 1 2 -> 3", "/@call mult 3 3 -> 3", "/@call monus 3 1 -> 3"},
         3,
         3,
         [](const Values& r) { return Monus((r[0] + r[1]) * (r[0] + r[1]), r[0]); },
         kTwo},
    };
    for (const Construction& construction : constructions) {
        Check(construction);
    }
}

TEST_F(ConstructionTest, JoinRunsTheProgramOnTheCallersRegisters)
{
    const Construction constructions[] = {
        {"plain program", {"/@join add"}, 3, 1, [](const Values& r) { return r[0] + r[1]; }, kTwo, {3}},
        {"a program with calls, which use the caller's scratch area",
         {"/@join cube", "T(3,3)"},
         3,
         1,
         [](const Values& r) { return r[0] * r[0] * r[0]; },
         {{0, 0, 7}, {1, 0, 7}, {3, 0, 7}, {5, 0, 7}},
         {2}},
        {"joined twice",
         {"/@join pred", "/@join pred"},
         3,
         1,
         [](const Values& r) { return Monus(r[0], 2); },
         kOne,
         {2, 3}},
    };
    for (const Construction& construction : constructions) {
        Check(construction);
    }
}

TEST_F(ConstructionTest, PrimitiveRecursionComputesHFromFAndG)
{
    const Construction constructions[] = {
        {"no x: factorial",
         {"/@primrec one factstep 1 -> 2"},
         2,
         2,
         [](const Values& r) { return Factorial(r[0]); },
         {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {6, 7}}},
        {"one x: multiplication by adding",
         {"/@primrec zero1 addx 1 2 -> 3"},
         3,
         3,
         [](const Values& r) { return r[0] * r[1]; },
         kTwo},
        {"two x: a + b × y",
         {"/@primrec first addb 1 2 3 -> 4"},
         4,
         4,
         [](const Values& r) { return r[0] + r[1] * r[2]; },
         {{0, 0, 0, 9}, {5, 3, 0, 9}, {0, 4, 1, 9}, {2, 3, 4, 9}, {1, 1, 10, 9}}},
        {"y in a register before x",
         {"/@primrec zero1 addx 2 1 -> 3"},
         3,
         3,
         [](const Values& r) { return r[0] * r[1]; },
         kTwo},
    };
    for (const Construction& construction : constructions) {
        Check(construction);
    }
}

TEST_F(ConstructionTest, MinimalisationFindsTheLeastZero)
{
    const Construction constructions[] = {
        {"predecessor", {"/@mu below 1 -> 2"}, 2, 2, [](const Values& r) { return Monus(r[0], 1); }, kOne},
        {"square root",
         {"/@mu rootstep 1 -> 1"},
         1,
         1,
         [](const Values& r) { return SquareRoot(r[0]); },
         {{0}, {1}, {3}, {4}, {15}, {16}, {50}}},
        {"no x", {"/@mu threeminus -> 1"}, 1, 1, [](const Values&) { return std::int64_t{3}; }, {{0}, {8}}},
        {"two x: subtraction", {"/@mu gap 1 2 -> 3"}, 3, 3, [](const Values& r) { return Monus(r[0], r[1]); }, kTwo},
    };
    for (const Construction& construction : constructions) {
        Check(construction);
    }
}

// Where no y makes f zero, the search goes on for ever, as it should.
TEST_F(ConstructionTest, MinimalisationWithoutAZeroRunsForEver)
{
    library.files.Add("lib/always.urm", {"/ 入力例: 3", "Z(1)", "S(1)"});
    const LinkedProgram never = library.Link({"/@mu always -> 1"});
    for (const LoopAcceleration acceleration : kBothWays) {
        EXPECT_EQ(RunLines(never.lines, {}, acceleration, 100'000).outcome.stop, RunOutcome::Stop::LineBudget);
    }
}

} // namespace
} // namespace tessivar::test
