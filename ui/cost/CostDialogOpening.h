#pragma once

class QWidget;

namespace tessivar {
class Machine;
}

namespace tessivar::ui {

class CostDialog;

// "コスト" in the Debug menu: a dialog of its own beside `window`, which goes
// when it is closed, for the machine right after Set; when there is none,
// the message a step before Set shows, and no dialog.
CostDialog* OpenCostDialog(QWidget& window, const Machine* machineAtSet);

} // namespace tessivar::ui
