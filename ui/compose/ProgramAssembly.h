#pragma once

#include "ProgramText.h"

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace tessivar::ui {

class ProgramDocument;

// "組み立て": links the program in the editor, each directive replaced by the
// programs it names, into a plain program that a window of its own takes.
// Names are looked up beside the program's file and among the examples; a
// program without a file finds them among the examples.
class ProgramAssembly : public QObject {
    Q_OBJECT
public:
    // `window` owns the error box shown when linking fails.
    ProgramAssembly(ProgramDocument& document, QPlainTextEdit& editor, QWidget& window);

    void Assemble();

signals:
    // The linked program, with the name it goes by until it is saved.
    void Assembled(const QString& name, const TextLines& lines);

private:
    ProgramDocument& document_;
    QPlainTextEdit& editor_;
    QWidget& window_;
};

} // namespace tessivar::ui
