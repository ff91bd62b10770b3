#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessivar {

// A line that begins with "/@" is a directive: a comment to the machine, to the
// linker the place for another program's lines.
inline constexpr std::string_view kDirectivePrefix = "/@";

bool IsDirectiveLine(std::string_view line);

enum class DirectiveKind {
    Call, // /@call P a1 … an -> r
    Join, // /@join P
    PrimRec, // /@primrec F G a1 … an ay -> r
    Mu, // /@mu F a1 … an -> r
};

// A directive as written: programs by the names given, registers by number.
struct Directive {
    DirectiveKind kind = DirectiveKind::Call;
    std::vector<std::string> programs{}; // P, or F then G
    std::vector<int> arguments{}; // a1 … an, and for /@primrec ay last
    int result = 0; // r; 0 for /@join

    bool operator==(const Directive&) const = default;
};

enum class DirectiveFault {
    UnknownKind, // `word` follows "/@": not call, join, primrec or mu
    MissingProgram, // no program named where one must be
    UnclosedQuote, // a name in double quotes that does not end
    NotARegister, // `word` stands where a register number must
    RegisterOutOfRange, // `word` is 0 or above 256
    MissingArrow, // no "->" before the result register
    MissingResult, // nothing after "->"
    ExtraWord, // `word` follows where the directive ends
    MissingRecursionArgument, // /@primrec names no register for y
};

struct DirectiveProblem {
    DirectiveFault fault = DirectiveFault::UnknownKind;
    std::string word; // the word at fault, for the faults that name one

    bool operator==(const DirectiveProblem&) const = default;
};

// Reads a directive line (IsDirectiveLine): words are separated by blanks, a
// name with blanks is written in double quotes (a doubled one stands for one),
// and "->" stands alone or between words.
std::variant<Directive, DirectiveProblem> ParseDirective(std::string_view line);

// "call", "join", "primrec" or "mu".
std::string_view DirectiveKeyword(DirectiveKind kind);

} // namespace tessivar
