/*
 * Turns a link error into lines of text in the chosen language. The first line gives the fault's
 * file and line, followed by the problem's wording; each call that led to the fault then adds one
 * indented line. The kind of problem is held in a variant, and std::visit picks the matching
 * overload of ProblemText for it. A directive fault is first turned into a Phrase by FaultPhrase.
 * Each Phrase pairs English and Japanese text, and Say fills its %1, %2 and %3 from the arguments
 * given.
 */
#include "LinkErrorText.h"

#include "Phrase.h"

#include <variant>

namespace tessivar {

namespace {

std::string Where(const SourceLine& line)
{
    return line.file + ":" + std::to_string(line.line);
}

// The separator goes before every part except the first: {"a", "b", "c"} with ", " gives "a, b,
// c", and an empty list gives "". An empty part at the front leaves the text empty, so the part
// after it gets no separator.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts) {
        text.append(text.empty() ? "" : separator).append(part);
    }
    return text;
}

// UnknownKind breaks out of the switch to the phrase below. Any value outside the listed cases
// reaches that phrase too. In every phrase, %1 stands for the word the fault was found at.
Phrase FaultPhrase(DirectiveFault fault)
{
    switch (fault) {
    case DirectiveFault::UnknownKind:
        break;
    case DirectiveFault::MissingProgram:
        return {"a program's name is missing", "プログラムの名前がありません"};
    case DirectiveFault::UnclosedQuote:
        return {"the name \"%1 has no closing double quote", "名前 \"%1 を閉じる二重引用符がありません"};
    case DirectiveFault::NotARegister:
        return {"'%1' is not a register number", "'%1' はレジスタの番号ではありません"};
    case DirectiveFault::RegisterOutOfRange:
        return {"there is no register %1: the registers are R(1) to R(256)",
                "レジスタ %1 はありません: レジスタは R(1) から R(256) までです"};
    case DirectiveFault::MissingArrow:
        return {"'-> r' naming the result's register is missing", "結果のレジスタを示す '-> r' がありません"};
    case DirectiveFault::MissingResult:
        return {"the result's register is missing after '->'", "'->' の後に結果のレジスタがありません"};
    case DirectiveFault::ExtraWord:
        return {"'%1' follows the end of the directive", "指示の終わりの後に '%1' があります"};
    case DirectiveFault::MissingRecursionArgument:
        return {"/@primrec needs the register of y after F and G",
                "/@primrec には F と G の後に y のレジスタが要ります"};
    }
    return {"'/@%1' is no directive: write /@call, /@join, /@primrec or /@mu",
            "'/@%1' という指示はありません: /@call、/@join、/@primrec、/@mu のどれかを書いてください"};
}

class ProblemText {
public:
    explicit ProblemText(Language language) : language_(language) {}

    // The fault's word fills %1 of the fault's phrase, and that finished sentence becomes %1 of
    // the outer phrase.
    std::string operator()(const link_problem::UnreadableDirective& problem) const
    {
        return Say(language_, {"cannot read the directive: %1", "指示を読めません: %1"},
                   {Say(language_, FaultPhrase(problem.problem.fault), {problem.problem.word})});
    }

    // The places are the paths that were tried, followed by one entry for each example folder, all
    // joined with ", ".
    std::string operator()(const link_problem::ProgramNotFound& problem) const
    {
        std::vector<std::string> places = problem.tried;
        for (const std::string& folder : problem.exampleFolders) {
            places.push_back(Say(language_, {"the examples in %1", "%1 のサンプル"}, {folder}));
        }
        return Say(language_, {"no program '%1' (looked for %2)", "プログラム '%1' が見つかりません (探した場所: %2)"},
                   {problem.name, Joined(places, ", ")});
    }

    std::string operator()(const link_problem::ProgramUnreadable& problem) const
    {
        // The reason is a phrase of its own, said with no arguments.
        return Say(language_, problem.reason);
    }

    std::string operator()(const link_problem::CallsItself& problem) const
    {
        // A cycle {"a", "b", "a"} is shown as "a → b → a".
        return Say(language_, {"a program calls itself: %1", "プログラムが自分自身を呼び出しています: %1"},
                   {Joined(problem.cycle, " → ")});
    }

    std::string operator()(const link_problem::WrongArgumentCount& problem) const
    {
        return Say(language_,
                   {"%1 takes %2 input(s), as many as its line '/ 入力例:' names, but is given %3",
                    "%1 の入力は '/ 入力例:' の行と同じ %2 個ですが、%3 個渡しています"},
                   {problem.path, std::to_string(problem.inputs), std::to_string(problem.given)});
    }

    std::string operator()(const link_problem::RegistersPastLimit& problem) const
    {
        return Say(language_,
                   {"%1 needs %2 registers with those of its calls; above the caller's R(%3) they would pass R(256)",
                    "%1 には呼び出し先の分も含めてレジスタが %2 個要り、呼び出し元の R(%3) の上では R(256) を超えます"},
                   {problem.path, std::to_string(problem.callRegisters), std::to_string(problem.callerRegisters)});
    }

    std::string operator()(const link_problem::LinesPastLimit& problem) const
    {
        return Say(language_,
                   {"the linked program would have %1 lines or more, past line 2147483646, the last a jump can name",
                    "リンクしたプログラムは %1 行以上になり、ジャンプ先にできる最後の行 2147483646 を超えます"},
                   {std::to_string(problem.lines)});
    }

private:
    Language language_;
};

} // namespace

// The chain is read from its last entry to its first. For a chain {X, Y}, the result is the
// problem line, then "  called from Y", then "  called from X".
std::vector<std::string> LinkErrorLines(const LinkError& error, Language language)
{
    std::vector<std::string> lines{Where(error.at) + ": " + std::visit(ProblemText(language), error.problem)};
    for (auto call = error.chain.rbegin(); call != error.chain.rend(); ++call) {
        lines.push_back(Say(language, {"  called from %1", "  呼び出し元: %1"}, {Where(*call)}));
    }
    return lines;
}

} // namespace tessivar
