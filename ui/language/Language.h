#pragma once

#include "SpokenLanguages.h"

#include <QString>

namespace tessivar::ui {

// The language's code as text of the toolkit, for settings and file names.
QString CodeText(Language language);

// The language chosen last in the window, remembered across starts;
// Japanese until one is chosen.
Language SavedLanguage();
void SaveLanguage(Language language);

// Puts the texts of the program and of the toolkit (dialogs, standard
// buttons, editor menus) in `language`. Every widget is then told of the
// change and shows its texts anew.
void UseLanguage(Language language);
Language LanguageInUse();

} // namespace tessivar::ui
