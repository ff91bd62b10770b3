/*
 * Chooses, saves and applies the interface language. Settings store the language code, and
 * anything unreadable falls back to Japanese. UseLanguage swaps the installed translators, which
 * are kept in one static record that LanguageInUse reads back. The program's own texts are written
 * in Japanese and the toolkit's in English, so at most one translator is in place at any time.
 */
#include "Language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace tessivar::ui {

namespace {

const QString LanguageKey = QStringLiteral("language");

// The translators now installed, both null when none are, and the language they were chosen for.
struct Translators {
    QTranslator* program = nullptr;
    QTranslator* toolkit = nullptr;
    Language language = Language::Japanese;
};

Translators& Installed()
{
    // A function-local static, created on first use.
    static Translators translators;
    return translators;
}

// Both uninstalls and deletes, then nulls the pointer, so calling it twice is harmless.
void Remove(QTranslator*& translator)
{
    if (translator == nullptr)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// A translator owned by the application, or none when `load` finds no file.
template <typename Load> QTranslator* Install(Load load)
{
    // The application is the parent, but Remove deletes it explicitly when the language changes.
    auto* translator = new QTranslator(qApp);
    // Without a file no translator is installed, and the texts stay as written.
    if (!load(*translator)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

QString CodeText(Language language)
{
    const std::string_view code = LanguageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

Language SavedLanguage()
{
    // A missing or unknown saved code gives Japanese.
    return LanguageOfCode(QSettings().value(LanguageKey).toString().toStdString()).value_or(Language::Japanese);
}

void SaveLanguage(Language language)
{
    QSettings().setValue(LanguageKey, CodeText(language));
}

void UseLanguage(Language language)
{
    Translators& installed = Installed();
    // The old translators are cleared first, so that switching never stacks two of them.
    Remove(installed.program);
    Remove(installed.toolkit);
    // The language is recorded even when no translation file is found.
    installed.language = language;
    // The toolkit speaks English of itself, the program Japanese.
    if (language == Language::Japanese)
        installed.toolkit = Install([](QTranslator& translator) {
            // Japanese needs only Qt's own translation for its dialogs and standard buttons.
            return translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
    else
        installed.program = Install([language](QTranslator& translator) {
            // Any other language loads only the program's file, from the resources, and the
            // toolkit stays English.
            return translator.load(QStringLiteral(":/i18n/tessivar_%1.qm").arg(CodeText(language)));
        });
}

Language LanguageInUse()
{
    return Installed().language;
}

} // namespace tessivar::ui
