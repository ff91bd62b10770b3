/*
 * Parses a directive line into its kind, program names, argument registers and result register, or
 * else into the first problem found. ParseDirective drops the prefix and SplitWords cuts the rest
 * into words. Reader then takes them in order: the keyword, one program (two for primrec), and,
 * for every kind but join, registers up to the arrow and one result register. Each check reports
 * through Fail, which throws a Fault that only ParseDirective catches and turns into the returned
 * DirectiveProblem.
 */
#include "Directive.h"

#include <array>
#include <optional>
#include <utility>

namespace tessivar {

namespace {

constexpr std::string_view kArrow = "->";

// Kind and DirectiveKeyword both read this table, so a keyword parses and prints the same way.
constexpr std::array<std::pair<std::string_view, DirectiveKind>, 4> kKeywords{{
    {"call", DirectiveKind::Call},
    {"join", DirectiveKind::Join},
    {"primrec", DirectiveKind::PrimRec},
    {"mu", DirectiveKind::Mu},
}};

// Blanks and control characters, as between the fields of an instruction.
bool IsBlank(char c)
{
    // The unsigned cast keeps the bytes of UTF-8 characters, 0x80 and up, out of the blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

struct Word {
    std::string text{};
    bool quoted = false;

    // A quoted "->" is a name, not the arrow.
    bool IsArrow() const { return !quoted && text == kArrow; }
};

// Thrown within this file only: the first fault ends the reading.
struct Fault {
    DirectiveProblem problem;
};

[[noreturn]] void Fail(DirectiveFault fault, std::string word = {})
{
    throw Fault{{fault, std::move(word)}};
}

// `rest` starts after the opening quote.
Word TakeQuoted(std::string_view& rest)
{
    Word word{.quoted = true};
    while (!rest.empty()) {
        const char c = rest.front();
        rest.remove_prefix(1);
        if (c != '"') {
            word.text += c;
        } else if (!rest.empty() && rest.front() == '"') {
            word.text += '"';
            rest.remove_prefix(1);
        } else {
            return word;
        }
    }
    // At the end of the line without a closing quote, the text read so far is reported.
    Fail(DirectiveFault::UnclosedQuote, word.text);
}

Word TakePlain(std::string_view& rest)
{
    // The arrow splits words even without blanks, so 1->2 reads as 1, -> and 2. A quote inside a
    // plain word stays a character.
    if (rest.starts_with(kArrow)) {
        rest.remove_prefix(kArrow.size());
        return {std::string(kArrow)};
    }
    std::size_t length = 0;
    while (length < rest.size() && !IsBlank(rest[length]) && !rest.substr(length).starts_with(kArrow)) {
        ++length;
    }
    Word word{std::string(rest.substr(0, length))};
    rest.remove_prefix(length);
    return word;
}

std::vector<Word> SplitWords(std::string_view rest)
{
    std::vector<Word> words;
    while (true) {
        while (!rest.empty() && IsBlank(rest.front())) {
            rest.remove_prefix(1);
        }
        if (rest.empty()) {
            return words;
        }
        if (rest.front() == '"') {
            rest.remove_prefix(1);
            words.push_back(TakeQuoted(rest));
        } else {
            words.push_back(TakePlain(rest));
        }
    }
}

// Decimal digits naming R(1) to R(256).
int RegisterNumber(const Word& word)
{
    // A quoted number is not a register.
    if (word.quoted || word.text.empty() || word.text.find_first_not_of("0123456789") != std::string::npos) {
        Fail(DirectiveFault::NotARegister, word.text);
    }
    // Leading zeros are dropped, so 007 is R(7), while 0 and 000 become 0 and fail the range
    // check.
    const std::size_t first = word.text.find_first_not_of('0');
    const std::string_view digits = first == std::string::npos ? "0" : std::string_view(word.text).substr(first);
    // More than three significant digits is out of range anyway, so it becomes 0 instead of going
    // to stoi, where it could overflow.
    const int number = digits.size() > 3 ? 0 : std::stoi(std::string(digits));
    if (number < 1 || number > 256) {
        Fail(DirectiveFault::RegisterOutOfRange, word.text);
    }
    return number;
}

class Reader {
public:
    explicit Reader(std::vector<Word> words) : words_(std::move(words)) {}

    Directive Read()
    {
        Directive directive{.kind = Kind()};
        const std::size_t programCount = directive.kind == DirectiveKind::PrimRec ? 2 : 1;
        for (std::size_t index = 0; index < programCount; ++index) {
            directive.programs.push_back(Program());
        }
        // Join ends after its program, so any further word, even an arrow, is an extra word.
        if (directive.kind != DirectiveKind::Join) {
            while (!AtEnd() && !Peek().IsArrow()) {
                directive.arguments.push_back(RegisterNumber(Take()));
            }
            if (AtEnd()) {
                Fail(DirectiveFault::MissingArrow);
            }
            Take();
            if (AtEnd()) {
                Fail(DirectiveFault::MissingResult);
            }
            directive.result = RegisterNumber(Take());
        }
        // Extra words are checked before primrec's argument count, so a line with both faults
        // reports the extra word. Call and mu may have no arguments.
        if (!AtEnd()) {
            Fail(DirectiveFault::ExtraWord, Peek().text);
        }
        if (directive.kind == DirectiveKind::PrimRec && directive.arguments.empty()) {
            Fail(DirectiveFault::MissingRecursionArgument);
        }
        return directive;
    }

private:
    DirectiveKind Kind()
    {
        // Nothing after the prefix gives an empty keyword, reported as unknown. A quoted keyword
        // matches too, since only the text is compared.
        const std::string keyword = AtEnd() ? std::string() : Take().text;
        for (const auto& [name, kind] : kKeywords) {
            if (keyword == name) {
                return kind;
            }
        }
        Fail(DirectiveFault::UnknownKind, keyword);
    }

    std::string Program()
    {
        // An arrow or an empty quoted word where a name belongs counts as a missing program, while
        // a name that looks like a register is accepted.
        if (AtEnd() || Peek().IsArrow() || Peek().text.empty()) {
            Fail(DirectiveFault::MissingProgram);
        }
        return Take().text;
    }

    // Peek and Take are only called after AtEnd has been found false.
    bool AtEnd() const { return next_ == words_.size(); }
    const Word& Peek() const { return words_[next_]; }
    const Word& Take() { return words_[next_++]; }

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

} // namespace

bool IsDirectiveLine(std::string_view line)
{
    return line.starts_with(kDirectivePrefix);
}

std::variant<Directive, DirectiveProblem> ParseDirective(std::string_view line)
{
    // The line must start with the prefix, as IsDirectiveLine checks. A shorter line makes substr
    // throw std::out_of_range, which is not a Fault and is not caught here.
    try {
        // The keyword follows "/@" directly: "/@call", not "/@ call".
        std::string_view rest = line.substr(kDirectivePrefix.size());
        // A blank right after the prefix makes an unknown kind with no word.
        if (rest.empty() || IsBlank(rest.front())) {
            Fail(DirectiveFault::UnknownKind);
        }
        return Reader(SplitWords(rest)).Read();
    } catch (const Fault& fault) {
        return fault.problem;
    }
}

std::string_view DirectiveKeyword(DirectiveKind kind)
{
    for (const auto& [name, each] : kKeywords) {
        if (each == kind) {
            return name;
        }
    }
    // A kind missing from kKeywords gives an empty view.
    return {};
}

} // namespace tessivar
