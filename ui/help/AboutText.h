#pragma once

#include <QString>

namespace tessivar::ui {

// What About says, in the language in use: the program and its version, its
// licence with the copyright line, and the version of Qt it runs on.
QString AboutText();

} // namespace tessivar::ui
