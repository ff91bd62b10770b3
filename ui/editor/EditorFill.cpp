#include "EditorFill.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tessivar::ui {

EditorFill::EditorFill(QPlainTextEdit& editor, TextLines lines)
    : QObject(&editor), editor_(editor), lines_(std::move(lines))
{
    // A zero timer lets the window's input and painting through between slices.
    nextSlice_.setInterval(0);
    connect(&nextSlice_, &QTimer::timeout, this, &EditorFill::Step);
    connect(editor_.document(), &QTextDocument::contentsChanged, this, &EditorFill::FollowChange);
}

void EditorFill::Start()
{
    wasReadOnly_ = editor_.isReadOnly();
    undoWasEnabled_ = editor_.document()->isUndoRedoEnabled();
    if (!TextBeforeIsLong())
        PutSlice();
    if (AllIn())
        EndFilled();
    else
        Hold();
}

// A slice each turn, then the end a turn of its own: what follows the fill
// may take a while too.
void EditorFill::Step()
{
    if (overtaken_)
        End();
    else if (AllIn())
        EndFilled();
    else
        PutSlice();
}

bool EditorFill::AllIn() const
{
    return replaced_ && next_ == lines_.size();
}

// The text before goes first, from its end, a slice at a time; the first
// slice of lines replaces the rest of it as the editor itself would, the caret
// and the view going to the top.
void EditorFill::PutSlice()
{
    putting_ = true;
    if (replaced_) {
        QTextCursor cursor(editor_.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QLatin1Char('\n') + TakeSlice());
    } else if (TextBeforeIsLong()) {
        RemoveLastLines();
    } else {
        editor_.setPlainText(TakeSlice());
        replaced_ = true;
    }
    putting_ = false;
}

void EditorFill::RemoveLastLines()
{
    QTextDocument& document = *editor_.document();
    const QTextBlock first = document.findBlockByNumber(document.blockCount() - static_cast<int>(kRemovedSliceLines));
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.setPosition(first.position() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

bool EditorFill::TextBeforeIsLong() const
{
    return !replaced_ && editor_.document()->blockCount() > static_cast<int>(kRemovedSliceLines);
}

// No undo step may keep the text before or record a slice.
void EditorFill::Hold()
{
    if (nextSlice_.isActive())
        return;
    editor_.setReadOnly(true);
    editor_.document()->setUndoRedoEnabled(false);
    nextSlice_.start();
}

void EditorFill::Finish()
{
    while (!ended_)
        Step();
}

void EditorFill::Stop()
{
    if (!ended_)
        End();
}

QString EditorFill::TakeSlice()
{
    QString slice;
    const std::size_t first = next_;
    for (std::size_t bytes = 0; next_ < lines_.size() && next_ - first < kSliceLines && bytes < kSliceBytes; ++next_) {
        if (next_ > first)
            slice += QLatin1Char('\n');
        const std::string& line = lines_[next_];
        slice += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        bytes += line.size();
    }
    return slice;
}

// Ended from the event loop, not inside another's edit, which may still be
// going on.
void EditorFill::FollowChange()
{
    if (!putting_)
        overtaken_ = true;
}

void EditorFill::EndFilled()
{
    End();
    editor_.document()->setModified(false);
    emit Filled();
}

// Undo steps come back only now: turning them on or off empties the stack.
void EditorFill::End()
{
    ended_ = true;
    nextSlice_.stop();
    disconnect(editor_.document(), nullptr, this, nullptr);
    if (undoWasEnabled_ && !editor_.document()->isUndoRedoEnabled())
        editor_.document()->setUndoRedoEnabled(true);
    editor_.setReadOnly(wasReadOnly_);
    deleteLater();
}

} // namespace tessivar::ui
