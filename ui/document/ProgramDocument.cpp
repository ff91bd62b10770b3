#include "ProgramDocument.h"

#include "BackgroundFileRead.h"
#include "EditorFill.h"
#include "EditorLines.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "MessageText.h"
#include "PathLabel.h"
#include "ProgramFile.h"
#include "ProgramSizeLimit.h"
#include "RecentFiles.h"
#include "SaveAsName.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace tessivar::ui {

namespace {

// What the path label and the title show for a program without a file.
const QString kNoFileName = QStringLiteral("New.urm");

// Files up to this size are read at once, in a few milliseconds.
constexpr qint64 kReadAtOnceBytes = 256 * 1024;

} // namespace

ProgramDocument::ProgramDocument(QPlainTextEdit& editor, PathLabel& pathLabel, QWidget& window,
                                 std::unique_ptr<FileChooser> chooser)
    : QObject(&window),
      editor_(editor),
      pathLabel_(pathLabel),
      window_(window),
      chooser_(std::move(chooser)),
      unsavedName_(kNoFileName)
{
    connect(editor_.document(), &QTextDocument::contentsChanged, this, &ProgramDocument::ShowFile);
    pathLabel_.setText(kNoFileName);
    MarkSaved();
}

ProgramDocument::~ProgramDocument() = default;

void ProgramDocument::SetFileChooser(std::unique_ptr<FileChooser> chooser)
{
    chooser_ = std::move(chooser);
}

// The editor is emptied and the program list with it; the remembered
// encoding stays.
void ProgramDocument::New()
{
    if (!MayReplaceProgram())
        return;
    Replace(std::nullopt);
    editor_.clear();
    MarkSaved();
}

void ProgramDocument::Open()
{
    if (!MayReplaceProgram())
        return;
    if (const std::optional<QString> path = chooser_->FileToOpen())
        OpenFile(*path);
}

// A read still going is dropped: the file asked for last is the one opened.
void ProgramDocument::OpenFile(const QString& path)
{
    DropReading();
    if (QFileInfo(path).size() <= kReadAtOnceBytes) {
        OpenReading(path, ReadProgramFile(path.toStdString()));
        return;
    }
    editedWhileReading_ = false;
    reading_ = new BackgroundFileRead(path, this);
    connect(editor_.document(), &QTextDocument::contentsChanged, reading_, [this] { editedWhileReading_ = true; });
    connect(reading_, &BackgroundFileRead::Read, this, [this, path] { OpenRead(path); });
}

// Work done in the editor while the file was read is not dropped without a
// question.
void ProgramDocument::OpenRead(const QString& path)
{
    ProgramFileReading reading = reading_->Take();
    reading_->deleteLater();
    reading_ = nullptr;
    if (editedWhileReading_ && !MayReplaceProgram())
        return;
    OpenReading(path, std::move(reading));
}

// The thread is left to end on its own rather than waited for.
void ProgramDocument::DropReading()
{
    if (!reading_)
        return;
    disconnect(editor_.document(), nullptr, reading_, nullptr);
    disconnect(reading_, nullptr, this, nullptr);
    connect(reading_, &BackgroundFileRead::Read, reading_, &QObject::deleteLater);
    reading_ = nullptr;
}

void ProgramDocument::OpenReading(const QString& path, ProgramFileReading reading)
{
    if (!reading.error && !ProgramFitsWindow(reading.lines, &window_))
        return;
    // Remembered even when the text after the mark fails to decode.
    if (reading.encoding)
        encoding_ = *reading.encoding;
    if (reading.error) {
        ShowErrorBox(&window_, MessageText(reading.error->message));
        return;
    }
    Replace(QFileInfo(path).absoluteFilePath());
    opening_ = new EditorFill(editor_, std::move(reading.lines));
    connect(opening_, &EditorFill::Filled, this, &ProgramDocument::Opened);
    opening_->Start();
}

void ProgramDocument::FinishOpening()
{
    if (Opening())
        opening_->Finish();
}

// Asked after the check, so that the program in the editor stays as it is.
void ProgramDocument::OpenRecentFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        ForgetRecentFile(path);
        emit RecentFileForgotten();
        ShowMessage(&window_,
                    tr("ファイル %1 が見つかりません。最近使ったファイルの一覧から外しました。")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!MayReplaceProgram())
        return;
    OpenFile(path);
}

// Without a file, Save asks for a name and the installed file is never
// written; its example input fills the register editor.
void ProgramDocument::OpenExample(const Example& example)
{
    if (!MayReplaceProgram())
        return;
    Replace(std::nullopt);
    exampleName_ = example.name;
    SetEditorLines(editor_, example.program);
    MarkSaved();
    emit ExampleInputChosen(example.registers);
}

void ProgramDocument::OpenUnsaved(const QString& name, const TextLines& lines)
{
    if (!MayReplaceProgram())
        return;
    Replace(std::nullopt);
    unsavedName_ = name;
    pathLabel_.setText(name);
    savedText_.clear();
    SetEditorLines(editor_, lines);
    ShowFile();
}

QString ProgramDocument::Name() const
{
    return path_ ? QFileInfo(*path_).fileName() : unsavedName_;
}

QString ProgramDocument::BaseName() const
{
    if (!path_ && !exampleName_.isEmpty())
        return exampleName_;
    return QFileInfo(Name()).completeBaseName();
}

void ProgramDocument::Save()
{
    if (!path_) {
        SaveAs();
        return;
    }
    Write(*path_);
}

void ProgramDocument::SaveAs()
{
    const std::optional<ChosenSaveFile> chosen = chooser_->FileToSave();
    if (!chosen)
        return;
    const QString path
        = QString::fromStdString(NameToSaveAs(chosen->path.toStdString(), chosen->typeExtension.toStdString()));
    if (QFileInfo::exists(path) && !MayReplaceFile(window_, path))
        return;
    const bool elsewhere = path_ != path;
    path_ = path;
    pathLabel_.setText(path);
    Write(path);
    if (elsewhere)
        emit FileChanged();
}

bool ProgramDocument::MayReplaceProgram()
{
    if (!Changed())
        return true;
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationTitle),
                    tr("プログラムは変更されています。保存しますか？"), QMessageBox::NoButton, &window_);
    QPushButton* save = box.addButton(tr("保存する"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("保存しない"), QMessageBox::DestructiveRole);
    box.addButton(tr("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() != save)
        return false;
    Save();
    return !Changed();
}

// Before the editor's text goes: nothing may run or be undone of the program
// the editor no longer holds, a file still being read is dropped and one
// still coming in stops where it is.
void ProgramDocument::Replace(std::optional<QString> path)
{
    DropReading();
    if (Opening())
        opening_->Stop();
    emit ProgramReplaced();
    path_ = std::move(path);
    unsavedName_ = kNoFileName;
    exampleName_.clear();
    pathLabel_.setText(path_.value_or(kNoFileName));
    emit FileChanged();
}

void ProgramDocument::Opened()
{
    MarkSaved();
    RememberRecentFile(*path_);
}

bool ProgramDocument::Opening() const
{
    return opening_ && !opening_->Ended();
}

void ProgramDocument::Write(const QString& path)
{
    FinishOpening();
    if (const std::optional<ProgramFileError> error
        = WriteProgramFile(path.toStdString(), EditorLines(editor_), encoding_)) {
        ShowFile();
        ShowErrorBox(&window_, MessageText(error->message));
        return;
    }
    MarkSaved();
    RememberRecentFile(QFileInfo(path).absoluteFilePath());
}

void ProgramDocument::MarkSaved()
{
    savedText_ = editor_.toPlainText();
    ShowTitle(false);
}

bool ProgramDocument::Changed() const
{
    return !Opening() && !EditorHolds(editor_, savedText_);
}

void ProgramDocument::ShowFile()
{
    ShowTitle(Changed());
}

// What task bars and window lists show: the file's name and the
// application's, marked while the program has unsaved changes.
void ProgramDocument::ShowTitle(bool changed)
{
    window_.setWindowTitle(Name() + QStringLiteral("[*] — ") + QString::fromUtf8(kApplicationTitle));
    window_.setWindowModified(changed);
}

} // namespace tessivar::ui
