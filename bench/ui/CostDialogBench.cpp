// The cost dialog's first plot: multiplication over R1 = 0..1000, R2 fixed at
// 5, from pressing 計算 until the chart has been drawn with the table's
// lines, on the window's own event loop; goal under 1 s.
#include "CostDialog.h"
#include "MainWindow.h"
#include "WindowBench.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <benchmark/benchmark.h>

namespace {

using namespace tessivar;

constexpr double kGoalMs = 1000;

void BM_CostDialogFirstPlot(benchmark::State& state)
{
    ui::MainWindow form;
    ui::bench::ShowWithoutExplanation(form);
    form.OpenProgramFile(QCoreApplication::applicationDirPath() + QStringLiteral("/examples/03-multiplication.urm"));
    form.registerEditor->setPlainText(QStringLiteral("0\n5"));
    form.setButton->click();
    for (auto _ : state) {
        state.PauseTiming();
        form.costAction->trigger();
        auto* dialog = form.findChild<ui::CostDialog*>();
        dialog->firstRegister->setValue(1);
        dialog->firstFrom->setValue(0);
        dialog->firstTo->setValue(1000);
        dialog->secondVaried->setChecked(false);
        ui::bench::RunEventLoopFor(50);
        QEventLoop loop;
        QObject::connect(dialog, &ui::CostDialog::Computed, &loop, &QEventLoop::quit);
        state.ResumeTiming();

        dialog->computeButton->click();
        loop.exec();
        dialog->chartView->repaint();

        state.PauseTiming();
        if (dialog->chartView->chart()->series().isEmpty())
            state.SkipWithError("the chart is empty");
        delete dialog;
        state.ResumeTiming();
    }
    state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_CostDialogFirstPlot)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
