// What counting each line's runs and jumps costs a run: the same run with
// and without counts, line by line (goal: at most 10% slower) and with loops
// summarised (still milliseconds).

#include "CompiledProgram.h"
#include "LineCounts.h"
#include "Machine.h"
#include "TeachingPrograms.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tessivar {
namespace {

using namespace teaching;

// Short aliases keep the BENCHMARK_CAPTURE lines below readable.
constexpr auto On = LoopAcceleration::On;
constexpr auto Off = LoopAcceleration::Off;

// Chooses whether BM_Run hands the run a LineCounts; with No, it passes a null pointer instead.
enum class Counted { No, Yes };

// Each iteration starts from a fresh Machine and a copy of the register lines, so every run begins
// from the same input.
void BM_Run(benchmark::State& state, const TextLines& program, const TextLines& registers,
            LoopAcceleration acceleration, Counted counted)
{
    double steps = 0;
    for (auto _ : state) {
        Machine machine;
        TextLines panel = registers;
        machine.Set(panel, program);
        // Counts are built with one slot per program line even when unused, so counted and
        // uncounted runs pay the same setup cost.
        LineCounts counts(machine.program.size());
        const RunOutcome run = CompiledProgram(machine.program, acceleration)
                                   .Run(machine, {.counts = counted == Counted::Yes ? &counts : nullptr});
        // A counted run must end with per-line runs summing to executedLines. In the accelerated
        // variants, this means summarised lines are counted too.
        if (run.stop != RunOutcome::Stop::Ended
            || (counted == Counted::Yes && counts.TotalRuns() != run.executedLines)) {
            state.SkipWithError("the run did not end, or its counts do not add up to its lines");
            return;
        }
        benchmark::DoNotOptimize(counts);
        // Steps are summed in a double because summarised runs pass 2^63 steps.
        steps += static_cast<double>(machine.stepCount);
    }
    // kIsRate divides the summed steps by the benchmark's elapsed time.
    state.counters["steps_per_second"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
}

// Line by line: nested loops, a flag that alternates, and three loops deep.
BENCHMARK_CAPTURE(BM_Run, multiplication_1000x20000_line_by_line, kClassMultiplication, TextLines{"1000", "20000"}, Off,
                  Counted::No)
    ->Unit(benchmark::kMillisecond);
// This is the counted twin of the run above; comparing the two gives the cost of counting.
BENCHMARK_CAPTURE(BM_Run, multiplication_1000x20000_line_by_line_counted, kClassMultiplication,
                  TextLines{"1000", "20000"}, Off, Counted::Yes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, parity_20000000_line_by_line, kParity, TextLines{"20000000"}, Off, Counted::No)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, parity_20000000_line_by_line_counted, kParity, TextLines{"20000000"}, Off, Counted::Yes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, factorial_10_line_by_line, kFactorial, TextLines{"10"}, Off, Counted::No)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, factorial_10_line_by_line_counted, kFactorial, TextLines{"10"}, Off, Counted::Yes)
    ->Unit(benchmark::kMillisecond);

// Summarised: past 2^63 steps.
BENCHMARK_CAPTURE(BM_Run, multiplication_1000x100000000_accelerated, kClassMultiplication,
                  TextLines{"1000", "100000000"}, On, Counted::No)
    ->Unit(benchmark::kMillisecond);
// Counting alongside summaries: the counts must still match lines the runner never ran one by one.
BENCHMARK_CAPTURE(BM_Run, multiplication_1000x100000000_accelerated_counted, kClassMultiplication,
                  TextLines{"1000", "100000000"}, On, Counted::Yes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, factorial_20_accelerated, kFactorial, TextLines{"20"}, On, Counted::No)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, factorial_20_accelerated_counted, kFactorial, TextLines{"20"}, On, Counted::Yes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, power_2_to_61_accelerated, kPower, TextLines{"61", "2"}, On, Counted::No)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, power_2_to_61_accelerated_counted, kPower, TextLines{"61", "2"}, On, Counted::Yes)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessivar
