#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tessivar {

// The languages Tessivar speaks, on the command line and in the window; the
// machine's messages are put into them at the edge. Japanese is its own;
// English comes from a translation, as further languages would.
enum class Language { Japanese, English };

// A language with its code ("ja", "en": as --lang takes them and the
// settings keep them) and its name in itself, which reads the same in every
// language.
struct SpokenLanguage {
    Language language;
    std::string_view code;
    std::string_view ownName;
};

// Every language spoken, Japanese first.
std::span<const SpokenLanguage> SpokenLanguages();

std::string_view LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

} // namespace tessivar
