// Linking, and running what it makes: a program of 1,000 calls each ten deep
// linked, and run; the linked factorial by primitive recursion run with loop
// summaries and line by line, the counters telling how many of its lines the
// summaries covered.

#include "CompiledProgram.h"
#include "Linker.h"
#include "Machine.h"
#include "MemoryProgramFiles.h"
#include "ProgramFile.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

namespace tessivar {
namespace {

// level1 calls level2 ... level10, which adds R(2) to R(1); each level first
// copies its input and counts, so that every level has lines of its own.
MemoryProgramFiles NestedPrograms(int depth)
{
    MemoryProgramFiles files;
    for (int level = 1; level < depth; ++level) {
        files.Add("lib/level" + std::to_string(level) + ".urm",
                  {"/ 入力例: 3, 4", "T(1,3)", "S(4)", "/@call level" + std::to_string(level + 1) + " 3 2 -> 1"});
    }
    files.Add("lib/level" + std::to_string(depth) + ".urm",
              {"/ 入力例: 3, 4", "Z(3)", "J(2,3,.4)", "S(1)", "S(3)", "J(1,1,.-3)"});
    return files;
}

void BM_LinkThousandCallsTenDeep(benchmark::State& state)
{
    const MemoryProgramFiles files = NestedPrograms(10);
    const TextLines program(1000, "/@call level1 1 2 -> 3");
    std::size_t lines = 0;
    for (auto _ : state) {
        auto linked = LinkProgram({"lib/top.urm", program}, {.files = &files});
        if (!std::holds_alternative<LinkedProgram>(linked)) {
            state.SkipWithError("the program did not link");
            return;
        }
        lines = std::get<LinkedProgram>(linked).lines.size();
        benchmark::DoNotOptimize(linked);
    }
    state.counters["linked_lines"] = static_cast<double>(lines);
    state.counters["lines_per_second"] = benchmark::Counter(
        static_cast<double>(lines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinkThousandCallsTenDeep)->Unit(benchmark::kMillisecond);

// The linked program of 1,000 calls run: each call's addition is a loop of
// its own, of three passes.
void BM_RunThousandCallsTenDeep(benchmark::State& state, LoopAcceleration acceleration)
{
    const MemoryProgramFiles files = NestedPrograms(10);
    auto linked = LinkProgram({"lib/top.urm", TextLines(1000, "/@call level1 1 2 -> 3")}, {.files = &files});
    if (!std::holds_alternative<LinkedProgram>(linked)) {
        state.SkipWithError("the program did not link");
        return;
    }
    const TextLines program = EditorLinesFromProgramList(std::get<LinkedProgram>(linked).lines);
    RunOutcome run;
    for (auto _ : state) {
        TextLines panel{"3", "3"};
        Machine machine;
        machine.Set(panel, program);
        run = CompiledProgram(machine.program, acceleration).Run(machine);
        if (run.stop != RunOutcome::Stop::Ended) {
            state.SkipWithError("the run did not end");
            return;
        }
        benchmark::DoNotOptimize(machine.registers);
    }
    state.counters["lines"] = static_cast<double>(run.executedLines);
    state.counters["summarised_share"]
        = static_cast<double>(run.summarisedLines) / static_cast<double>(run.executedLines);
}
BENCHMARK_CAPTURE(BM_RunThousandCallsTenDeep, summarised, LoopAcceleration::On)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunThousandCallsTenDeep, line_by_line, LoopAcceleration::Off)->Unit(benchmark::kMillisecond);

// The linked example 16-factorial-by-recursion, the multiplication it calls
// found among the examples.
TextLines LinkedFactorial()
{
    const std::string path = std::string(TESSIVAR_EXAMPLES_DIR) + "/16-factorial-by-recursion.urm";
    const ProgramFileReading reading = ReadProgramFile(path);
    auto linked = LinkProgram({path, reading.lines}, {.exampleFolders = {TESSIVAR_EXAMPLES_DIR}});
    if (reading.error || !std::holds_alternative<LinkedProgram>(linked)) {
        return {};
    }
    return EditorLinesFromProgramList(std::get<LinkedProgram>(linked).lines);
}

// n! for n = state.range(0); the summarised share is the part of the lines
// run that loop summaries applied at once.
void BM_LinkedFactorial(benchmark::State& state, LoopAcceleration acceleration)
{
    const TextLines program = LinkedFactorial();
    const std::string n = std::to_string(state.range(0));
    RunOutcome run;
    Machine machine;
    for (auto _ : state) {
        TextLines panel{n};
        machine = Machine();
        machine.Set(panel, program);
        run = CompiledProgram(machine.program, acceleration).Run(machine);
        if (program.empty() || run.stop != RunOutcome::Stop::Ended) {
            state.SkipWithError("the linked factorial did not end");
            return;
        }
        benchmark::DoNotOptimize(machine.registers);
    }
    state.counters["factorial"] = static_cast<double>(machine.registers[0]);
    state.counters["lines"] = static_cast<double>(run.executedLines);
    state.counters["summarised_share"]
        = static_cast<double>(run.summarisedLines) / static_cast<double>(run.executedLines);
}
BENCHMARK_CAPTURE(BM_LinkedFactorial, summarised, LoopAcceleration::On)
    ->Arg(5)
    ->Arg(10)
    ->Arg(15)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond);
// Line by line, 20! would take some 10^19 lines: up to 10! here.
BENCHMARK_CAPTURE(BM_LinkedFactorial, line_by_line, LoopAcceleration::Off)
    ->Arg(5)
    ->Arg(8)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessivar
