#pragma once

#include "ExampleLibrary.h"
#include "FileChooser.h"
#include "ProgramFile.h"
#include "TextEncoding.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QPlainTextEdit;
class QWidget;

namespace tessivar::ui {

class BackgroundFileRead;
class EditorFill;
class PathLabel;

// The program as a file: which file the program editor's text belongs to, the
// encoding it is saved in, whether it has unsaved changes, and New, Open, Save
// and Save As. The path label and the window's title show the file.
//
// A long file is read on a thread of its own, then comes into the editor a
// slice at a time, while the window goes on answering. Until it is all in,
// the program counts as unchanged, the editor takes no typing, and New, Open
// or an example stop it.
class ProgramDocument : public QObject {
    Q_OBJECT
public:
    // `window` shows the file in its title and owns the questions asked.
    ProgramDocument(QPlainTextEdit& editor, PathLabel& pathLabel, QWidget& window,
                    std::unique_ptr<FileChooser> chooser);
    ~ProgramDocument() override;

    // Where file names come from (the dialogs unless set).
    void SetFileChooser(std::unique_ptr<FileChooser> chooser);

    void New();
    void Open();
    void Save();
    void SaveAs();
    // Open without the dialog: the file's lines go into the program editor;
    // a failure is shown in the error box and changes nothing.
    void OpenFile(const QString& path);
    // Puts the rest of a file still coming in into the editor at once, for
    // whatever takes the whole program (Set, Save).
    void FinishOpening();
    // A file that has gone is dropped from the recent files first.
    void OpenRecentFile(const QString& path);
    // An example comes in as a new program without a file.
    void OpenExample(const Example& example);
    // `lines` come in as a program without a file, named `name` until saved,
    // and unsaved: closing asks first, Save asks for a file name.
    void OpenUnsaved(const QString& name, const TextLines& lines);

    // The file the program was opened from or saved to; none for a new program.
    const std::optional<QString>& Path() const { return path_; }
    // The program's name as the title shows it: its file's name, or the name
    // a program without a file has.
    QString Name() const;
    // What a program made from this one is named after: its file's name
    // without suffix, the example it came from, or the name of a program
    // without a file.
    QString BaseName() const;

    // Unsaved work is never dropped without a question: true when the program
    // may be replaced (nothing changed, saved now, or the user lets it go).
    bool MayReplaceProgram();

signals:
    // The editor holds another program: New, Open or an example replaced it.
    void ProgramReplaced();
    // The program's file is another, or none: it was replaced, or saved
    // under another name. Names in it are looked up elsewhere.
    void FileChanged();
    // An example's input for the register editor.
    void ExampleInputChosen(const TextLines& registers);
    // A recent file that has gone was dropped from the list.
    void RecentFileForgotten();

private:
    void OpenRead(const QString& path);
    void DropReading();
    void OpenReading(const QString& path, ProgramFileReading reading);
    void Replace(std::optional<QString> path);
    void Opened();
    bool Opening() const;
    void Write(const QString& path);
    void MarkSaved();
    bool Changed() const;
    void ShowFile();
    void ShowTitle(bool changed);

    QPlainTextEdit& editor_;
    PathLabel& pathLabel_;
    QWidget& window_;
    std::unique_ptr<FileChooser> chooser_;
    // The file Save writes to; none for a program never saved or opened.
    std::optional<QString> path_;
    // The name of a program without a file.
    QString unsavedName_;
    // The example the program came from, until another program comes in or
    // it is saved as a file.
    QString exampleName_;
    // Every save writes in the encoding of the last file opened; a program
    // never opened is saved as plain UTF-8.
    TextEncoding encoding_ = TextEncoding::Utf8Unmarked;
    // The editor's text when it was last opened, saved or started anew.
    QString savedText_;
    // A long file being read, while it is.
    QPointer<BackgroundFileRead> reading_;
    bool editedWhileReading_ = false;
    // The file's lines still coming into the editor, while they do.
    QPointer<EditorFill> opening_;
};

} // namespace tessivar::ui
