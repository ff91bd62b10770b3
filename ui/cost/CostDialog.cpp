/*
 * A dialog that runs the machine as it was at Set many times, with one or two registers varied
 * over ranges, and shows the steps as a table, formula and chart. Compute checks the inputs and
 * starts the CostJob, and a timer polls the runs done every 50 ms for the progress bar. The job's
 * Finished signal reaches OnFinished, which shows the result or clears everything on cancel.
 * ShowComputing keeps the buttons in step, and results can be saved as CSV or a picture.
 */
#include "CostDialog.h"

#include "AtomicFileWrite.h"
#include "CostChart.h"
#include "CostCsv.h"
#include "CostPlot.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"

#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLegend>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <sstream>

namespace tessivar::ui {

namespace {

// How often the progress bar follows the runs done.
constexpr int kProgressInterval = 50; // ms

VariedRegister VariedFrom(const QSpinBox& registerBox, const QSpinBox& from, const QSpinBox& to)
{
    return {.registerNumber = registerBox.value(), .first = from.value(), .last = to.value()};
}

std::size_t RunCount(const std::vector<VariedRegister>& varied)
{
    // The product of the value counts: two inputs of 11 values each give 121 runs, and an empty
    // list gives 1.
    std::size_t runs = 1;
    for (const VariedRegister& input : varied)
        runs *= input.ValueCount();
    return runs;
}

} // namespace

CostDialog::CostDialog(const Machine& machineAtSet, QWidget* parent) : QDialog(parent), machine_(machineAtSet)
{
    CreateControls();
    progressTimer_.setInterval(kProgressInterval);
    // The bar does not follow each run; it reads RunsDone on every tick while the timer runs.
    connect(&progressTimer_, &QTimer::timeout, this, [this] { progress->setValue(static_cast<int>(job_.RunsDone())); });
    connect(&job_, &CostJob::Finished, this, &CostDialog::OnFinished);
    connect(computeButton, &QPushButton::clicked, this, &CostDialog::Compute);
    // Cancel goes straight to the job; the dialog learns of it only through Finished.
    connect(cancelButton, &QPushButton::clicked, &job_, &CostJob::Cancel);
    connect(saveCsvButton, &QPushButton::clicked, this, &CostDialog::SaveCsv);
    connect(savePictureButton, &QPushButton::clicked, this, &CostDialog::SavePicture);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    ShowTexts();
    // Starts idle: compute enabled, cancel disabled, and saving enabled only if the model already
    // holds a table.
    ShowComputing(false);
}

CostDialog::~CostDialog() = default;

void CostDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The base class handles the event first; a language change then rewrites every text.
    if (event->type() == QEvent::LanguageChange)
        ShowTexts();
}

std::vector<VariedRegister> CostDialog::VariedRegisters() const
{
    std::vector<VariedRegister> varied{VariedFrom(*firstRegister, *firstFrom, *firstTo)};
    if (secondVaried->isChecked())
        varied.push_back(VariedFrom(*secondRegister, *secondFrom, *secondTo));
    return varied;
}

void CostDialog::Compute()
{
    // A second click while a job runs is ignored.
    if (job_.Running())
        return;
    std::vector<VariedRegister> varied = VariedRegisters();
    // One register cannot be both inputs; the error box is shown and nothing starts.
    if (varied.size() == 2 && varied[0].registerNumber == varied[1].registerNumber) {
        ShowErrorBox(this, tr("2 つの入力に同じレジスタは選べません"));
        return;
    }
    const std::size_t runs = RunCount(varied);
    // Checked before starting, which also keeps the int cast for the progress range within the
    // limit.
    if (runs > kMostCostRuns) {
        ShowErrorBox(this, tr("実行回数が %1 を超えます").arg(kMostCostRuns));
        return;
    }
    progress->setRange(0, static_cast<int>(runs));
    progress->setValue(0);
    statusLabel->clear();
    job_.Start(machine_, std::move(varied), static_cast<StepCount>(maxSteps->value()));
    ShowComputing(true);
}

void CostDialog::OnFinished()
{
    // An empty result means the job was cancelled.
    std::optional<CostResult> result = job_.TakeResult();
    if (!result) {
        model_.Show(std::nullopt);
        steps_ = {};
        formulaLabel->clear();
        // An empty chart replaces the old plot, so nothing stale stays in view.
        ShowChart(std::make_unique<QChart>());
        statusLabel->setText(tr("キャンセルしました"));
        progress->setValue(0);
    } else {
        steps_ = std::move(result->steps);
        formulaLabel->setText(QString::fromStdString(steps_.text));
        // The chart is made from the table before the table is moved into the model below; the
        // reverse order would read a moved-from table.
        ShowChart(MakeCostChart(result->table, steps_.PlotTitle()));
        model_.Show(std::move(result->table));
        tableView->resizeColumnsToContents();
        progress->setValue(progress->maximum());
    }
    ShowComputing(false);
    // Emitted on both outcomes, after the buttons are back in their idle state.
    emit Computed();
}

// The view lets go of the chart it showed: it goes here. The legend of a
// line per value of the second input stands beside the plot, where each
// value's name has room.
void CostDialog::ShowChart(std::unique_ptr<QChart> chart)
{
    chart->legend()->setAlignment(Qt::AlignRight);
    QChart* shown = chartView->chart();
    // The view takes the new chart before the old one is deleted, so it never points at a deleted
    // chart.
    chartView->setChart(chart.release());
    delete shown;
}

// Only a table shown can be saved.
void CostDialog::ShowComputing(bool computing)
{
    computeButton->setEnabled(!computing);
    cancelButton->setEnabled(computing);
    // Saving needs an idle dialog and a table in the model; after a cancel the model holds none.
    const bool saveable = !computing && model_.Table().has_value();
    saveCsvButton->setEnabled(saveable);
    savePictureButton->setEnabled(saveable);
    if (computing)
        progressTimer_.start();
    else
        progressTimer_.stop();
}

void CostDialog::SaveCsv()
{
    const std::optional<QString> path = FileToWrite({tr("CSV ファイル (*.csv)")});
    if (!path)
        return;
    std::ostringstream csv;
    // FileToWrite returns no path without a table, so the dereference has a table behind it.
    WriteCostCsv(csv, *model_.Table());
    // Written atomically; a failure shows the path and the system's error message.
    if (const std::error_code error = WriteFileAtomically(path->toStdString(), csv.str()))
        ShowErrorBox(this, tr("%1 に保存できません: %2").arg(*path, QString::fromStdString(error.message())));
}

void CostDialog::SavePicture()
{
    const std::optional<QString> path = FileToWrite({tr("PNG 画像 (*.png)"), tr("SVG 画像 (*.svg)")});
    if (!path)
        return;
    // DrawCostPlot returns a failure text, or nothing on success.
    if (const std::optional<std::string> failure
        = DrawCostPlot(*model_.Table(), steps_.PlotTitle(), path->toStdString()))
        ShowErrorBox(this, tr("%1 に保存できません: %2").arg(*path, QString::fromStdString(*failure)));
}

// The file a save writes: the name chosen with the chosen type's extension,
// and a file of that name replaced only when the user lets it go.
std::optional<QString> CostDialog::FileToWrite(const QStringList& nameFilters)
{
    const std::optional<ChosenSaveFile> chosen = chooser_(*this, nameFilters);
    // A cancelled choice, or no table to save, ends the save with no path.
    if (!chosen || !model_.Table())
        return std::nullopt;
    QString path = PathWithExtension(*chosen);
    // An existing file is kept unless the user agrees to replace it.
    if (QFileInfo::exists(path) && !MayReplaceFile(*this, path))
        return std::nullopt;
    return path;
}

} // namespace tessivar::ui
