#pragma once

#include <QMenu>

class QAction;

namespace tessivar::ui {

class HelpPage;

// The Help menu of a main window: the manual and the instruction card, each
// in a window of its own that may stay open beside the main window, and the
// About box. It shows its texts in the language in use, and again when that
// changes.
class HelpMenu : public QMenu {
    Q_OBJECT
public:
    explicit HelpMenu(QWidget* window);

    QAction* ManualAction() const { return manualAction_; }
    QAction* InstructionCardAction() const { return instructionCardAction_; }
    QAction* AboutAction() const { return aboutAction_; }
    HelpPage* Manual() const { return manual_; }
    HelpPage* InstructionCard() const { return instructionCard_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();
    void ShowAbout();

    HelpPage* manual_;
    HelpPage* instructionCard_;
    QAction* manualAction_ = nullptr;
    QAction* instructionCardAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

} // namespace tessivar::ui
