/*
 * Opens the cost dialog for the machine at Set as a window that deletes itself on close, or, with
 * no such machine, shows the nothing-to-execute message and returns null.
 */
#include "CostDialogOpening.h"

#include "CostDialog.h"
#include "MachineError.h"
#include "MessageBoxes.h"
#include "MessageText.h"

namespace tessivar::ui {

CostDialog* OpenCostDialog(QWidget& window, const Machine* machineAtSet)
{
    if (machineAtSet == nullptr) {
        ShowMessage(&window, MessageText(NothingToExecuteError().message));
        return nullptr;
    }
    auto* dialog = new CostDialog(*machineAtSet, &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

} // namespace tessivar::ui
