/*
 * Builds the program open and save dialogs from one bar-separated filter string that is translated
 * at run time and turned into Qt name filters. ShowProgramFilters runs when a dialog is created
 * and can run again later, keeping the chosen entry by its position in the list. The save dialog
 * skips Qt's overwrite question, so MayReplaceFile asks it instead, once the final name is known.
 */
#include "FileDialogs.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace tessivar::ui {

namespace {

QFileDialog* CreateProgramDialog(QWidget* parent, QFileDialog::AcceptMode mode)
{
    // The dialog is a child of `parent`, so Qt deletes it along with `parent` unless the caller
    // deletes it first.
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(mode);
    // Open accepts only a file that already exists; save accepts any name.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    ShowProgramFilters(*dialog);
    return dialog;
}

} // namespace

QString ProgramFileFilter()
{
    return QCoreApplication::translate("FileDialogs", "URM Program|*.urm|テキストファイル|*.txt|すべてのファイル|*.*");
}

void ShowProgramFilters(QFileDialog& dialog)
{
    // Finds the position of the filter chosen now. A new dialog, or one whose choice is not in its
    // list, gets -1 from indexOf, which is raised to 0 so the first entry is chosen.
    const qsizetype selected = std::max<qsizetype>(0, dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    const QStringList filters = QtNameFilters(ProgramFileFilter());
    dialog.setNameFilters(filters);
    // Falls back to the first entry when the new list is shorter than the position kept.
    dialog.selectNameFilter(filters.value(selected, filters.first()));
}

QStringList QtNameFilters(const QString& barSeparatedFilter)
{
    const QStringList parts = barSeparatedFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Takes parts in name and pattern pairs. An empty entry in a pattern list is skipped, so
    // "Text|*.txt;;*.text" becomes "Text (*.txt *.text)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        filters.append(parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

QString FilterExtension(const QString& nameFilter)
{
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    // Takes the text after the last '(' up to the first space and drops ')'. With no '(' at all,
    // the whole string is used. Everything after the first dot is kept, so "(*.tar.gz)" gives
    // "tar.gz".
    const QString firstPattern = nameFilter.mid(open + 1).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')'));
    return firstPattern.section(QLatin1Char('.'), 1);
}

QFileDialog* CreateOpenDialog(QWidget* parent)
{
    return CreateProgramDialog(parent, QFileDialog::AcceptOpen);
}

QFileDialog* CreateSaveDialog(QWidget* parent)
{
    return CreateProgramDialog(parent, QFileDialog::AcceptSave);
}

bool MayReplaceFile(QWidget& parent, const QString& path)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationTitle),
                    QCoreApplication::translate("FileDialogs", "%1 は既に存在します。\n置き換えますか？")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::NoButton, &parent);
    QPushButton* replace
        = box.addButton(QCoreApplication::translate("FileDialogs", "置き換える"), QMessageBox::AcceptRole);
    // Cancel is the default button. Closing the box any other way also leaves clickedButton
    // different from `replace`, so the result is false.
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("FileDialogs", "キャンセル"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == replace;
}

} // namespace tessivar::ui
