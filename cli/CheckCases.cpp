#include "CheckCases.h"

#include "Machine.h"
#include "Phrase.h"
#include "RegisterText.h"
#include "StepCount.h"
#include "UnicodeText.h"

#include <algorithm>
#include <optional>

namespace tessivar {

namespace {

constexpr std::string_view kArrow = "->";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kStepsAtMost = "steps<=";

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A last non-blank always exists once a first one does, so the length is never computed from
    // npos; "  3 4 " gives first 2, last 4, and the result "3 4".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> BlankSeparated(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = text.find_first_not_of(kBlanks);
    while (start != std::string_view::npos) {
        // The min turns npos into the text's end, so the last word runs to the end: for "3 4",
        // start 0 and end 1 give "3", then start 2 and end 3 give "4".
        const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

// Builds the name used in messages, such as 3 giving "R3".
std::string RegisterName(std::size_t number)
{
    std::string name = "R";
    return name.append(std::to_string(number));
}

// Parses one line that holds a case; the error is the first rule it breaks.
class CaseLine {
public:
    CaseLine(std::size_t lineNumber, std::string_view text, Language language)
        : case_{.lineNumber = lineNumber, .text = std::string(text)}, language_(language)
    {}

    std::variant<CheckCase, CasesError> Parse()
    {
        const std::string_view text = case_.text;
        const std::size_t arrow = text.find(kArrow);
        if (arrow == std::string_view::npos) {
            Fail({"no '->' between the input registers and the expected ones",
                  "入力レジスタと期待するレジスタの間に '->' がありません"});
        } else if (text.find(kArrow, arrow + kArrow.size()) != std::string_view::npos) {
            Fail({"more than one '->'", "'->' が 2 つ以上あります"});
        } else if (TakeInputs(text.substr(0, arrow)) && TakeExpectations(text.substr(arrow + kArrow.size()))) {
            return std::move(case_);
        }
        // Reaching here means Fail has set error_.
        return *error_;
    }

private:
    bool TakeInputs(std::string_view text)
    {
        for (const std::string_view word : BlankSeparated(text)) {
            // The count is checked before each word is added, so the word after kRegisterCount
            // inputs fails.
            if (case_.inputs.size() == kRegisterCount) {
                return Fail({"more than %1 input registers", "入力レジスタが %1 個を超えます"},
                            {std::to_string(kRegisterCount)});
            }
            // The name comes from the word's 1-based position: the first word is R1.
            const std::string name = RegisterName(case_.inputs.size() + 1);
            const std::optional<std::int64_t> value = ParseRegisterLine(word);
            if (!value) {
                return Fail({"input %1 '%2' is not a whole number", "入力 %1 の '%2' は整数ではありません"},
                            {name, std::string(word)});
            }
            if (*value > kLargestSetValue || *value < -kLargestSetValue) {
                return Fail({"input %1 %2 is too near the 64-bit limits to be set (at most %3 either way)",
                             "入力 %1 の %2 は 64 ビットの限界に近すぎてセットできません (正負とも %3 まで)"},
                            {name, std::string(word), std::to_string(kLargestSetValue)});
            }
            // The word is kept as text rather than its parsed value, so Set reads it again as a
            // register line.
            case_.inputs.emplace_back(word);
        }
        return true;
    }

    bool TakeExpectations(std::string_view text)
    {
        const std::vector<std::string_view> words = BlankSeparated(text);
        if (words.empty()) {
            return Fail({"no expected register after '->'", "'->' の後に期待するレジスタがありません"});
        }
        for (const std::string_view word : words) {
            if (!TakeExpectation(word)) {
                return false;
            }
        }
        return true;
    }

    bool TakeExpectation(std::string_view word)
    {
        // A step budget is recognised before the "R" rule, so "steps<=60" is never taken for a
        // register.
        if (word.starts_with(kStepsAtMost)) {
            return TakeStepBudget(word.substr(kStepsAtMost.size()));
        }
        const std::size_t equals = word.find('=');
        // Both the leading "R" and an "=" are needed: "R1" and "X1=2" both fail.
        if (!word.starts_with('R') || equals == std::string_view::npos) {
            return Fail({"'%1' is not an expected register such as R1=12",
                         "'%1' は R1=12 のような期待するレジスタではありません"},
                        {std::string(word)});
        }
        const std::string_view name = word.substr(0, equals);
        // The number after "R" is read as a step count; "R0=5" fails the range and "R=5" fails to
        // parse.
        const std::optional<StepCount> number = ParseStepCount(name.substr(1));
        if (!number || *number < 1 || *number > kRegisterCount) {
            return Fail({"'%1' is not a register: R1 to %2", "'%1' はレジスタではありません (R1〜%2)"},
                        {std::string(name), RegisterName(kRegisterCount)});
        }
        // The range check above keeps the number within int.
        const int registerNumber = static_cast<int>(*number);
        const std::string_view valueText = word.substr(equals + 1);
        const std::optional<std::int64_t> value = ParseRegisterLine(valueText);
        if (!value) {
            return Fail({"expected %1 '%2' is not a whole number", "期待する %1 の '%2' は整数ではありません"},
                        {RegisterName(registerNumber), std::string(valueText)});
        }
        // A linear search over the expectations so far; "R1=2 R1=3" fails at the second word.
        if (std::ranges::any_of(case_.expected, [registerNumber](const ExpectedRegister& expected) {
                return expected.registerNumber == registerNumber;
            })) {
            return Fail({"%1 is expected twice", "%1 が 2 回期待されています"}, {RegisterName(registerNumber)});
        }
        case_.expected.push_back({registerNumber, *value});
        return true;
    }

    bool TakeStepBudget(std::string_view count)
    {
        // A second "steps<=" fails even when the first one holds the same count.
        if (case_.mostSteps) {
            return Fail({"steps<= is given twice", "steps<= が 2 回あります"});
        }
        // The parsed count is stored before it is checked, and a failed parse leaves the budget
        // empty.
        case_.mostSteps = ParseStepCount(count);
        if (!case_.mostSteps) {
            return Fail({"steps<= needs a whole number of 0 or more, not '%1'",
                         "steps<= には 0 以上の整数が要ります ('%1' ではなく)"},
                        {std::string(count)});
        }
        return true;
    }

    // Fail always returns false, so each check can return it directly.
    bool Fail(const Phrase& phrase, const std::vector<std::string>& args = {})
    {
        error_ = CasesError{case_.lineNumber, Say(language_, phrase, args)};
        return false;
    }

    CheckCase case_;
    Language language_;
    std::optional<CasesError> error_;
};

} // namespace

std::variant<std::vector<CheckCase>, CasesError> ParseCheckCases(std::string_view text, Language language)
{
    // The mark is skipped only at the very start of the text.
    if (text.starts_with(kUtf8Mark)) {
        text.remove_prefix(kUtf8Mark.size());
    }
    std::vector<CheckCase> cases;
    const TextLines lines = SplitTextLines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::size_t lineNumber = index + 1;
        if (!IsValidUtf8(lines[index])) {
            return CasesError{lineNumber, Say(language, {"not UTF-8 text", "UTF-8 のテキストではありません"})};
        }
        // The cut at the first "#" anywhere means no value can hold "#"; with no "#", substr keeps
        // the whole line.
        const std::string_view line = Trimmed(std::string_view(lines[index]).substr(0, lines[index].find('#')));
        // Blank and comment-only lines are skipped, but they still count toward the line numbers
        // in errors.
        if (line.empty()) {
            continue;
        }
        auto parsed = CaseLine(lineNumber, line, language).Parse();
        if (auto* error = std::get_if<CasesError>(&parsed)) {
            return std::move(*error);
        }
        cases.push_back(std::get<CheckCase>(std::move(parsed)));
    }
    if (cases.empty()) {
        return CasesError{0, Say(language, {"no case in the file", "ファイルにケースがありません"})};
    }
    return cases;
}

} // namespace tessivar
