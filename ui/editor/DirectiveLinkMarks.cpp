/*
 * Fails answers from links_, a cache keyed by line text. An unknown line goes into waiting_ and
 * restarts a single-shot timer, and every edit restarts it too. When the timer fires, CheckWaiting
 * checks each waiting text still in the document once and redraws its blocks, so the highlighter
 * asks Fails again and now finds an answer.
 */
#include "DirectiveLinkMarks.h"

#include <QGuiApplication>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

namespace tessivar::ui {

DirectiveLinkMarks::DirectiveLinkMarks(QSyntaxHighlighter& highlighter)
    : QObject(&highlighter), highlighter_(highlighter)
{
    pause_.setSingleShot(true);
    pause_.setInterval(kPause);
    connect(&pause_, &QTimer::timeout, this, &DirectiveLinkMarks::CheckWaiting);
    // Any edit, not only one of a directive line, puts the check off.
    connect(highlighter.document(), &QTextDocument::contentsChange, this, [this] {
        if (!waiting_.isEmpty())
            pause_.start();
    });
    // Coming back to the application queues every known line for a new check.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            Recheck();
    });
}

void DirectiveLinkMarks::SetCheck(LinkCheck check)
{
    check_ = std::move(check);
    Forget();
}

void DirectiveLinkMarks::Forget()
{
    Recheck();
    // Recheck copies the known lines into waiting_ before the cache is cleared, so those still in
    // the program are checked again. Until then Fails reports them as linking.
    links_.clear();
}

// Only lines checked before can be in the program: any other is still
// waiting, or is checked when it is drawn.
void DirectiveLinkMarks::Recheck()
{
    for (auto line = links_.keyBegin(); line != links_.keyEnd(); ++line)
        waiting_.insert(*line);
    if (!waiting_.isEmpty())
        pause_.start();
}

bool DirectiveLinkMarks::Fails(const QString& line)
{
    if (!check_)
        return false;
    if (const auto known = links_.constFind(line); known != links_.cend())
        return !known.value();
    waiting_.insert(line);
    pause_.start();
    return false;
}

void DirectiveLinkMarks::CheckWaiting()
{
    // waiting_ is emptied first. A waiting text no longer in any block is dropped unchecked, and
    // lines Fails queues during the redraws start a new wait.
    const QSet<QString> waiting = std::exchange(waiting_, {});
    QSet<QString> checked;
    for (QTextBlock block = highlighter_.document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (!waiting.contains(line))
            continue;
        // A text found on several lines is checked once, but each of its blocks is redrawn.
        if (!checked.contains(line)) {
            links_.insert(line, check_(line));
            checked.insert(line);
        }
        highlighter_.rehighlightBlock(block);
    }
}

} // namespace tessivar::ui
