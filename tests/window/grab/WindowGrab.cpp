// Starts the real main window on the current display, optionally closes the
// explanation, types register values and presses "セット", then saves a picture
// of the window. With --explanation it makes the window's explanation picture;
// with --cost-dialog, a picture of the cost dialog after a computation.
#include "ApplicationSetup.h"
#include "Callouts.h"
#include "CostDialog.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ValueSlider.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>

#include <cstdio>

namespace {

using tessivar::ui::MainWindow;
namespace grab = tessivar::ui::grab;

// The size the explanation picture is fitted into; the callout offsets below are pixels in this
// fitted picture.
constexpr QSize kExplanationSize(1074, 661);
// The camera pan that Set starts runs 2 s out and 2 s back at the slowest speed.
constexpr int kSetSettleMs = 4500;

// A point down the middle of a widget, `fraction` of its height from its
// top, in the client area.
QPoint PointInClientArea(const MainWindow& form, const QWidget* widget, double fraction)
{
    // The widget must sit inside the client area for mapTo to work. With a height of 200, a
    // fraction of 0.05 gives y = 10 and 0.5 gives y = 100, both at the horizontal middle.
    return widget->mapTo(form.clientArea, QPoint(widget->width() / 2, static_cast<int>(widget->height() * fraction)));
}

QImage ExplanationPicture(const MainWindow& form, const QImage& shot)
{
    // Points are taken in client-area coordinates and passed through fitted.Map, so they land on
    // the same spot in the fitted picture.
    const grab::Fitted fitted = grab::FitInto(shot, kExplanationSize);
    // Bubbles over the view: the zoom one low, the speed one high, its tail
    // running to the slider's top above the buttons.
    const QPoint zoom = fitted.Map(PointInClientArea(form, form.zoomSlider, 0.5));
    const QPoint speed = fitted.Map(PointInClientArea(form, form.speedSlider, 0.05));
    // Each callout is its text, its bubble placed at an offset from the point, and its tail ending
    // at the point. The zoom bubble sits 170 px left and 240 px below its point. The texts use the
    // "Explanation" context, so the language chosen by --lang applies.
    return grab::WithCallouts(
        fitted.picture,
        {
            {QCoreApplication::translate("Explanation", "表示範囲の拡大・縮小"), zoom + QPoint(-170, 240), zoom},
            {QCoreApplication::translate("Explanation", "実行速度の調整"), speed + QPoint(-340, -20), speed},
        });
}

void PutCaretOn(MainWindow& form, int line)
{
    form.programEditor->setFocus();
    form.programEditor->setTextCursor(QTextCursor(form.programEditor->document()->findBlockByNumber(line - 1)));
}

// A tooltip is a window of its own: it shows on the screen, not in the form.
void ShowToolTip(MainWindow& form, int line)
{
    const QTextBlock block = form.programEditor->document()->findBlockByNumber(line - 1);
    // The point is 10 px right of the caret at the line's start, in viewport coordinates; the
    // event also carries the same point mapped to global coordinates.
    const QPoint at = form.programEditor->cursorRect(QTextCursor(block)).center() + QPoint(10, 0);
    QHelpEvent help(QEvent::ToolTip, at, form.programEditor->viewport()->mapToGlobal(at));
    QApplication::sendEvent(form.programEditor->viewport(), &help);
    // sendEvent delivers synchronously; the 500 ms wait gives the tooltip window time to appear
    // before the screen is grabbed.
    QTest::qWait(500);
}

} // namespace

// The cost dialog opened from the Debug menu, R1 and R2 varied over 0..`last`,
// once its table, formula and plot are shown; none when it cannot be.
tessivar::ui::CostDialog* ComputedCostDialog(MainWindow& form, int last)
{
    // The action opens the dialog as a child of the form, which is why findChild can find it.
    form.costAction->trigger();
    auto* dialog = form.findChild<tessivar::ui::CostDialog*>();
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    // Turning on the second input and setting both upper bounds to `last` varies R1 and R2
    // together.
    dialog->secondVaried->setChecked(true);
    for (QSpinBox* box : {dialog->firstTo, dialog->secondTo})
        box->setValue(last);
    QTest::mouseClick(dialog->computeButton, Qt::LeftButton);
    // Gives up after 60000 ms, returning null; once computing ends, a further 300 ms passes before
    // the dialog is returned.
    if (!QTest::qWaitFor([&] { return !dialog->Computing(); }, 60000))
        return nullptr;
    QTest::qWait(300);
    return dialog;
}

// Parses the options, sets the language, shows the window and applies the options in a fixed
// order. Registers, file, program text, example, breakpoint, caret and zoom are applied before
// Set, then any run or step. The tooltip and cost dialog come after those steps, and the picture
// is grabbed last.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a picture of the main window."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("picture"), QStringLiteral("PNG file to write"));
    const QCommandLineOption language(QStringLiteral("lang"),
                                      QStringLiteral("the window's language: ja (default) or en"),
                                      QStringLiteral("code"), QStringLiteral("ja"));
    const QCommandLineOption closeOverlay(QStringLiteral("close-explanation"),
                                          QStringLiteral("press the close button of the explanation"));
    const QCommandLineOption registers(QStringLiteral("registers"), QStringLiteral("register editor text"),
                                       QStringLiteral("text"));
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("press the set button and let the scene settle"));
    const QCommandLineOption explanation(
        QStringLiteral("explanation"),
        QStringLiteral("the explanation picture: sample program set with 3 in R(1), callouts"));
    const QCommandLineOption program(QStringLiteral("program"),
                                     QStringLiteral("program editor text, lines separated by ';'"),
                                     QStringLiteral("text"));
    const QCommandLineOption stepWait(QStringLiteral("step-and-wait"),
                                      QStringLiteral("after Set, press 1ステップ once and wait this long (ms)"),
                                      QStringLiteral("ms"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("zoom slider value (5 to 50)"),
                                  QStringLiteral("value"));
    const QCommandLineOption run(QStringLiteral("run-at-top-speed"),
                                 QStringLiteral("after Set, run the program at the top speed to its end"));
    const QCommandLineOption midRun(QStringLiteral("mid-run"),
                                    QStringLiteral("after Set, run at the top speed and take the picture this long "
                                                   "into the run (ms)"),
                                    QStringLiteral("ms"));
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("open this program file first"),
                                  QStringLiteral("file"));
    const QCommandLineOption example(QStringLiteral("example"),
                                     QStringLiteral("open the example of this title from the File menu"),
                                     QStringLiteral("title"));
    const QCommandLineOption caretLine(QStringLiteral("caret-line"),
                                       QStringLiteral("put the caret on this line of the program editor"),
                                       QStringLiteral("line"));
    const QCommandLineOption toolTipLine(QStringLiteral("tooltip-line"),
                                         QStringLiteral("show the tooltip of this program line; the picture is "
                                                        "then of the whole screen"),
                                         QStringLiteral("line"));
    const QCommandLineOption breakpointLine(QStringLiteral("breakpoint-line"),
                                            QStringLiteral("put a breakpoint on this line of the program editor"),
                                            QStringLiteral("line"));
    const QCommandLineOption clientHeight(QStringLiteral("client-height"),
                                          QStringLiteral("make the client area this tall (the program editor grows)"),
                                          QStringLiteral("pixels"));
    const QCommandLineOption costDialog(QStringLiteral("cost-dialog"),
                                        QStringLiteral("after Set, the picture is of the cost dialog with R1 and R2 "
                                                       "varied from 0 to this"),
                                        QStringLiteral("last"));
    parser.addOptions({costDialog, breakpointLine, clientHeight, closeOverlay, registers, set, explanation, program,
                       stepWait, zoom, run, midRun, open, example, caretLine, toolTipLine, language});
    // process() ends the program itself on --help or an option it cannot parse.
    parser.process(application);
    // Never the language last chosen in a window: a picture is made in the one asked for.
    tessivar::ui::SetUpApplication(
        tessivar::LanguageOfCode(parser.value(language).toStdString()).value_or(tessivar::Language::Japanese));
    // Exactly one picture path is needed; anything else prints the help and exits with code 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const bool makeExplanation = parser.isSet(explanation);

    MainWindow form;
    form.show();
    // Returns 1 if the window is never exposed, so no picture of a window that is not on screen is
    // written.
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    if (parser.isSet(clientHeight))
        form.resize(form.width(), parser.value(clientHeight).toInt() + form.menuBar()->height());
    QTest::qWait(200);
    if (makeExplanation || parser.isSet(closeOverlay))
        QTest::mouseClick(form.closeExplanationButton, Qt::LeftButton);
    // The explanation picture forces register text "3", overriding --registers.
    if (makeExplanation || parser.isSet(registers))
        form.registerEditor->setPlainText(makeExplanation ? QStringLiteral("3") : parser.value(registers));
    if (parser.isSet(open))
        form.OpenProgramFile(parser.value(open));
    // Applied after --open, so program text given here replaces the opened file's text in the
    // editor.
    if (parser.isSet(program))
        form.programEditor->setPlainText(parser.value(program).replace(QLatin1Char(';'), QLatin1Char('\n')));
    if (parser.isSet(example)) {
        // Titles are matched against the action texts exactly, so they must be given in the
        // window's language; every matching action is triggered.
        for (QAction* action : form.exampleMenu->actions())
            if (action->text() == parser.value(example))
                action->trigger();
    }
    if (parser.isSet(breakpointLine)) {
        // The breakpoint goes on the caret's line, so the caret is placed first; a --caret-line
        // given as well then moves the caret afterwards.
        PutCaretOn(form, parser.value(breakpointLine).toInt());
        form.toggleBreakpointAction->trigger();
    }
    if (parser.isSet(caretLine))
        PutCaretOn(form, parser.value(caretLine).toInt());
    if (parser.isSet(zoom))
        form.zoomSlider->SetValue(parser.value(zoom).toDouble());
    if (makeExplanation || parser.isSet(set)) {
        // Set must follow the register and program text set above; kSetSettleMs then lets its
        // camera pan finish.
        QTest::mouseClick(form.setButton, Qt::LeftButton);
        QTest::qWait(kSetSettleMs);
    }
    // --mid-run, --run-at-top-speed and --step-and-wait exclude one another; the first set, in
    // that order, wins.
    if (parser.isSet(midRun)) {
        form.speedSlider->SetValue(form.speedSlider->Max());
        QTest::mouseClick(form.runButton, Qt::LeftButton);
        QTest::qWait(parser.value(midRun).toInt());
    } else if (parser.isSet(run)) {
        form.speedSlider->SetValue(form.speedSlider->Max());
        QTest::mouseClick(form.runButton, Qt::LeftButton);
        // The run is over once the run button shows "実行" again; it gives up with code 1 after
        // 60000 ms, then waits 1200 ms more before the picture.
        if (!QTest::qWaitFor([&] { return form.runButton->text() == QStringLiteral("実行"); }, 60000)) {
            std::fprintf(stderr, "the run did not end within a minute\n");
            return 1;
        }
        QTest::qWait(1200);
    } else if (parser.isSet(stepWait)) {
        QTest::mouseClick(form.stepButton, Qt::LeftButton);
        QTest::qWait(parser.value(stepWait).toInt());
    } else {
        QTest::qWait(200);
    }

    if (parser.isSet(toolTipLine))
        ShowToolTip(form, parser.value(toolTipLine).toInt());
    tessivar::ui::CostDialog* cost = nullptr;
    if (parser.isSet(costDialog)) {
        cost = ComputedCostDialog(form, parser.value(costDialog).toInt());
        if (cost == nullptr) {
            std::fprintf(stderr, "the cost dialog did not compute its table\n");
            return 1;
        }
    }

    // The explanation shows the client area: the real menu bar stays above it.
    const QImage shot = makeExplanation ? form.clientArea->grab().toImage()
        : parser.isSet(toolTipLine)     ? QGuiApplication::primaryScreen()->grabWindow(0).toImage()
        : cost != nullptr               ? cost->grab().toImage()
                                        : form.grab().toImage();
    // Callouts are drawn only on the explanation picture; every other shot is saved as grabbed.
    const QImage picture = makeExplanation ? ExplanationPicture(form, shot) : shot;
    const QString path = parser.positionalArguments().first();
    // QImage::save picks the format from the path's suffix; a failed write exits with code 1.
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
