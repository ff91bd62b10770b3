// The cost dialog's controls: the inputs to vary above, the table and the
// plot side by side, the formula between; and their words in the language
// in use, Japanese being the source of every translation.
#include "CostDialog.h"

#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>
#include <tuple>
#include <utility>

namespace tessivar::ui {

namespace {

// The inputs start where a multiplication table is small enough to read.
constexpr int kFirstValue = 0;
// Each register's first and last boxes start at these two values.
constexpr int kLastValue = 30;
// Room for the table's five columns beside the plot.
constexpr int kTableWidth = 330;
// Only the splitter's starting widths; because of its stretch factor, later room goes to the
// chart.
constexpr int kChartWidth = 690;

// Limited to register numbers 1 to kRegisterCount and shown with an "R" before the number;
// setValue clamps a start outside that range.
QSpinBox* RegisterBox(int registerNumber, QWidget& parent)
{
    auto* box = new QSpinBox(&parent);
    box->setRange(1, kRegisterCount);
    box->setPrefix(QStringLiteral("R"));
    box->setValue(registerNumber);
    return box;
}

// The last value never below the first.
std::pair<QSpinBox*, QSpinBox*> RangeBoxes(QWidget& parent)
{
    auto* from = new QSpinBox(&parent);
    auto* to = new QSpinBox(&parent);
    from->setRange(0, std::numeric_limits<int>::max());
    to->setRange(0, std::numeric_limits<int>::max());
    from->setValue(kFirstValue);
    to->setValue(kLastValue);
    // Raising the first value raises the last one's minimum, and QSpinBox clamps the value up to
    // it, so first 40 with last 30 makes the last 40; lowering the first lets the last go down
    // again.
    QObject::connect(from, &QSpinBox::valueChanged, to, &QSpinBox::setMinimum);
    return {from, to};
}

} // namespace

void CostDialog::CreateControls()
{
    setSizeGripEnabled(true);
    computeButton = new QPushButton(this);
    // Enter in any box starts a computation.
    computeButton->setDefault(true);
    cancelButton = new QPushButton(this);
    progress = new QProgressBar(this);
    statusLabel = new QLabel(this);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(computeButton);
    runRow->addWidget(cancelButton);
    runRow->addWidget(progress, 1);
    runRow->addWidget(statusLabel);

    formulaLabel = new QLabel(this);
    formulaLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    formulaLabel->setWordWrap(true);

    auto* splitter = new QSplitter(this);
    tableView = new QTableView(splitter);
    tableView->setModel(&model_);
    tableView->verticalHeader()->hide();
    // Every row has the same fixed height, font height plus 6 pixels, and the user cannot drag it.
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView->verticalHeader()->setDefaultSectionSize(tableView->fontMetrics().height() + 6);
    tableView->horizontalHeader()->setStretchLastSection(true);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    chartView = new QChartView(splitter);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumSize(480, 360);
    splitter->addWidget(tableView);
    splitter->addWidget(chartView);
    // On a resize the chart takes the extra width and the table keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kTableWidth, kChartWidth});

    saveCsvButton = new QPushButton(this);
    savePictureButton = new QPushButton(this);
    closeButton = new QPushButton(this);
    // Otherwise Close would become the Enter button while it has focus, taking Enter away from
    // Compute.
    closeButton->setAutoDefault(false);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(saveCsvButton);
    saveRow->addWidget(savePictureButton);
    saveRow->addStretch(1);
    saveRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateInputs());
    layout->addLayout(runRow);
    layout->addWidget(formulaLabel);
    // The splitter alone takes extra height; the other rows keep their natural size.
    layout->addWidget(splitter, 1);
    layout->addLayout(saveRow);
    resize(1040, 680);
}

QLayout* CostDialog::CreateInputs()
{
    firstRegister = RegisterBox(1, *this);
    std::tie(firstFrom, firstTo) = RangeBoxes(*this);
    secondVaried = new QCheckBox(this);
    secondRegister = RegisterBox(2, *this);
    std::tie(secondFrom, secondTo) = RangeBoxes(*this);
    // The second register's row starts disabled, like the unchecked box, and follows each toggle
    // of the box.
    for (QWidget* box :
         {static_cast<QWidget*>(secondRegister), static_cast<QWidget*>(secondFrom), static_cast<QWidget*>(secondTo)}) {
        box->setEnabled(false);
        connect(secondVaried, &QCheckBox::toggled, box, &QWidget::setEnabled);
    }
    maxSteps = new QSpinBox(this);
    maxSteps->setRange(1, std::numeric_limits<int>::max());
    // Steps per run are between 1 and the largest int; a default above that would not fit the box.
    maxSteps->setValue(static_cast<int>(kDefaultCostRunLines));
    maxSteps->setGroupSeparatorShown(true);

    auto* inputs = new QGridLayout;
    firstLabel_ = new QLabel(this);
    inputs->addWidget(firstLabel_, 0, 0);
    inputs->addWidget(secondVaried, 1, 0);
    // Grid columns: 0 label or check box, 1 register, 2 first value, 3 the ellipsis, 4 last value.
    QSpinBox* const rows[2][3] = {{firstRegister, firstFrom, firstTo}, {secondRegister, secondFrom, secondTo}};
    for (int row = 0; row < 2; ++row) {
        inputs->addWidget(rows[row][0], row, 1);
        inputs->addWidget(rows[row][1], row, 2);
        inputs->addWidget(new QLabel(QStringLiteral("…"), this), row, 3);
        inputs->addWidget(rows[row][2], row, 4);
    }
    maxStepsLabel_ = new QLabel(this);
    inputs->addWidget(maxStepsLabel_, 2, 0);
    // Spans the four columns of the rows above.
    inputs->addWidget(maxSteps, 2, 1, 1, 4);
    othersLabel_ = new QLabel(this);
    inputs->addWidget(othersLabel_, 3, 0, 1, 6);
    // The empty column 5 takes all extra width, so the boxes keep their size on the left.
    inputs->setColumnStretch(5, 1);
    return inputs;
}

// Every visible word is set here and none in CreateControls, so a second call replaces each of
// them with the translation now in use.
void CostDialog::ShowTexts()
{
    setWindowTitle(tr("コスト"));
    firstLabel_->setText(tr("変える入力"));
    secondVaried->setText(tr("2 つ目の入力"));
    maxStepsLabel_->setText(tr("1 回の実行のステップ上限"));
    othersLabel_->setText(tr("ほかのレジスタはセットしたときの値のままです。"));
    computeButton->setText(tr("計算"));
    cancelButton->setText(tr("キャンセル"));
    saveCsvButton->setText(tr("表を CSV で保存…"));
    savePictureButton->setText(tr("グラフを画像で保存…"));
    closeButton->setText(tr("閉じる"));
}

} // namespace tessivar::ui
