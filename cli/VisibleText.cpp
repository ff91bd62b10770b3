/*
 * Rewrites text one character at a time so that control characters and malformed UTF-8 show up as
 * visible symbols.
 */
#include "VisibleText.h"

#include "UnicodeText.h"

#include <algorithm>
#include <optional>

namespace tessivar {

namespace {

char32_t Shown(char32_t c)
{
    if (c < 0x20 && c != U'\t') {
        // The control pictures follow C0 in order, so 0x0A becomes U+240A.
        return U'\u2400' + c;
    }
    if (c == 0x7F) {
        return U'\u2421';
    }
    // A terminal may read U+009B as the start of an escape sequence.
    if (c >= 0x80 && c < 0xA0) {
        return ReplacementCharacter;
    }
    return c;
}

} // namespace

std::string VisibleText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const std::optional<Utf8Character> read = ReadUtf8Character(text);
        AppendUtf8(shown, read ? Shown(read->codePoint) : ReplacementCharacter);
        // A byte that starts no valid character is replaced and skipped alone, so each bad byte
        // gives one U+FFFD and reading resumes at the next byte.
        text.remove_prefix(read ? read->length : 1);
    }
    return shown;
}

std::string VisibleColumn(std::string_view text)
{
    std::string shown = VisibleText(text);
    // UTF-8 never uses byte 0x09 inside a multibyte character, so this byte-wise replace changes
    // only real tabs.
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    return shown;
}

} // namespace tessivar
