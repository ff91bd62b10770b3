#pragma once

#include "CostJob.h"
#include "CostSaveChooser.h"
#include "CostTableModel.h"
#include "Machine.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tessivar::ui {

// "コスト": the program that was set, run over ranges of one or two of its
// inputs, the other registers as at Set, off the window's thread with a
// progress bar and a cancel button. Shows the steps of every run as a table,
// their formula (or why there is none) and a plot, and saves the table as
// CSV and the plot as PNG or SVG.
class CostDialog : public QDialog {
    Q_OBJECT
public:
    // Keeps its own copy of `machineAtSet`.
    explicit CostDialog(const Machine& machineAtSet, QWidget* parent = nullptr);
    ~CostDialog() override;

    // The controls, public for tests.
    QSpinBox* firstRegister = nullptr;
    QSpinBox* firstFrom = nullptr;
    QSpinBox* firstTo = nullptr;
    QCheckBox* secondVaried = nullptr;
    QSpinBox* secondRegister = nullptr;
    QSpinBox* secondFrom = nullptr;
    QSpinBox* secondTo = nullptr;
    QSpinBox* maxSteps = nullptr;
    QPushButton* computeButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* formulaLabel = nullptr;
    QTableView* tableView = nullptr;
    QChartView* chartView = nullptr;
    QPushButton* saveCsvButton = nullptr;
    QPushButton* savePictureButton = nullptr;
    QPushButton* closeButton = nullptr;

    const CostTableModel& Model() const { return model_; }
    bool Computing() const { return job_.Running(); }
    // The save buttons ask it for file names (the save dialog unless set).
    void SetSaveChooser(CostSaveChooser chooser) { chooser_ = std::move(chooser); }

signals:
    // A computation has ended: its table shown, or nothing when cancelled.
    void Computed();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The controls and their words (CostDialogLayout.cpp).
    void CreateControls();
    QLayout* CreateInputs();
    void ShowTexts();

    void Compute();
    std::vector<VariedRegister> VariedRegisters() const;
    void OnFinished();
    void ShowChart(std::unique_ptr<QChart> chart);
    void ShowComputing(bool computing);
    void SaveCsv();
    void SavePicture();
    std::optional<QString> FileToWrite(const QStringList& nameFilters);

    QLabel* firstLabel_ = nullptr;
    QLabel* maxStepsLabel_ = nullptr;
    QLabel* othersLabel_ = nullptr;
    Machine machine_;
    CostTableModel model_;
    StepsDescription steps_;
    QTimer progressTimer_;
    CostSaveChooser chooser_ = ChooseWithSaveDialog;
    // Last: going away, it stops its thread before anything it might finish into.
    CostJob job_;
};

} // namespace tessivar::ui
