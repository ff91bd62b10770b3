/*
 * Keeps the window's key shortcuts in one constant table that pairs each command with its keys.
 * The table is handed out whole, or one command's keys are bound to a given action.
 */
#include "Shortcuts.h"

#include <QAction>

#include <algorithm>
#include <array>

namespace tessivar::ui {

namespace {

// The debugger's keys are the usual ones of desktop debuggers.
const std::array kShortcuts = {
    Shortcut{Command::NewProgram, QKeySequence(Qt::CTRL | Qt::Key_N)},
    Shortcut{Command::OpenProgram, QKeySequence(Qt::CTRL | Qt::Key_O)},
    Shortcut{Command::SaveProgram, QKeySequence(Qt::CTRL | Qt::Key_S)},
    Shortcut{Command::SaveProgramAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    Shortcut{Command::LinkProgram, QKeySequence(Qt::CTRL | Qt::Key_B)},
    Shortcut{Command::ShowCost, QKeySequence(Qt::CTRL | Qt::Key_K)},
    Shortcut{Command::RunOrStop, QKeySequence(Qt::Key_F5)},
    Shortcut{Command::Step, QKeySequence(Qt::Key_F10)},
    Shortcut{Command::StepBack, QKeySequence(Qt::Key_F7)},
    Shortcut{Command::RunToEnd, QKeySequence(Qt::CTRL | Qt::Key_F5)},
    Shortcut{Command::RunToCaret, QKeySequence(Qt::CTRL | Qt::Key_F10)},
    Shortcut{Command::ToggleBreakpoint, QKeySequence(Qt::Key_F9)},
    Shortcut{Command::GoToJumpTarget, QKeySequence(Qt::Key_F12)},
    Shortcut{Command::GoToLine, QKeySequence(Qt::CTRL | Qt::Key_G)},
};

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const Shortcut> Shortcuts()
{
    return kShortcuts;
}

void BindKeys(QAction& action, Command command)
{
    // The command must have a row in the table. Each of the fourteen Command values has one, so
    // the search never returns the end.
    const auto* shortcut = std::ranges::find(kShortcuts, command, &Shortcut::command);
    action.setShortcut(shortcut->keys);
    // With a window context, the keys work wherever the focus is in the window, including inside a
    // child editor, and not only when the action's own widget has the focus.
    action.setShortcutContext(Qt::WindowShortcut);
}

} // namespace tessivar::ui
