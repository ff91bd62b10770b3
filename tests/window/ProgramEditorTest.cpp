/*
 * Drives a shown ProgramEditor with typed keys, mouse clicks and help events, and checks what it
 * paints and says: the width of its line-number margin, the colour and wavy underline of each kind
 * of line, the signs in the margin's sign column, its tooltips, and going to a jump target or a
 * numbered line. The fixture reads results back from the widget itself: formats from each block's
 * layout, signs from a grab of the margin's pixels, and tooltips from a help event sent to it.
 * Lines are 1-based throughout and become block numbers by subtracting one.
 */
#include "ShownEditor.h"

#include "LineNumberArea.h"
#include "MarginSign.h"
#include "ProgramEditor.h"

#include <QHelpEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <cstdlib>

namespace tessivar::ui::test {
namespace {

class ProgramEditorTest : public ShownEditor {
protected:
    // Processing events after setPlainText lets the editor classify the lines and lay out the
    // margin again before any check reads formats or pixels.
    void SetProgram(const char* text)
    {
        editor->setPlainText(QString::fromUtf8(text));
        QApplication::processEvents();
    }

    QTextBlock Block(int line) const { return editor->document()->findBlockByNumber(line - 1); }

    // Searches only the lines the editor reports as in view; a line out of view records a test
    // failure and yields an empty VisibleLine.
    ProgramEditor::VisibleLine Visible(int line) const
    {
        for (const ProgramEditor::VisibleLine& visible : editor->VisibleLines())
            if (visible.block.blockNumber() == line - 1)
                return visible;
        ADD_FAILURE() << "line " << line << " is not in view";
        return {};
    }

    void PutCaretOn(int line) { editor->setTextCursor(QTextCursor(Block(line))); }

    // The 1-based line the caret is on.
    int CaretLine() const { return editor->textCursor().blockNumber() + 1; }

    // Antialiased strokes reach the colour only nearly.
    static bool Near(const QColor& a, const QColor& b)
    {
        // Sum of the absolute channel differences: off by 10 in each of red, green and blue gives
        // 30 and counts as the colour, while 40 or more does not. Alpha is ignored.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
    }

    // The sign column beside the line's number, as painted.
    bool ShowsSign(int line, MarginSign sign) const
    {
        // Grabbing renders the margin as it is painted, so the check sees the sign actually drawn.
        const QImage margin = editor->LineNumbers()->grab().toImage();
        const int digit = QFontMetrics(editor->font()).horizontalAdvance(QLatin1Char('9'));
        const ProgramEditor::VisibleLine visible = Visible(line);
        const QColor wanted = SignColour(sign);
        // Scans the line's full height across the strip from one digit width plus three pixels
        // left of the margin's right edge up to that edge.
        for (int y = visible.top; y < visible.bottom; ++y)
            for (int x = margin.width() - digit - 3; x < margin.width(); ++x)
                if (Near(margin.pixelColor(x, y), wanted))
                    return true;
        return false;
    }

    // The character format the line's text is drawn with at `column`.
    QTextCharFormat FormatAt(int line, int column) const
    {
        // Returns the first range covering the column; a column that no range covers yields a
        // default format, which has no wave underline.
        for (const QTextLayout::FormatRange& range : Block(line).layout()->formats())
            if (column >= range.start && column < range.start + range.length)
                return range.format;
        return {};
    }

    // The stretch of the line's text drawn with a wavy underline.
    QString Underlined(int line) const
    {
        QString underlined;
        const QString text = Block(line).text();
        // Characters are gathered in column order, so separate underlined stretches join into one
        // string.
        for (int column = 0; column < text.size(); ++column)
            if (FormatAt(line, column).underlineStyle() == QTextCharFormat::WaveUnderline)
                underlined += text[column];
        return underlined;
    }

    QString ToolTipOver(QWidget* widget, int line)
    {
        // Hiding the tooltip and waiting for it to go keeps one left visible by an earlier call
        // from being read back as this line's answer.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const ProgramEditor::VisibleLine visible = Visible(line);
        // The point lies at the middle of the widget's width and of the line's height, in the
        // widget's own coordinates.
        const QPoint at(widget->width() / 2, (visible.top + visible.bottom) / 2);
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        // An empty string means that no tooltip appeared.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// One digit more for every tenfold, and the editor keeps its place in the
// column whatever the margin takes.
TEST_F(ProgramEditorTest, TheMarginGrowsByOneDigitPerTenfoldInsideTheEditorsWidth)
{
    const int digit = QFontMetrics(editor->font()).horizontalAdvance(QLatin1Char('9'));
    const auto marginFor = [&](int lines) {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text.append(QStringLiteral("S(1)"));
        editor->setPlainText(text.join(QLatin1Char('\n')));
        QApplication::processEvents();
        // The client width stays at 192 whatever the line count, so the margin grows into the
        // editor instead of widening it.
        EXPECT_EQ(ClientRect(form.programEditor).width(), 192) << lines << " lines";
        EXPECT_EQ(editor->viewport()->geometry().left(), editor->LineNumbers()->geometry().right() + 1)
            << "the text starts right after the margin";
        return editor->LineNumbers()->width();
    };
    // Nine lines need one digit and ten need two, so the margin grows by one digit width; 100000
    // needs six digits, five more than nine does.
    const int nine = marginFor(9);
    EXPECT_EQ(marginFor(10), nine + digit);
    const int hundredThousand = marginFor(100000);
    EXPECT_EQ(hundredThousand, nine + 5 * digit);
    EXPECT_GE(hundredThousand, QFontMetrics(editor->font()).horizontalAdvance(QStringLiteral("100000")) + digit)
        << "the largest number and the sign column fit";
    EXPECT_GE(editor->viewport()->width(), 4 * digit) << "room is left for a line's text";
}

TEST_F(ProgramEditorTest, LinesAreColouredByKindAndFaultsAreUnderlined)
{
    // The last five lines are malformed in different ways: no brackets, a register too large, too
    // few numbers, a full-width S and a target that is not a number.
    SetProgram("S(1)\nS(2)\nZ(1)\nT(1,2)\nJ(1,2,1)\n/ コメント\nS3\nS(300)\nJ(1,2)\nＳ(1)\nJ(1,2,x)");
    const auto colour = [&](int line) { return FormatAt(line, 0).foreground().color(); };
    EXPECT_EQ(colour(1), colour(2)) << "one colour per kind";
    // One sample per kind: S, Z, T, J, comment, and the colour of a malformed line run as a no-op;
    // every pair must differ.
    const QList<QColor> kinds = {colour(1), colour(3), colour(4), colour(5), colour(6), colour(7)};
    for (qsizetype i = 0; i < kinds.size(); ++i)
        for (qsizetype j = i + 1; j < kinds.size(); ++j)
            EXPECT_NE(kinds[i], kinds[j]) << "kinds " << i << " and " << j << " share a colour";
    EXPECT_EQ(colour(10), colour(7)) << "a full-width S runs as a no-op step";
    EXPECT_EQ(colour(8), colour(1)) << "S(300) is an S, which will fail";

    // Each pair gives a line and the text expected under a wavy underline; an empty string means
    // nothing on that line is underlined.
    const std::pair<int, const char*> underlined[]
        = {{1, ""}, {5, ""}, {6, ""}, {7, "S3"}, {8, "300"}, {9, "J(1,2)"}, {10, "Ｓ(1)"}, {11, "x"}};
    for (const auto& [line, text] : underlined)
        EXPECT_EQ(Underlined(line), QString::fromUtf8(text)) << "line " << line;
}

// Each edit looks again at the lines it changed, and the margin follows the
// line count that the jumps depend on.
TEST_F(ProgramEditorTest, ClassificationFollowsInsertedAndDeletedLines)
{
    SetProgram("J(1,1,4)\nS(1)\nS(2)");
    EXPECT_TRUE(ShowsSign(1, MarginSign::EndsProgram)) << "line 4 lies beyond the program";
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    editor->setTextCursor(end);
    editor->setFocus();
    // Return and then S3 add a fourth line, so the jump's target now lies inside the program, even
    // though S3 itself is malformed.
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("S3"));
    EXPECT_FALSE(ShowsSign(1, MarginSign::EndsProgram)) << "line 4 is now in the program";
    EXPECT_EQ(Underlined(4), QStringLiteral("S3"));
    // Left puts the caret between S and 3, so the opening bracket makes "S(3", and End with the
    // closing bracket completes "S(3)".
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_ParenLeft);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_ParenRight);
    EXPECT_EQ(Block(4).text(), QStringLiteral("S(3)"));
    EXPECT_EQ(Underlined(4), QString());
    EXPECT_EQ(FormatAt(4, 0).foreground(), FormatAt(2, 0).foreground());

    // Four backspaces remove "S(3)" and the fifth removes the line break before it, leaving three
    // blocks.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->blockCount(), 3);
    EXPECT_TRUE(ShowsSign(1, MarginSign::EndsProgram)) << "line 4 is gone again";

    // A relative target moves with its line; the tooltip names the absolute line.
    SetProgram("S(1)\nJ(1,1,.2)\nS(2)\nS(3)");
    EXPECT_TRUE(ToolTipOver(editor->viewport(), 2).startsWith(QString::fromUtf8("J(1,1): R(1) = R(1) なら行 4 へ")));
    PutCaretOn(1);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(ToolTipOver(editor->viewport(), 3).startsWith(QString::fromUtf8("J(1,1): R(1) = R(1) なら行 5 へ")));
}

TEST_F(ProgramEditorTest, TooltipsSayWhatTheMachineWillDoWithTheLine)
{
    // The trailing newline leaves an empty ninth block that is no program line, so target 9 lies
    // outside the eight program lines.
    SetProgram("S3\nS(1)\nS(2)\nS(3)\nJ(1,2,9)\nT(2)\nS(3)\nS(4)\n");
    EXPECT_EQ(ToolTipOver(editor->viewport(), 5),
              QString::fromUtf8("J(1,2): R(1) = R(2) なら行 9 へジャンプ (プログラムの外: 終了します)"));
    EXPECT_EQ(ToolTipOver(editor->LineNumbers(), 5), ToolTipOver(editor->viewport(), 5)) << "also over the number";
    EXPECT_EQ(ToolTipOver(editor->viewport(), 1),
              QString::fromUtf8(
                  "何もしない1ステップとして実行されます\n命令名と番号の間には括弧か空白が要ります (例: S(3))"));
    EXPECT_EQ(ToolTipOver(editor->viewport(), 6),
              QString::fromUtf8("何もしない1ステップとして実行されます\nレジスタ番号が 2 つ要ります"));
    EXPECT_EQ(ToolTipOver(editor->viewport(), 2), QString::fromUtf8("S(1): R(1) に 1 を足します"));
    EXPECT_EQ(ToolTipOver(editor->viewport(), 9), QString()) << "the empty last line is no program line";
}

TEST_F(ProgramEditorTest, TheCaretsJumpTargetIsMarkedAndGoneToByF12OrCtrlClick)
{
    SetProgram("S(1)\nJ(1,1,5)\nS(2)\nS(3)\nS(4)\nJ(1,1,9)\nJ(1,1,-1)");
    PutCaretOn(2);
    EXPECT_TRUE(ShowsSign(5, MarginSign::JumpTarget));
    EXPECT_FALSE(ShowsSign(4, MarginSign::JumpTarget));
    EXPECT_TRUE(ShowsSign(6, MarginSign::EndsProgram));
    EXPECT_TRUE(ShowsSign(7, MarginSign::NeverTaken));

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_F12);
    EXPECT_EQ(CaretLine(), 5);
    EXPECT_FALSE(ShowsSign(5, MarginSign::JumpTarget)) << "the caret left the J line";

    const QPoint onLineTwo = editor->cursorRect(QTextCursor(Block(2))).center() + QPoint(20, 0);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::ControlModifier, onLineTwo);
    EXPECT_EQ(CaretLine(), 5);

    for (const int noTarget : {6, 7, 3}) {
        PutCaretOn(noTarget);
        QTest::keyClick(editor, Qt::Key_F12);
        EXPECT_EQ(CaretLine(), noTarget) << "no line in the program to go to";
    }
}

TEST_F(ProgramEditorTest, CtrlGAsksForALineAndGoesThereFromAnywhereInTheWindow)
{
    SetProgram("S(1)\nS(2)\nS(3)\nS(4)\nS(5)");
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.registerEditor->setFocus();
    QString title;
    // The key click below blocks in the modal dialog's event loop; this zero-interval timer fires
    // inside that loop, enters 4 and accepts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->setIntValue(4);
        dialog->accept();
    });
    QTest::keyClick(form.registerEditor, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(title, QString::fromUtf8("行へ移動"));
    EXPECT_EQ(CaretLine(), 4);
    EXPECT_TRUE(editor->hasFocus());
    // 99 is past the five lines, and the caret ends on the last one.
    editor->GoToLine(99);
    EXPECT_EQ(CaretLine(), 5);
}

} // namespace
} // namespace tessivar::ui::test
