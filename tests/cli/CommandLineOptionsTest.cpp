/*
 * Tests ParseCommandLine by giving it argument lists and checking which alternative of the
 * returned variant comes back. An accepted line must yield a CommandLineOptions whose action and
 * request fields match the case. A rejected line must yield a UsageError whose message contains a
 * given fragment. Parameterised suites cover accepted --run, --check and --cost lines and a long
 * list of rejected ones, while plain tests cover --profile, --graph, --link and the precedence of
 * --help and --version. Every call passes Language::English, so the expected message fragments are
 * English text, and no argument list includes the program's own name.
 */
#include "CommandLineOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessivar::test {
namespace {

using Args = std::vector<std::string>;

// One accepted --run line. Its name becomes the gtest instance name, and expected holds the
// RunRequest fields the parse must produce.
struct AcceptedCase {
    std::string name;
    Args args;
    // The cases below fill this by aggregate initialisation, so any trailing field a case leaves
    // out keeps RunRequest's own default, and the parse must match that default too.
    RunRequest expected;
};

// An empty fixture that only fixes the parameter type, so TEST_P can read each AcceptedCase
// through GetParam.
class AcceptedRunArguments : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedRunArguments, GiveTheRunRequest)
{
    const AcceptedCase& test = GetParam();
    const auto parsed = ParseCommandLine(test.args, Language::English);
    // The streamed message is evaluated only when the assertion fails, so std::get<UsageError>
    // runs only when the variant really holds a UsageError, and the failure then shows the
    // parser's own wording.
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(parsed)) << std::get<UsageError>(parsed).message;
    const CommandLineOptions& options = std::get<CommandLineOptions>(parsed);
    // The request is compared field by field rather than as a whole RunRequest, so these four
    // fields are the only ones checked here.
    EXPECT_EQ(options.action, CommandLineOptions::Action::Run);
    EXPECT_EQ(options.run.programPath, test.expected.programPath);
    EXPECT_EQ(options.run.values, test.expected.values);
    EXPECT_EQ(options.run.maxLines, test.expected.maxLines);
    EXPECT_EQ(options.run.acceleration, test.expected.acceleration);
}

// The lambda names each instance after its case, so names must be unique and use only letters,
// digits or underscores. The cases show several things. Values may carry +, -, $ or 0x, and
// leading blanks. A dash-led word that reads as a number is a value, not an option. A word
// directly after --run is the program path even if it starts with a dash. --max-steps may stand
// before, between or after values, and the last one counts. The larger of the two step counts is
// kept as kLargestStepCount.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AcceptedRunArguments,
    ::testing::Values(
        AcceptedCase{"ProgramOnly", {"--run", "p.urm"}, {"p.urm", {}, std::nullopt}},
        AcceptedCase{"Values", {"--run", "p.urm", "3", "+4", "$1F", "0x10"}, {"p.urm", {"3", "+4", "$1F", "0x10"}}},
        AcceptedCase{
            "NegativeValuesAreNotOptions", {"--run", "p", "-3", "-0x10", "-$a"}, {"p", {"-3", "-0x10", "-$a"}}},
        AcceptedCase{"LeadingBlanksAsInTheEditor", {"--run", "p", "  7"}, {"p", {"  7"}}},
        AcceptedCase{"MaxStepsAfterValues", {"--run", "p", "1", "2", "--max-steps", "5"}, {"p", {"1", "2"}, 5}},
        AcceptedCase{"MaxStepsBetweenValues", {"--run", "p", "1", "--max-steps=0", "2"}, {"p", {"1", "2"}, 0}},
        AcceptedCase{"MaxStepsFirst",
                     {"--max-steps", "18446744073709551615", "--run", "p"},
                     {"p", {}, StepCount{18446744073709551615u}}},
        AcceptedCase{"MaxStepsBeyond64Bits",
                     {"--run", "p", "--max-steps", "170141183460469231731687303715884105727"},
                     {"p", {}, kLargestStepCount}},
        AcceptedCase{"DoubleDashEndsOptions", {"--run", "p", "--", "-3", "-1"}, {"p", {"-3", "-1"}}},
        AcceptedCase{"ProgramPathWithDash", {"--run", "-odd.urm", "1"}, {"-odd.urm", {"1"}}},
        AcceptedCase{"LastMaxStepsWins", {"--run", "p", "--max-steps", "4", "--max-steps", "9"}, {"p", {}, 9}},
        AcceptedCase{"NoAcceleration",
                     {"--no-acceleration", "--run", "p", "1"},
                     {"p", {"1"}, std::nullopt, LoopAcceleration::Off}}),
    [](const auto& test) { return test.param.name; });

// One rejected argument line. messagePart is a fragment the UsageError message must contain, so
// the rest of the wording can change without breaking the case.
struct RejectedCase {
    std::string name;
    Args args;
    std::string messagePart;
};

// An empty fixture that fixes the parameter type to RejectedCase.
class RejectedArguments : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedArguments, GiveAUsageErrorNamingTheProblem)
{
    const RejectedCase& test = GetParam();
    const auto parsed = ParseCommandLine(test.args, Language::English);
    // No message is streamed here, since a CommandLineOptions result has no error text to show.
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    // A find result of npos means the fragment is missing. The full message is printed on failure
    // so it can be compared by eye.
    EXPECT_NE(std::get<UsageError>(parsed).message.find(test.messagePart), std::string::npos)
        << std::get<UsageError>(parsed).message;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RejectedArguments,
    ::testing::Values(
        RejectedCase{"NoProgram", {"3"}, "--run"}, RejectedCase{"RunWithoutPath", {"--run"}, "--run needs an argument"},
        RejectedCase{"RunTwice", {"--run", "a", "--run", "b"}, "twice"},
        RejectedCase{"UnreadableValue", {"--run", "p", "abc"}, "'abc'"},
        RejectedCase{"EmptyValue", {"--run", "p", ""}, "''"},
        RejectedCase{"TrailingBlankValue", {"--run", "p", "7 "}, "'7 '"},
        RejectedCase{"DecimalValueTooLarge", {"--run", "p", "9223372036854775808"}, "'9223372036854775808'"},
        RejectedCase{"UnknownOption", {"--run", "p", "--fast"}, "unknown option '--fast'"},
        RejectedCase{"LoneDash", {"--run", "p", "-"}, "'-'"},
        RejectedCase{"InvalidValueAfterDoubleDash", {"--run", "p", "--", "--help"}, "'--help'"},
        RejectedCase{"MaxStepsMissing", {"--run", "p", "--max-steps"}, "--max-steps needs an argument"},
        RejectedCase{"MaxStepsNegative", {"--run", "p", "--max-steps", "-1"}, "'-1'"},
        RejectedCase{"MaxStepsNotANumber", {"--run", "p", "--max-steps=ten"}, "'ten'"},
        RejectedCase{"MaxStepsEmpty", {"--run", "p", "--max-steps="}, "''"},
        RejectedCase{"MaxStepsTooLarge",
                     {"--run", "p", "--max-steps", "170141183460469231731687303715884105728"},
                     "170141183460469231731687303715884105728"},
        RejectedCase{"GraphWithoutPath", {"--graph"}, "--graph needs an argument"},
        RejectedCase{"GraphAndRun", {"--graph", "a", "--run", "b"}, "twice"},
        RejectedCase{"GraphWithValues", {"--graph", "a", "3"}, "--graph takes only the program"},
        RejectedCase{"GraphWithMaxSteps", {"--max-steps", "3", "--graph", "a"}, "--graph takes only the program"},
        RejectedCase{
            "GraphWithoutAcceleration", {"--graph", "a", "--no-acceleration"}, "--graph takes only the program"},
        RejectedCase{"NoAccelerationAfterDoubleDash", {"--run", "p", "--", "--no-acceleration"}, "'--no-acceleration'"},
        RejectedCase{"NoAccelerationWithArgument", {"--run", "p", "--no-acceleration=1"}, "takes no argument"},
        RejectedCase{"CheckWithoutCases", {"--check"}, "--check needs an argument"},
        RejectedCase{"CheckWithoutPrograms", {"--check", "c"}, "--check needs at least one PROGRAM"},
        RejectedCase{"CheckAndRun", {"--check", "c", "a", "--run", "b"}, "twice"},
        RejectedCase{"CheckWithTrace", {"--check", "c", "a", "--trace", "t"}, "--trace does not go with --check"},
        RejectedCase{"CheckWithoutAcceleration",
                     {"--no-acceleration", "--check", "c", "a"},
                     "--no-acceleration does not go with --check"},
        RejectedCase{"JUnitWithRun", {"--run", "p", "--junit", "r.xml"}, "--junit goes with --check only"},
        RejectedCase{"JobsWithRun", {"--jobs", "2", "--run", "p"}, "--jobs goes with --check or --cost only"},
        RejectedCase{"GraphWithCsv", {"--graph", "p", "--csv", "t.csv"}, "--graph takes only the program"},
        RejectedCase{
            "JobsZero", {"--check", "c", "a", "--jobs", "0"}, "--jobs needs a whole number of 1 or more, not '0'"},
        RejectedCase{"JobsNegative", {"--check", "c", "a", "--jobs=-2"}, "not '-2'"},
        RejectedCase{"JobsBeyondUnsigned", {"--check", "c", "a", "--jobs", "4294967296"}, "not '4294967296'"},
        RejectedCase{"JUnitWithoutFile", {"--check", "c", "a", "--junit"}, "--junit needs an argument"},
        RejectedCase{"LinkWithoutPath", {"--link"}, "--link needs an argument"},
        RejectedCase{"LinkAndRun", {"--link", "a", "--run", "b"}, "twice"},
        RejectedCase{"LinkWithValues", {"--link", "a", "3"}, "--link takes only the program and -o OUT"},
        RejectedCase{
            "LinkWithMaxSteps", {"--link", "a", "--max-steps", "9"}, "--link takes only the program and -o OUT"},
        RejectedCase{"LinkWithTrace", {"--link", "a", "--trace", "t"}, "--link takes only the program and -o OUT"},
        RejectedCase{"OutputWithoutFile", {"--link", "a", "-o"}, "-o needs an argument"},
        RejectedCase{"OutputWithRun", {"--run", "p", "-o", "x.urm"}, "-o goes with --link only"},
        RejectedCase{"OutputWithCheck", {"--check", "c", "a", "-o", "x.urm"}, "-o does not go with --check"},
        RejectedCase{"OutputWithGraph", {"-o", "x.urm", "--graph", "a"}, "--graph takes only the program"},
        RejectedCase{"ProfileWithCheck", {"--check", "c", "a", "--profile", "p"}, "--profile does not go with --check"},
        RejectedCase{"ProfileWithoutFile", {"--run", "p", "--profile"}, "--profile needs an argument"},
        RejectedCase{"GraphProfileToStandardOutput",
                     {"--graph", "p", "--profile", "-"},
                     "--graph writes the graph to standard output: --profile needs a FILE"},
        RejectedCase{"GraphProfileWithTrace",
                     {"--graph", "p", "--profile", "f", "--trace", "t"},
                     "--trace does not go with --graph"},
        RejectedCase{"GraphProfileWithBadValue", {"--graph", "p", "x", "--profile", "f"}, "'x'"},
        RejectedCase{"VaryWithRun", {"--run", "p", "--vary", "R1=0..3"}, "--vary goes with --cost only"},
        RejectedCase{"PlotWithCheck", {"--check", "c", "a", "--plot", "p.svg"}, "--plot does not go with --check"},
        RejectedCase{"CostWithoutVary", {"--cost", "p", "3"}, "--cost needs one or two --vary"},
        RejectedCase{"CostWithThreeVary",
                     {"--cost", "p", "--vary", "R1=0..1", "--vary", "R2=0..1", "--vary", "R3=0..1"},
                     "--cost needs one or two --vary"},
        RejectedCase{"CostVaryingARegisterTwice",
                     {"--cost", "p", "--vary", "R1=0..1", "--vary", "R1=2..3"},
                     "--vary names R1 twice"},
        RejectedCase{
            "CostWithTrace", {"--cost", "p", "--vary", "R1=0..1", "--trace", "t"}, "--trace does not go with --cost"},
        RejectedCase{"CostWithBadValue", {"--cost", "p", "--vary", "R1=0..1", "x"}, "'x'"},
        RejectedCase{"VaryWithoutRange", {"--cost", "p", "--vary", "R1=5"}, "such as R1=0..1000, not 'R1=5'"},
        RejectedCase{"VaryWithoutRegister", {"--cost", "p", "--vary", "0..5"}, "not '0..5'"},
        RejectedCase{"VaryRegisterZero", {"--cost", "p", "--vary", "R0=0..5"}, "not 'R0=0..5'"},
        RejectedCase{"VaryRegisterAboveTop", {"--cost", "p", "--vary", "R257=0..5"}, "not 'R257=0..5'"},
        RejectedCase{"VaryBracketedRegister", {"--cost", "p", "--vary", "R(1)=0..5"}, "not 'R(1)=0..5'"},
        RejectedCase{"VaryValueSetRefuses",
                     {"--cost", "p", "--vary", "R1=0..9223372036854775609"},
                     "not 'R1=0..9223372036854775609'"},
        RejectedCase{"VaryBackwards", {"--cost", "p", "--vary", "R1=5..4"}, "--vary R1=5..4: the range's first value"},
        RejectedCase{"VaryTooManyRuns",
                     {"--cost", "p", "--vary", "R1=0..9999", "--vary", "R2=0..1000"},
                     "--vary asks for more than 10000000 runs"},
        RejectedCase{"CostAndRun", {"--cost", "p", "--run", "q"}, "twice"}),
    [](const auto& test) { return test.param.name; });

// One accepted --check line. expected gives the cases path, the programs in order, and then the
// step budget, the report paths and the job count.
struct AcceptedCheckCase {
    std::string name;
    Args args;
    CheckRequest expected;
};

class AcceptedCheckArguments : public ::testing::TestWithParam<AcceptedCheckCase> {};

TEST_P(AcceptedCheckArguments, GiveTheCheckRequest)
{
    const AcceptedCheckCase& test = GetParam();
    const auto parsed = ParseCommandLine(test.args, Language::English);
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(parsed)) << std::get<UsageError>(parsed).message;
    const CommandLineOptions& options = std::get<CommandLineOptions>(parsed);
    // The action must be Check, and the program paths must be gathered in order from every
    // position around the options.
    EXPECT_EQ(options.action, CommandLineOptions::Action::Check);
    EXPECT_EQ(options.check.casesPath, test.expected.casesPath);
    EXPECT_EQ(options.check.programPaths, test.expected.programPaths);
    EXPECT_EQ(options.check.maxLines, test.expected.maxLines);
    EXPECT_EQ(options.check.junitPath, test.expected.junitPath);
    EXPECT_EQ(options.check.csvPath, test.expected.csvPath);
    EXPECT_EQ(options.check.jobs, test.expected.jobs);
}

// ProgramsAroundOptions passes "c" both as the cases file and as a later program, so a repeated
// name is still kept as a program. Trailing fields a case omits must equal CheckRequest's
// defaults, and OptionsFirst spells out kDefaultCheckSteps only to reach the jobs field. Under
// --check, "-3" is taken as a program, and after -- even "--help" is.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AcceptedCheckArguments,
    ::testing::Values(
        AcceptedCheckCase{"OneProgramAndTheDefaultBudget", {"--check", "c", "a.urm"}, {"c", {"a.urm"}}},
        AcceptedCheckCase{"ProgramsAroundOptions",
                          {"--check", "c", "a", "--max-steps", "50", "b", "--junit=r.xml", "--csv", "t.csv", "c"},
                          {"c", {"a", "b", "c"}, 50, "r.xml", "t.csv"}},
        AcceptedCheckCase{
            "OptionsFirst", {"--jobs=3", "--check", "c", "a"}, {"c", {"a"}, kDefaultCheckSteps, {}, {}, 3}},
        AcceptedCheckCase{"ProgramsThatLookLikeOptions",
                          {"--check", "c", "-3", "--", "-odd.urm", "--help"},
                          {"c", {"-3", "-odd.urm", "--help"}}}),
    [](const auto& test) { return test.param.name; });

// One accepted --cost line. expected.varied holds each --vary as a {register, first, last} triple.
struct AcceptedCostCase {
    std::string name;
    Args args;
    CostRequest expected;
};

class AcceptedCostArguments : public ::testing::TestWithParam<AcceptedCostCase> {};

TEST_P(AcceptedCostArguments, GiveTheCostRequest)
{
    const AcceptedCostCase& test = GetParam();
    const auto parsed = ParseCommandLine(test.args, Language::English);
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(parsed)) << std::get<UsageError>(parsed).message;
    const CommandLineOptions& options = std::get<CommandLineOptions>(parsed);
    EXPECT_EQ(options.action, CommandLineOptions::Action::Cost);
    EXPECT_EQ(options.cost.programPath, test.expected.programPath);
    EXPECT_EQ(options.cost.values, test.expected.values);
    // varied must match in the order the --vary options appear on the line, including one given
    // before --cost.
    EXPECT_EQ(options.cost.varied, test.expected.varied);
    EXPECT_EQ(options.cost.maxLines, test.expected.maxLines);
    EXPECT_EQ(options.cost.jobs, test.expected.jobs);
    EXPECT_EQ(options.cost.plotPath, test.expected.plotPath);
}

// TwoRangesValuesAndOptions shows that --vary may come before --cost and that "$10" reads as 16.
// It also shows that values like "3" and "-4" may sit between options and are collected in order.
// RangesAtTheLimitsSetTakes writes its expected bounds as sums from the same base number, which
// makes the nine-value range easy to check.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AcceptedCostArguments,
    ::testing::Values(AcceptedCostCase{"OneRange", {"--cost", "p", "--vary", "R1=0..1000"}, {"p", {}, {{1, 0, 1000}}}},
                      AcceptedCostCase{"TwoRangesValuesAndOptions",
                                       {"--vary=R2=-5..$10", "--cost", "p", "3", "--vary", "R256=7..7", "-4",
                                        "--max-steps", "99", "--jobs", "1", "--plot", "c.svg"},
                                       {"p", {"3", "-4"}, {{2, -5, 16}, {256, 7, 7}}, 99, 1, "c.svg"}},
                      AcceptedCostCase{"RangesAtTheLimitsSetTakes",
                                       {"--cost", "p", "--vary", "R1=-9223372036854775608..-9223372036854775600"},
                                       {"p", {}, {{1, -9223372036854775807 + 199, -9223372036854775807 + 207}}}},
                      AcceptedCostCase{"TenMillionRuns",
                                       {"--cost", "p", "--vary", "R1=1..10000", "--vary", "R2=1..1000"},
                                       {"p", {}, {{1, 1, 10000}, {2, 1, 1000}}}}),
    [](const auto& test) { return test.param.name; });

// --profile with --run; with --graph it asks for the run whose counts are drawn.
TEST(CommandLineOptions, ProfileTakesAFileForRunAndGraph)
{
    // With --run, "-" is accepted as the profile path. --graph refuses it because the graph itself
    // already goes to standard output.
    const auto run = ParseCommandLine(Args{"--run", "p", "3", "--profile", "-"}, Language::English);
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(run)) << std::get<UsageError>(run).message;
    EXPECT_EQ(std::get<CommandLineOptions>(run).run.profilePath, "-");
    EXPECT_EQ(std::get<CommandLineOptions>(run).run.values, TextLines{"3"});

    // Without --profile, --graph refuses values, --max-steps and --no-acceleration. With
    // --profile, all of them reach the RunRequest that describes the profiled run.
    const auto graph = ParseCommandLine(
        Args{"--graph", "p", "3", "4", "--profile=c.tsv", "--max-steps", "50", "--no-acceleration"}, Language::English);
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(graph)) << std::get<UsageError>(graph).message;
    const CommandLineOptions& options = std::get<CommandLineOptions>(graph);
    EXPECT_EQ(options.action, CommandLineOptions::Action::Graph);
    // --graph fills the run request rather than a request of its own, so its program path is read
    // from options.run.
    EXPECT_EQ(options.run.programPath, "p");
    EXPECT_EQ(options.run.profilePath, "c.tsv");
    EXPECT_EQ(options.run.values, (TextLines{"3", "4"}));
    EXPECT_EQ(options.run.maxLines, 50);
    EXPECT_EQ(options.run.acceleration, LoopAcceleration::Off);
}

TEST(CommandLineOptions, GraphNamesTheProgram)
{
    // A path that starts with a dash is taken as the program when it comes directly after --graph.
    const auto parsed = ParseCommandLine(Args{"--graph", "-odd.urm"}, Language::English);
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(parsed)) << std::get<UsageError>(parsed).message;
    EXPECT_EQ(std::get<CommandLineOptions>(parsed).action, CommandLineOptions::Action::Graph);
    EXPECT_EQ(std::get<CommandLineOptions>(parsed).run.programPath, "-odd.urm");
}

TEST(CommandLineOptions, LinkNamesTheProgramAndWhereToWriteIt)
{
    // Each pair is an argument line and the LinkRequest it must give, and a one-field request
    // leaves outputPath at its default. The cases cover -o before --link, the = form of both
    // options, and a later -o replacing an earlier one.
    const std::pair<Args, LinkRequest> cases[] = {
        {{"--link", "p.urm"}, {"p.urm"}},
        {{"--link", "p.urm", "-o", "out.urm"}, {"p.urm", "out.urm"}},
        {{"-o=out.urm", "--link=-odd.urm"}, {"-odd.urm", "out.urm"}},
        {{"--link", "p", "-o", "a", "-o", "b"}, {"p", "b"}},
    };
    for (const auto& [args, expected] : cases) {
        const auto parsed = ParseCommandLine(args, Language::English);
        // A failing ASSERT returns from the whole test, so the cases after the first failure in
        // this loop go unchecked.
        ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(parsed)) << std::get<UsageError>(parsed).message;
        const CommandLineOptions& options = std::get<CommandLineOptions>(parsed);
        EXPECT_EQ(options.action, CommandLineOptions::Action::Link);
        EXPECT_EQ(options.link.programPath, expected.programPath);
        EXPECT_EQ(options.link.outputPath, expected.outputPath);
    }
}

TEST(CommandLineOptions, HelpAndVersionWinWhereverTheyStand)
{
    // --help or -h after other arguments still gives Help, even after a program and its values.
    // With --version placed before --help, Version is chosen.
    const std::vector<std::pair<Args, CommandLineOptions::Action>> cases{
        {{"--help"}, CommandLineOptions::Action::Help},
        {{"-h"}, CommandLineOptions::Action::Help},
        {{"--run", "p", "3", "--help"}, CommandLineOptions::Action::Help},
        {{"--version"}, CommandLineOptions::Action::Version},
        {{"--run", "p", "--version", "--help"}, CommandLineOptions::Action::Version},
        {{"--graph", "p", "--help"}, CommandLineOptions::Action::Help},
    };
    for (const auto& [args, action] : cases) {
        // Labels any failure with the case's last argument, so the report shows which line was
        // being parsed.
        SCOPED_TRACE(args.back());
        const auto parsed = ParseCommandLine(args, Language::English);
        // Only the variant alternative and the action are checked here, and the request fields are
        // left unexamined.
        ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(parsed));
        EXPECT_EQ(std::get<CommandLineOptions>(parsed).action, action);
    }
}

} // namespace
} // namespace tessivar::test
