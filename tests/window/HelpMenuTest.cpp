/*
 * Checks the Help menu of the main window that ShownForm provides: its place in the menu bar, its
 * item texts, the two help pages it opens and the About box. The pages are driven through a table
 * of member-function pointers, so one loop covers both the Japanese checks and the checks after
 * the English switch. The fixture restores Japanese and empties QSettings after each test, so a
 * language switch made in one test does not carry into the next.
 */
#include "ShownForm.h"

#include "HelpMenu.h"
#include "HelpPage.h"
#include "Language.h"
#include "MessageBoxWatcher.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>

namespace tessivar::ui::test {
namespace {

class HelpMenuTest : public ShownForm {
protected:
    // Restores Japanese and empties QSettings so the next test starts in Japanese with no stored
    // settings.
    void TearDown() override
    {
        UseLanguage(Language::Japanese);
        QSettings().clear();
    }

    // The windows hear of a new language from the event loop.
    void ChooseEnglish()
    {
        form.LanguageAction(Language::English)->trigger();
        // Passing nullptr delivers the queued LanguageChange events to every receiver now, so
        // checks right after this call already see the retranslated texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

// Keeps the menu order and skips separators, so a joined string compares only the visible item
// texts.
QStringList Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

// A page's first line is its heading, which its window's title repeats.
void ExpectHeading(const HelpPage& page, const char* heading)
{
    const QTextBlock first = page.Browser()->document()->firstBlock();
    EXPECT_EQ(first.text(), QString::fromUtf8(heading));
    // Level 1 makes the first block an h1 heading, not merely large or bold text.
    EXPECT_EQ(first.blockFormat().headingLevel(), 1);
    EXPECT_EQ(page.windowTitle(), QString::fromUtf8(heading));
}

TEST_F(HelpMenuTest, ComesAfterTheDebugMenuWithItsThreeItems)
{
    EXPECT_EQ(Texts(form.mainMenu->actions()).join(QLatin1Char(' ')), QString::fromUtf8("ファイル デバッグ ヘルプ"));
    EXPECT_EQ(Texts(form.helpMenu->actions()).join(QLatin1Char(' ')),
              QString::fromUtf8("使い方 命令一覧 バージョン情報"));
}

// Holds getter pointers into HelpMenu so the same loop can fetch each page's action and window,
// with that page's heading in each language.
struct PageCase {
    QAction* (HelpMenu::*action)() const;
    HelpPage* (HelpMenu::*page)() const;
    const char* japaneseHeading;
    const char* englishHeading;
};

const PageCase kPages[] = {
    {&HelpMenu::ManualAction, &HelpMenu::Manual, "Tessivar の使い方", "Using Tessivar"},
    {&HelpMenu::InstructionCardAction, &HelpMenu::InstructionCard, "URM の命令一覧", "URM instruction reference"},
};

// Each page opens beside the window, which stays usable, and an open page
// turns to the language chosen.
TEST_F(HelpMenuTest, PagesOpenInTheLanguageInUseAndFollowASwitch)
{
    for (const PageCase& page : kPages) {
        SCOPED_TRACE(page.englishHeading);
        HelpPage& shown = *(form.helpMenu->*page.page)();
        // The page already exists before its action runs and must stay hidden until the action is
        // triggered.
        ASSERT_FALSE(shown.isVisible());
        (form.helpMenu->*page.action)()->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        // No active modal widget means the page opened without blocking the main window.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ExpectHeading(shown, page.japaneseHeading);
        // The instruction form appears in both languages, so this checks that the body loaded as
        // well as the heading.
        EXPECT_TRUE(shown.Browser()->toPlainText().contains(QStringLiteral("J(m,n,q)")));
    }
    ChooseEnglish();
    for (const PageCase& page : kPages) {
        SCOPED_TRACE(page.englishHeading);
        const HelpPage& shown = *(form.helpMenu->*page.page)();
        // Pages opened before the switch stay open; only their text changes.
        EXPECT_TRUE(shown.isVisible());
        ExpectHeading(shown, page.englishHeading);
        EXPECT_TRUE(shown.Browser()->toPlainText().contains(QStringLiteral("J(m,n,q)")));
    }
}

TEST_F(HelpMenuTest, AboutNamesTheVersionTheLicenceAndQt)
{
    MessageBoxWatcher boxes;
    form.helpMenu->AboutAction()->trigger();
    // The watcher records message boxes shown while it lives; exactly one must appear.
    ASSERT_EQ(boxes.Seen().size(), 1u);
    const QString& text = boxes.Seen()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("Tessivar " TESSIVAR_VERSION))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("MIT License"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Copyright \\(c\\) \\d{4} \\S"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(qVersion()))) << text.toStdString();
}

} // namespace
} // namespace tessivar::ui::test
