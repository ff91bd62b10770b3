#pragma once

#include "ProgramText.h"

#include <QObject>
#include <QTimer>

#include <cstddef>

class QPlainTextEdit;

namespace tessivar::ui {

// Puts a text into a plain text editor a slice of lines at a time, each later
// slice from the event loop, so that a long text comes in while the window
// goes on answering. Until the last line is in, the editor cannot be typed in
// and keeps no undo steps; once it is, the text counts as one put there
// whole: unmodified, nothing to undo. Anything else that changes the text
// meanwhile ends the fill where it stands.
//
// It deletes itself once it has ended.
class EditorFill final : public QObject {
    Q_OBJECT
public:
    // A slice ends after this many lines, or after the line that reaches this
    // many bytes of UTF-8: small enough to hold the window for no more than a
    // few tens of milliseconds, with the colouring of every line it brings.
    static constexpr std::size_t kSliceLines = 500;
    static constexpr std::size_t kSliceBytes = 10'000;
    // The text before goes this many lines at a time, cheaper than they came.
    static constexpr std::size_t kRemovedSliceLines = 5'000;

    // Owned by `editor`. `lines` hold no line breaks.
    EditorFill(QPlainTextEdit& editor, TextLines lines);

    // A text of a single slice, over a text before of no more than
    // kRemovedSliceLines lines, is all in, and Filled emitted, when this
    // returns; a longer text before goes from the event loop too.
    void Start();
    bool Ended() const { return ended_; }
    // Puts all the lines still to come in at once.
    void Finish();
    // Leaves the editor with the lines in so far.
    void Stop();

signals:
    // The last line is in; never after Stop.
    void Filled();

private:
    void Step();
    bool AllIn() const;
    void PutSlice();
    // More of the text before is left than one slice removes.
    bool TextBeforeIsLong() const;
    void RemoveLastLines();
    // Until the end: no typing, no undo steps, the next slice from the event loop.
    void Hold();
    // The lines from `next_` to the end of the slice, joined by line breaks.
    QString TakeSlice();
    void FollowChange();
    void EndFilled();
    void End();

    QPlainTextEdit& editor_;
    TextLines lines_;
    std::size_t next_ = 0;
    QTimer nextSlice_;
    // The first slice of lines has replaced what was left of the text before.
    bool replaced_ = false;
    bool putting_ = false;
    // Another has changed the text since the last slice.
    bool overtaken_ = false;
    bool ended_ = false;
    bool wasReadOnly_ = false;
    bool undoWasEnabled_ = false;
};

} // namespace tessivar::ui
