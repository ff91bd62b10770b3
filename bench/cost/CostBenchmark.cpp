// --cost of multiplication over 0..1000 × 0..1000, a million runs (goal:
// under 10 s on two cores): the table on both cores, the formula found in
// it, and the CSV written from it.

#include "CostCsv.h"
#include "CostTable.h"
#include "StepFormula.h"
#include "TeachingPrograms.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace tessivar {
namespace {

// R(3) := R(1) × R(2), the class's version.
Machine SetMultiplication()
{
    Machine machine;
    TextLines registers;
    machine.Set(registers, teaching::kClassMultiplication);
    return machine;
}

CostTable MillionRuns(unsigned jobs)
{
    const Machine machine = SetMultiplication();
    return *RunCostTable(
        {.machine = &machine, .varied = {{1, 0, 1000}, {2, 0, 1000}}, .maxLines = 100'000'000, .jobs = jobs});
}

void BM_Table(benchmark::State& state)
{
    for (auto _ : state) {
        const CostTable table = MillionRuns(static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(table.Runs().data());
    }
    state.SetItemsProcessed(state.iterations() * 1001 * 1001);
}

void BM_Formula(benchmark::State& state)
{
    const CostTable table = MillionRuns(2);
    for (auto _ : state) {
        const std::optional<StepFormula> formula = FindStepFormula(table);
        if (!formula) {
            state.SkipWithError("no formula");
            return;
        }
        benchmark::DoNotOptimize(formula->terms.data());
    }
}

void BM_Csv(benchmark::State& state)
{
    const CostTable table = MillionRuns(2);
    for (auto _ : state) {
        std::ostringstream csv;
        WriteCostCsv(csv, table);
        benchmark::DoNotOptimize(csv.str().data());
    }
}

BENCHMARK(BM_Table)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Formula)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessivar
