#pragma once

#include "Linker.h"

#include <QString>

#include <string>

class QPlainTextEdit;

namespace tessivar::ui {

class ProgramDocument;

// The editor's program as the linker takes it: by its file's path, or a
// program without a file by its name, with no folder to look beside.
ProgramSource EditorProgram(const ProgramDocument& document, const QPlainTextEdit& editor);
std::string ProgramPath(const ProgramDocument& document);

// Names not found beside the program are looked up among the examples, as
// the File menu finds them.
LinkOptions WindowLinkOptions();

// The link error in the language in use, as the command line words it: the
// directive's file, line and reason, then the chain of directives that led there.
QString LinkErrorMessage(const LinkError& error);

} // namespace tessivar::ui
