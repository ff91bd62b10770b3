/*
 * Asks for a file name to save with Qt's file dialog, then completes that name with the chosen
 * type's extension.
 */
#include "CostSaveChooser.h"

#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tessivar::ui {

std::optional<ChosenSaveFile> ChooseWithSaveDialog(QWidget& parent, const QStringList& nameFilters)
{
    QFileDialog dialog(&parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(nameFilters);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Cancelling the dialog, or accepting with no file, gives nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ChosenSaveFile{dialog.selectedFiles().first(), FilterExtension(dialog.selectedNameFilter())};
}

QString PathWithExtension(const ChosenSaveFile& chosen)
{
    // "table" with type "csv" becomes "table.csv"; "table.txt" and any name typed under the "*"
    // type are left as they are.
    if (!QFileInfo(chosen.path).suffix().isEmpty() || chosen.typeExtension == QStringLiteral("*"))
        return chosen.path;
    return chosen.path + QLatin1Char('.') + chosen.typeExtension;
}

} // namespace tessivar::ui
