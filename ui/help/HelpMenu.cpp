/*
 * Builds the Help menu with two page windows and an About box. The actions start without text, and
 * ShowTexts fills them in at construction and again on each language change.
 */
#include "HelpMenu.h"

#include "AboutText.h"
#include "HelpPage.h"

#include <QAction>
#include <QEvent>
#include <QMessageBox>

namespace tessivar::ui {

HelpMenu::HelpMenu(QWidget* window)
    : QMenu(window),
      manual_(new HelpPage(QStringLiteral("manual"), window)),
      instructionCard_(new HelpPage(QStringLiteral("instructions"), window))
{
    manualAction_ = addAction(QString());
    instructionCardAction_ = addAction(QString());
    addSeparator();
    aboutAction_ = addAction(QString());
    connect(manualAction_, &QAction::triggered, manual_, &HelpPage::Open);
    connect(instructionCardAction_, &QAction::triggered, instructionCard_, &HelpPage::Open);
    connect(aboutAction_, &QAction::triggered, this, &HelpMenu::ShowAbout);
    ShowTexts();
}

void HelpMenu::changeEvent(QEvent* event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ShowTexts();
}

void HelpMenu::ShowTexts()
{
    setTitle(tr("ヘルプ"));
    manualAction_->setText(tr("使い方"));
    instructionCardAction_->setText(tr("命令一覧"));
    aboutAction_->setText(tr("バージョン情報"));
    manual_->setWindowTitle(tr("Tessivar の使い方"));
    instructionCard_->setWindowTitle(tr("URM の命令一覧"));
}

void HelpMenu::ShowAbout()
{
    // The About box is centred on the window that owns the menu.
    QMessageBox::about(parentWidget(), tr("Tessivar について"), AboutText());
}

} // namespace tessivar::ui
