/*
 * Extends the plain text editor with a line-number margin, a kind highlighter, line tooltips and
 * two moves, to a jump's target and to a line by number. The margin's width is fitted again
 * whenever the line count, font, size or run counts change, and the margin is repainted as the
 * viewport scrolls or the caret moves. CaretJumpTarget is the one source for the margin's target
 * sign, the jump action's enabled state and the jump itself. Run counts handed to ShowLineRuns
 * feed both the margin and the tooltips.
 */
#include "ProgramEditor.h"

#include "BlockClassification.h"
#include "LineKindHighlighter.h"
#include "LineNumberArea.h"
#include "LineRunsText.h"

#include <QAction>
#include <QHelpEvent>
#include <QInputDialog>
#include <QMenu>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace tessivar::ui {

namespace {

// Its keys come from the window's list of shortcuts.
QAction* AddEditorAction(QWidget& editor)
{
    // The editor is the parent, so it owns the action, and adding the action to the editor lets
    // its shortcut fire while the editor is in use.
    auto* action = new QAction(&editor);
    editor.addAction(action);
    return action;
}

} // namespace

ProgramEditor::ProgramEditor(QWidget* parent)
    : QPlainTextEdit(parent),
      lineNumbers_(new LineNumberArea(*this)),
      highlighter_(new LineKindHighlighter(document())), // owned by the document
      jumpToTarget_(AddEditorAction(*this)),
      goToLine_(AddEditorAction(*this))
{
    // The actions get their texts before anything can show them.
    ShowTexts();
    connect(jumpToTarget_, &QAction::triggered, this, &ProgramEditor::JumpToTarget);
    connect(goToLine_, &QAction::triggered, this, &ProgramEditor::AskForLineAndGo);
    // A new line count can need another digit in the margin.
    connect(this, &QPlainTextEdit::blockCountChanged, this, &ProgramEditor::FitMargin);
    // Keeps the margin in step with the viewport's scrolling and repaints.
    connect(this, &QPlainTextEdit::updateRequest, this, &ProgramEditor::FollowUpdateRequest);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &ProgramEditor::FollowCaret);
    // An edit under the caret can change its target without moving the caret.
    connect(this, &QPlainTextEdit::textChanged, this, &ProgramEditor::FollowCaret);
    // No block count change is sent for the starting document, so the margin is sized here.
    FitMargin();
}

std::vector<ProgramEditor::VisibleLine> ProgramEditor::VisibleLines() const
{
    std::vector<VisibleLine> lines;
    QTextBlock block = firstVisibleBlock();
    // The top of the first visible block, in viewport coordinates.
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    // Stops at the first block that starts below the viewport.
    while (block.isValid() && top <= viewport()->height()) {
        const qreal bottom = top + blockBoundingRect(block).height();
        // Hidden blocks are left out but still move top by their height.
        if (block.isVisible())
            lines.push_back({block, qRound(top), qRound(bottom)});
        block = block.next();
        top = bottom;
    }
    return lines;
}

std::optional<int> ProgramEditor::CaretJumpTarget() const
{
    const std::optional<LineClassification> line = ClassifyBlock(textCursor().block());
    if (!line || !line->destination || line->destination->kind != JumpDestination::Kind::Line)
        return std::nullopt;
    return static_cast<int>(line->destination->line - 1);
}

void ProgramEditor::JumpToTarget()
{
    // GoToLine takes 1-based numbers, so the target is turned back.
    if (const std::optional<int> target = CaretJumpTarget())
        GoToLine(*target + 1);
}

void ProgramEditor::AskForLineAndGo()
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("行へ移動"));
    dialog.setLabelText(tr("行番号 (1〜%1):").arg(blockCount()));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, blockCount());
    dialog.setIntValue(textCursor().blockNumber() + 1);
    if (dialog.exec() == QDialog::Accepted)
        GoToLine(dialog.intValue());
}

void ProgramEditor::GoToLine(int line)
{
    // Out-of-range numbers land on an end; for example, 0 becomes 1 and 500 in a 120-line program
    // becomes 120.
    const int number = std::clamp(line, 1, blockCount());
    setTextCursor(QTextCursor(document()->findBlockByNumber(number - 1)));
    ensureCursorVisible();
    // Focus comes back to the editor after the dialog or the menu.
    setFocus(Qt::ShortcutFocusReason);
}

void ProgramEditor::ShowLineRuns(std::vector<StepCount> runs, StepCount steps)
{
    // Steps are stored even when the counts are unchanged, so the tooltip's share uses the latest
    // run.
    steps_ = steps;
    if (runs == lineRuns_)
        return;
    lineRuns_ = std::move(runs);
    // Refits the width, since the count column may grow or vanish, and this also repaints the
    // margin.
    FitMargin();
}

DirectiveLinkMarks& ProgramEditor::LinkMarks() const
{
    return highlighter_->LinkMarks();
}

StepCount ProgramEditor::MostRuns() const
{
    // Zero when no run counts are shown.
    return lineRuns_.empty() ? 0 : *std::max_element(lineRuns_.begin(), lineRuns_.end());
}

void ProgramEditor::ShowLineToolTip(int y, const QPoint& globalPos, QWidget* over)
{
    const std::vector<VisibleLine> lines = VisibleLines();
    const auto line
        = std::find_if(lines.begin(), lines.end(), [y](const VisibleLine& l) { return y >= l.top && y < l.bottom; });
    // A directive line uses the explainer when one is set; every other line uses the decoder's
    // description.
    QString text = line == lines.end()                       ? QString()
        : IsDirectiveBlock(line->block) && explainDirective_ ? explainDirective_(line->block)
                                                             : DescribeBlock(line->block);
    // As in the margin, lines past the run's counts get no count.
    if (line != lines.end() && static_cast<std::size_t>(line->block.blockNumber()) < lineRuns_.size())
        text = AppendRunsText(text, lineRuns_[static_cast<std::size_t>(line->block.blockNumber())], steps_);
    // An empty text hides any tooltip still showing.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, text, over);
}

void ProgramEditor::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    // The margin's height follows the editor's new contents.
    FitMargin();
}

void ProgramEditor::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    // A new font changes the digit width the margin is counted in.
    if (event->type() == QEvent::FontChange)
        FitMargin();
    if (event->type() == QEvent::LanguageChange)
        ShowTexts();
}

void ProgramEditor::ShowTexts()
{
    jumpToTarget_->setText(tr("ジャンプ先へ移動"));
    goToLine_->setText(tr("行へ移動..."));
}

bool ProgramEditor::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QPlainTextEdit::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    ShowLineToolTip(help->pos().y(), help->globalPos(), viewport());
    return true;
}

void ProgramEditor::mousePressEvent(QMouseEvent* event)
{
    // Only Ctrl+left click jumps; any other press edits as usual.
    if (event->button() != Qt::LeftButton || !(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::mousePressEvent(event);
        return;
    }
    // The caret moves first, so that JumpToTarget reads the clicked line.
    setTextCursor(cursorForPosition(event->position().toPoint()));
    JumpToTarget();
    event->accept();
}

void ProgramEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is deleted when exec returns. The two actions belong to the editor, not the menu,
    // and stay.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    menu->addSeparator();
    menu->addAction(jumpToTarget_);
    menu->addAction(goToLine_);
    menu->exec(event->globalPos());
}

void ProgramEditor::FitMargin()
{
    const int width = LineNumberArea::WidthFor(QFontMetrics(font()), blockCount(),
                                               lineRuns_.empty() ? std::nullopt : std::optional(MostRuns()));
    // The viewport's left margin leaves room, and the margin widget is placed in that room.
    setViewportMargins(width, 0, 0, 0);
    const QRect contents = contentsRect();
    lineNumbers_->setGeometry(contents.left(), contents.top(), width, contents.height());
    lineNumbers_->update();
}

void ProgramEditor::FollowUpdateRequest(const QRect& rect, int dy)
{
    // On a scroll the margin's pixels shift with the text; otherwise only the changed band is
    // repainted.
    if (dy != 0)
        lineNumbers_->scroll(0, dy);
    else
        lineNumbers_->update(0, rect.y(), lineNumbers_->width(), rect.height());
}

// The margin marks the caret's jump target, and the target can be gone to.
void ProgramEditor::FollowCaret()
{
    jumpToTarget_->setEnabled(CaretJumpTarget().has_value());
    lineNumbers_->update();
}

} // namespace tessivar::ui
