// Each example program against its table, tests/examples/<name>.cases, worked
// out by hand: one row a line, "inputs -> results", the inputs being the
// register editor's lines R(1), R(2), ... and the results either "R(k)=v"
// for each register that matters or "forever" for a run that never ends.
// An example made of others by directives runs linked.
#include "CompiledProgram.h"
#include "LineClassification.h"
#include "Linker.h"
#include "Machine.h"
#include "ProgramFile.h"
#include "RunnerComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// Far more lines than any row's run takes; "forever" runs reach it.
constexpr std::uint64_t kLineBudget = 100'000'000;

struct ExpectedRegister {
    int number = 0;
    std::int64_t value = 0;
};

struct Row {
    std::string text;
    TextLines registers;
    bool forever = false;
    std::vector<ExpectedRegister> results;
};

std::vector<std::string> ExampleNames()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(TESSIVAR_EXAMPLES_DIR))
        if (entry.path().extension() == ".urm")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

ExpectedRegister ReadResult(const std::string& word)
{
    ExpectedRegister expected;
    char r = 0, open = 0, close = 0, equals = 0;
    std::istringstream in(word);
    in >> r >> open >> expected.number >> close >> equals >> expected.value;
    EXPECT_TRUE(in && r == 'R' && open == '(' && close == ')' && equals == '=') << "unreadable result " << word;
    return expected;
}

Row ReadRow(const std::string& line)
{
    Row row;
    row.text = line;
    const std::size_t arrow = line.find("->");
    EXPECT_NE(arrow, std::string::npos) << line;
    std::istringstream inputs(line.substr(0, arrow));
    for (std::string value; inputs >> value;)
        row.registers.push_back(value);
    std::istringstream results(line.substr(arrow + 2));
    for (std::string word; results >> word;) {
        if (word == "forever")
            row.forever = true;
        else
            row.results.push_back(ReadResult(word));
    }
    return row;
}

std::vector<Row> ReadTable(const std::string& name)
{
    std::ifstream file(fs::path(TESSIVAR_EXAMPLE_TABLES_DIR) / (name + ".cases"));
    EXPECT_TRUE(file) << "no table for " << name;
    std::vector<Row> rows;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line.front() != '#')
            rows.push_back(ReadRow(line));
    return rows;
}

std::string ExamplePath(const std::string& name)
{
    return (fs::path(TESSIVAR_EXAMPLES_DIR) / (name + ".urm")).string();
}

TextLines ReadExample(const std::string& name)
{
    const ProgramFileReading reading = ReadProgramFile(ExamplePath(name));
    EXPECT_FALSE(reading.error) << Text(reading.error->message);
    return reading.lines;
}

// The example as it runs: linked, the names of other examples found among them.
TextLines RunnableExample(const std::string& name)
{
    TextLines lines = ReadExample(name);
    if (!HoldsDirectives(lines)) {
        return lines;
    }
    auto linked = LinkProgram({ExamplePath(name), lines}, {.exampleFolders = {TESSIVAR_EXAMPLES_DIR}});
    EXPECT_TRUE(std::holds_alternative<LinkedProgram>(linked)) << name << " does not link";
    if (!std::holds_alternative<LinkedProgram>(linked)) {
        return {};
    }
    return EditorLinesFromProgramList(std::get<LinkedProgram>(linked).lines);
}

class ExampleTest : public testing::TestWithParam<std::string> {};

TEST_P(ExampleTest, GivesTheResultsOfItsTable)
{
    const TextLines program = RunnableExample(GetParam());
    const std::vector<Row> table = ReadTable(GetParam());
    ASSERT_FALSE(table.empty());
    for (const Row& row : table) {
        for (const LoopAcceleration acceleration : {LoopAcceleration::On, LoopAcceleration::Off}) {
            SCOPED_TRACE(row.text + (acceleration == LoopAcceleration::On ? " (accelerated)" : " (line by line)"));
            Machine machine;
            TextLines registers = row.registers;
            ASSERT_FALSE(machine.Set(registers, program).error);
            const RunOutcome run
                = CompiledProgram(machine.program, acceleration).Run(machine, RunLimits{.maxLines = kLineBudget});
            EXPECT_EQ(run.stop, row.forever ? RunOutcome::Stop::LineBudget : RunOutcome::Stop::Ended);
            for (const ExpectedRegister& expected : row.results)
                EXPECT_EQ(machine.registers[static_cast<std::size_t>(expected.number - 1)], expected.value)
                    << "R(" << expected.number << ")";
        }
    }
}

// Rows whose runs are longer take seconds line by line: the shorter ones
// already take every path of the program.
constexpr StepCount kLongestComparedRun = 100'000;

// Each line's runs and jumps with loops summarised are those of the machine's
// steps, for the whole run and for budgets that stop it early: in its first
// lines, mid-way and one line short.
TEST_P(ExampleTest, CountsEachLineAsItsStepsDo)
{
    const TextLines program = ReadExample(GetParam());
    bool compared = false;
    for (const Row& row : ReadTable(GetParam())) {
        SCOPED_TRACE(row.text);
        const test::RunInput input{program, row.registers};
        const test::RunSnapshot stepped = test::RunStepByStep(input, kLongestComparedRun);
        if (stepped.stop == RunOutcome::Stop::LineBudget && !row.forever) {
            continue;
        }
        const StepCount whole = stepped.executedLines;
        for (const StepCount budget : {StepCount{1}, StepCount{7}, whole / 3, whole / 2 + 1, whole - 1, whole}) {
            test::ExpectSameRun(input, budget);
        }
        if (!row.forever) {
            test::ExpectSameRun(input, std::nullopt);
        }
        compared = true;
    }
    EXPECT_TRUE(compared) << "every row runs longer than " << DecimalText(kLongestComparedRun) << " lines";
}

// A header of comment lines names its input and result registers and an
// example input; below it every line is an instruction the machine reads as
// written, and every jump lands in the program or right after its last line.
TEST_P(ExampleTest, StartsWithItsHeaderAndHoldsOnlyWellWrittenInstructions)
{
    const TextLines program = ReadExample(GetParam());
    ASSERT_GE(program.size(), 5u);
    const char* const header[] = {"/ ", "/ 入力: ", "/ 結果: ", "/ 入力例: "};
    for (std::size_t i = 0; i < std::size(header); ++i)
        EXPECT_TRUE(program[i].starts_with(header[i])) << program[i];
    const auto lineCount = static_cast<std::int32_t>(program.size());
    for (std::size_t i = std::size(header); i < program.size(); ++i) {
        const LineClassification line = ClassifyLine(program[i], static_cast<std::int64_t>(i), lineCount);
        EXPECT_NE(line.kind, InstructionKind::NoOp) << program[i];
        EXPECT_TRUE(line.faults.empty()) << program[i];
        if (line.destination && line.destination->kind != JumpDestination::Kind::Line) {
            EXPECT_EQ(line.destination->kind, JumpDestination::Kind::PastEnd) << program[i];
            EXPECT_EQ(line.destination->line, lineCount + 1) << program[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest, testing::ValuesIn(ExampleNames()),
                         [](const testing::TestParamInfo<std::string>& example) {
                             std::string name = example.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The classic programs and the editor's sample, then ten that make programs of
// programs: eight by directives, and two plain parts (the constant 1 and the
// identity).
TEST(ExampleLibraryTest, HoldsTheClassicProgramsTheEditorsSampleAndProgramsMadeOfThem)
{
    const std::vector<std::string> names = ExampleNames();
    EXPECT_EQ(names.size(), 22u);
    const auto composed
        = std::ranges::count_if(names, [](const std::string& name) { return HoldsDirectives(ReadExample(name)); });
    EXPECT_EQ(composed, 8);
}

} // namespace
} // namespace tessivar
