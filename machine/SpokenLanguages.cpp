/*
 * Keeps the fixed table of spoken languages and finds entries in it both ways, by language and by
 * code.
 */
#include "SpokenLanguages.h"

#include <algorithm>
#include <array>

namespace tessivar {

namespace {

constexpr std::array kSpokenLanguages = {
    SpokenLanguage{Language::Japanese, "ja", "日本語"},
    SpokenLanguage{Language::English, "en", "English"},
};

} // namespace

std::span<const SpokenLanguage> SpokenLanguages()
{
    return kSpokenLanguages;
}

std::string_view LanguageCode(Language language)
{
    // Each Language value has an entry in the table, so the match is read without checking it
    // against end.
    return std::ranges::find(kSpokenLanguages, language, &SpokenLanguage::language)->code;
}

std::optional<Language> LanguageOfCode(std::string_view code)
{
    const auto* spoken = std::ranges::find(kSpokenLanguages, code, &SpokenLanguage::code);
    // A code not in the table, such as "fr", gives no language.
    if (spoken == kSpokenLanguages.end())
        return std::nullopt;
    return spoken->language;
}

} // namespace tessivar
