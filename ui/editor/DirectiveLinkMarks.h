#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

class QSyntaxHighlighter;

namespace tessivar::ui {

// Which directive lines of the editor cannot be linked. Linking reads the
// files a directive names, so nothing is linked while the user types: a
// directive line not checked yet is checked once the edits pause, each text
// once, its outcome kept until the program's file changes or the user comes
// back to the program, who may have written a missing file meanwhile. Lines
// that are no directives cost nothing.
class DirectiveLinkMarks final : public QObject {
    Q_OBJECT
public:
    // Whether the directive `line` links, for the program where it is now.
    using LinkCheck = std::function<bool(const QString& line)>;

    static constexpr std::chrono::milliseconds kPause{400};

    // Lines found out are drawn again by `highlighter`, which asks Fails.
    explicit DirectiveLinkMarks(QSyntaxHighlighter& highlighter);

    // Until set, no line is checked and none fails.
    void SetCheck(LinkCheck check);
    // The program's file changed: names lead elsewhere, so every directive
    // line is checked again.
    void Forget();
    // Files may have come or gone: the lines known are checked again once
    // the edits pause, their marks kept until then.
    void Recheck();

    // The directive `line` is known not to link. A line not known yet is
    // checked after the pause, and drawn again then.
    bool Fails(const QString& line);

    // Lines wait for the pause to end.
    bool Waiting() const { return pause_.isActive(); }

private:
    void CheckWaiting();

    QSyntaxHighlighter& highlighter_;
    LinkCheck check_;
    // Each directive line checked: whether it links.
    QHash<QString, bool> links_;
    // Directive lines seen but not checked; those still in the program when
    // the pause ends are.
    QSet<QString> waiting_;
    QTimer pause_;
};

} // namespace tessivar::ui
