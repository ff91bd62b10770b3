#include "ShownForm.h"

#include "CostCsv.h"
#include "CostDialog.h"
#include "Language.h"
#include "MessageBoxWatcher.h"
#include "StepFormula.h"
#include "TemporaryFolder.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>

#include <sstream>
#include <string>
#include <vector>

namespace tessivar::ui::test {
namespace {

using tessivar::test::ReadBytes;
using tessivar::test::TemporaryFolder;
using tessivar::test::WriteBytes;

// The multiplication example, set with R1 = 3 and R2 = 4, and the cost
// dialog opened from the Debug menu.
class CostDialogTest : public ShownForm {
protected:
    void SetUp() override
    {
        ShownForm::SetUp();
        QTest::mouseClick(form.closeExplanationButton, Qt::LeftButton);
        TopSpeed();
        form.OpenProgramFile(QCoreApplication::applicationDirPath()
                             + QStringLiteral("/examples/03-multiplication.urm"));
        form.registerEditor->setPlainText(QStringLiteral("3\n4"));
        form.setButton->click();
        ASSERT_TRUE(form.MachineState().CanContinue());
    }

    CostDialog* OpenDialog()
    {
        form.costAction->trigger();
        auto* dialog = form.findChild<CostDialog*>();
        if (dialog != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }

    static void AskFor(CostDialog& dialog, const std::vector<VariedRegister>& varied)
    {
        QSpinBox* const boxes[2][3] = {{dialog.firstRegister, dialog.firstFrom, dialog.firstTo},
                                       {dialog.secondRegister, dialog.secondFrom, dialog.secondTo}};
        dialog.secondVaried->setChecked(varied.size() == 2);
        for (std::size_t axis = 0; axis < varied.size(); ++axis) {
            boxes[axis][0]->setValue(varied[axis].registerNumber);
            boxes[axis][1]->setValue(static_cast<int>(varied[axis].first));
            boxes[axis][2]->setValue(static_cast<int>(varied[axis].last));
        }
    }

    static void Compute(CostDialog& dialog, const std::vector<VariedRegister>& varied)
    {
        AskFor(dialog, varied);
        dialog.computeButton->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Computing(); }, 60000));
    }

    // The rows the model shows, as CSV lines.
    static std::string ShownRows(const QAbstractItemModel& model)
    {
        std::string rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            rows += cells.join(QLatin1Char(',')).toStdString() + "\r\n";
        }
        return rows;
    }

    static std::string Csv(const CostTable& table)
    {
        std::ostringstream csv;
        WriteCostCsv(csv, table);
        return csv.str();
    }

    // A range that takes seconds, long enough to be cancelled in.
    static std::vector<VariedRegister> LongRange() { return {{1, 0, 1999}, {2, 0, 999}}; }
};

// The dialog runs the program as set, the registers as at Set, and shows
// what a direct cost table of the same ranges gives: the rows in the CSV's
// order, the formula's text and a plot.
TEST_F(CostDialogTest, ShowsTheTableTheFormulaAndThePlotOfTheProgramSet)
{
    const std::vector<std::vector<VariedRegister>> cases = {{{1, 0, 30}, {2, 0, 30}}, {{2, 5, 40}}};
    CostDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->saveCsvButton->isEnabled()) << "nothing to save before a table";
    EXPECT_FALSE(dialog->savePictureButton->isEnabled());
    for (const std::vector<VariedRegister>& varied : cases) {
        SCOPED_TRACE(varied.size());
        Compute(*dialog, varied);
        const CostTable expected = *RunCostTable(
            {.machine = &form.MachineState(), .varied = varied, .maxLines = kDefaultCostRunLines, .jobs = 1});
        const std::string csv = Csv(expected);
        EXPECT_EQ(ShownRows(dialog->Model()), csv.substr(csv.find("\r\n") + 2));
        const std::optional<StepFormula> formula = FindStepFormula(expected);
        ASSERT_TRUE(formula.has_value()) << "multiplication takes a polynomial number of steps";
        EXPECT_EQ(dialog->formulaLabel->text().toStdString(), FormulaText(*formula, expected.Varied()));
        EXPECT_TRUE(dialog->formulaLabel->text().startsWith(QStringLiteral("steps = ")));
        EXPECT_EQ(dialog->chartView->chart()->title(), dialog->formulaLabel->text());
        EXPECT_FALSE(dialog->chartView->chart()->series().isEmpty());
        EXPECT_TRUE(dialog->saveCsvButton->isEnabled());
        EXPECT_TRUE(dialog->savePictureButton->isEnabled());
    }
    // The header names the varied registers as the CSV does.
    EXPECT_EQ(dialog->Model().headerData(0, Qt::Horizontal).toString(), QStringLiteral("R2"));
    EXPECT_EQ(dialog->Model().headerData(3, Qt::Horizontal).toString(), QStringLiteral("status"));
}

// Nothing set, or the program edited since Set: the message a step before
// Set shows, and no dialog.
TEST_F(CostDialogTest, AsksForSetWhenNoProgramIsSet)
{
    const struct {
        const char* what;
        void (*change)(MainWindow&);
    } cases[] = {
        {"edited", [](MainWindow& window) { window.programEditor->appendPlainText(QStringLiteral("S(1)")); }},
        {"new", [](MainWindow& window) { window.newAction->trigger(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxWatcher watcher(QString::fromUtf8("保存しない"));
        c.change(form);
        EXPECT_EQ(OpenDialog(), nullptr);
        ASSERT_FALSE(watcher.Seen().empty());
        EXPECT_EQ(watcher.Seen().back().text, QString::fromUtf8("セットしてください。"));
    }
}

// Two inputs in one register, or more runs than a table holds, are refused
// in the error box, and nothing runs.
TEST_F(CostDialogTest, RefusesWhatItCannotTabulate)
{
    const struct {
        const char* what;
        std::vector<VariedRegister> varied;
        const char* said;
    } cases[] = {
        {"one register twice", {{2, 0, 30}, {2, 0, 30}}, "同じレジスタ"},
        {"too many runs", {{1, 0, 4000}, {2, 0, 4000}}, "10000000"},
    };
    CostDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AskFor(*dialog, c.varied);
        MessageBoxWatcher watcher;
        dialog->computeButton->click();
        ASSERT_EQ(watcher.Seen().size(), 1U);
        EXPECT_TRUE(watcher.Seen().front().text.contains(QString::fromUtf8(c.said)))
            << watcher.Seen().front().text.toStdString();
        EXPECT_FALSE(dialog->Computing());
        EXPECT_EQ(dialog->Model().rowCount(), 0);
    }
}

// Cancel stops the runs, shows no table and leaves the dialog ready for
// another computation.
TEST_F(CostDialogTest, CancelStopsAndLeavesTheDialogUsable)
{
    CostDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Compute(*dialog, {{1, 0, 30}});
    ASSERT_EQ(dialog->Model().rowCount(), 31);

    AskFor(*dialog, LongRange());
    dialog->computeButton->click();
    ASSERT_TRUE(dialog->cancelButton->isEnabled());
    EXPECT_FALSE(dialog->computeButton->isEnabled());
    EXPECT_FALSE(dialog->saveCsvButton->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->progress->value() > 0; }, 20000));
    dialog->cancelButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Computing(); }, 20000));

    EXPECT_EQ(dialog->Model().rowCount(), 0);
    EXPECT_TRUE(dialog->formulaLabel->text().isEmpty());
    EXPECT_TRUE(dialog->chartView->chart()->series().isEmpty());
    EXPECT_EQ(dialog->statusLabel->text(), QString::fromUtf8("キャンセルしました"));
    EXPECT_TRUE(dialog->computeButton->isEnabled());
    EXPECT_FALSE(dialog->cancelButton->isEnabled());
    EXPECT_FALSE(dialog->saveCsvButton->isEnabled());

    Compute(*dialog, {{1, 0, 20}});
    EXPECT_EQ(dialog->Model().rowCount(), 21);
    EXPECT_TRUE(dialog->statusLabel->text().isEmpty());
}

// Closing the dialog mid-run stops its thread and deletes it; the window
// opens another.
TEST_F(CostDialogTest, ClosingDuringARunEndsIt)
{
    QPointer<CostDialog> dialog = OpenDialog();
    ASSERT_FALSE(dialog.isNull());
    AskFor(*dialog, LongRange());
    dialog->computeButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->progress->value() > 0; }, 20000));
    dialog->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 20000));

    CostDialog* another = OpenDialog();
    ASSERT_NE(another, nullptr);
    Compute(*another, {{1, 0, 5}});
    EXPECT_EQ(another->Model().rowCount(), 6);
}

// The table saves as the command line writes it, the name's extension added
// from the type chosen; the plot as the picture of the type chosen.
TEST_F(CostDialogTest, SavesTheTableAsCsvAndThePlotAsAPicture)
{
    CostDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Compute(*dialog, {{1, 0, 30}, {2, 0, 30}});
    TemporaryFolder folder;
    QStringList offered;
    ChosenSaveFile chosen{QString::fromStdString(folder.File("table")), QStringLiteral("csv")};
    dialog->SetSaveChooser([&](QWidget&, const QStringList& filters) -> std::optional<ChosenSaveFile> {
        offered = filters;
        return chosen;
    });

    dialog->saveCsvButton->click();
    EXPECT_EQ(offered, QStringList{QStringLiteral("CSV ファイル (*.csv)")});
    EXPECT_EQ(ReadBytes(folder.File("table.csv")), Csv(*dialog->Model().Table()));

    chosen = {QString::fromStdString(folder.File("plot.svg")), QStringLiteral("png")};
    dialog->savePictureButton->click();
    EXPECT_EQ(offered.size(), 2);
    const std::string svg = ReadBytes(folder.File("plot.svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("steps = "), std::string::npos) << "the formula is the picture's title";
}

// The name typed has the type's extension added after the save dialog has
// closed: the question before replacing names the file really written, and
// nothing is written unless the user lets it go.
TEST_F(CostDialogTest, AsksBeforeReplacingTheFileReallyWritten)
{
    CostDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Compute(*dialog, {{1, 0, 3}});
    TemporaryFolder folder;
    WriteBytes(folder.File("table.csv"), "kept");
    dialog->SetSaveChooser([&](QWidget&, const QStringList&) -> std::optional<ChosenSaveFile> {
        return ChosenSaveFile{QString::fromStdString(folder.File("table")), QStringLiteral("csv")};
    });
    const struct {
        const char* answer;
        std::string written;
    } cases[] = {
        {"キャンセル", "kept"},
        {"置き換える", Csv(*dialog->Model().Table())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        MessageBoxWatcher watcher(QString::fromUtf8(c.answer));
        dialog->saveCsvButton->click();
        ASSERT_EQ(watcher.Seen().size(), 1U);
        EXPECT_TRUE(watcher.Seen().front().text.contains(QString::fromStdString(folder.File("table.csv"))));
        EXPECT_EQ(ReadBytes(folder.File("table.csv")), c.written);
    }
}

// The dialog speaks the window's language and follows it when it changes.
TEST_F(CostDialogTest, SpeaksTheLanguageChosen)
{
    CostDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const auto choose = [&](Language language) {
        form.LanguageAction(language)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    };
    static const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

    choose(Language::English);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Cost"));
    EXPECT_EQ(form.costAction->text(), QStringLiteral("Cost"));
    EXPECT_EQ(dialog->computeButton->text(), QStringLiteral("Compute"));
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(japanese)) << label->text().toStdString();
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        EXPECT_FALSE(button->text().contains(japanese)) << button->text().toStdString();

    choose(Language::Japanese);
    QSettings().clear();
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("コスト"));
    EXPECT_EQ(dialog->computeButton->text(), QString::fromUtf8("計算"));
}

} // namespace
} // namespace tessivar::ui::test
