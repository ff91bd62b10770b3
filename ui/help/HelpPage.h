#pragma once

#include <QDialog>

class QTextBrowser;

namespace tessivar::ui {

// A page of help in a window of its own beside the main window: the Markdown
// file ":/help/<name>_<language code>.md" of the language in use, shown again
// in the new language when it changes.
class HelpPage : public QDialog {
    Q_OBJECT
public:
    HelpPage(QString name, QWidget* parent);

    // Shows the page, or brings it to the front where it is already shown.
    void Open();
    QTextBrowser* Browser() const { return browser_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowText();

    QString name_;
    QTextBrowser* browser_;
};

} // namespace tessivar::ui
