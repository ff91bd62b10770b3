/*
 * Shows a help page read from a Markdown resource in a dialog of its own. The page text is loaded
 * only when the dialog opens from hidden or when the language changes while it is showing. Each
 * load also sets the page margin and pads the tables.
 */
#include "HelpPage.h"

#include "Language.h"

#include <QEvent>
#include <QFile>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>

namespace tessivar::ui {

namespace {

constexpr QSize kPageSize(640, 560);
constexpr int kPageMargin = 12;
constexpr int kCellPadding = 3;

QString ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Markdown tables come without room around the words in their cells.
void SpaceOutTables(const QTextDocument& page)
{
    // Only tables directly in the root frame are reached.
    for (QTextFrame* frame : page.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(kCellPadding);
            // Collapsed borders keep the padded cells from doubling their border lines.
            format.setBorderCollapse(true);
            table->setFormat(format);
        }
}

} // namespace

HelpPage::HelpPage(QString name, QWidget* parent) : QDialog(parent), name_(std::move(name)), browser_(new QTextBrowser)
{
    // Links open in the system browser rather than in this page.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kPageSize);
}

// The page is read when it is first shown, not with every window.
void HelpPage::Open()
{
    // A page that is already showing keeps its text and scroll position.
    if (!isVisible())
        ShowText();
    show();
    raise();
    activateWindow();
}

void HelpPage::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A hidden page is not reloaded now; Open reads it in whatever language is in use then.
    if (event->type() == QEvent::LanguageChange && isVisible())
        ShowText();
}

void HelpPage::ShowText()
{
    // For example, the name "manual" gives ":/help/manual_<code>.md".
    const QString path = QStringLiteral(":/help/%1_%2.md").arg(name_, CodeText(LanguageInUse()));
    // A missing resource reads as empty text, so the page shows blank.
    browser_->setMarkdown(ReadResource(path));
    browser_->document()->setDocumentMargin(kPageMargin);
    SpaceOutTables(*browser_->document());
}

} // namespace tessivar::ui
