// Cases files: whatever the text, the parser either names a line that exists
// or gives cases that Set loads and that name each register once, expecting a
// register or a step budget; written out again in plain form, the cases read
// back the same.

#include "CheckCases.h"
#include "FuzzCheck.h"
#include "Machine.h"
#include "RegisterText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace tessivar;
using fuzz::Check;

// Each parsed case must load into a machine and expect something: at least one register or a step
// limit, with every register number valid.
void CheckLoadable(const CheckCase& checkCase)
{
    Machine machine;
    TextLines registers = checkCase.inputs;
    Check(!machine.Set(registers, {}).error);
    Check(!checkCase.expected.empty() || checkCase.mostSteps.has_value());
    std::vector<int> named;
    for (const ExpectedRegister& expected : checkCase.expected) {
        Check(IsRegisterNumber(expected.registerNumber));
        named.push_back(expected.registerNumber);
    }
    // Sorting puts equal numbers side by side, so adjacent_find finds any register named twice.
    std::ranges::sort(named);
    Check(std::ranges::adjacent_find(named) == named.end());
}

// Writes the cases in one plain form that the parser must accept, one case per line: each input's
// canonical text and a space, "->", then " Rn=value" per expected register and " steps<=n" when
// there is a limit.
std::string PlainText(const std::vector<CheckCase>& cases)
{
    std::string text;
    for (const CheckCase& checkCase : cases) {
        for (const std::string& input : checkCase.inputs) {
            text += CanonicalRegisterText(RegisterLineValue(input)) + " ";
        }
        text += "->";
        for (const ExpectedRegister& expected : checkCase.expected) {
            text += " R" + std::to_string(expected.registerNumber) + "=" + CanonicalRegisterText(expected.value);
        }
        if (checkCase.mostSteps) {
            text += " steps<=" + DecimalText(*checkCase.mostSteps);
        }
        text += "\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseCheckCases(text, Language::English);
    if (const auto* error = std::get_if<CasesError>(&parsed)) {
        // A rejected text must name a line no later than the text's last and carry a message.
        Check(error->lineNumber <= SplitTextLines(text).size() && !error->message.empty());
        return 0;
    }
    const auto& cases = std::get<std::vector<CheckCase>>(parsed);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // Cases come out in the order of their lines, each strictly later than the one before.
        Check(index == 0 || cases[index].lineNumber > cases[index - 1].lineNumber);
        CheckLoadable(cases[index]);
    }
    // The plain rewrite must parse again without error into the same number of cases.
    const auto again = ParseCheckCases(PlainText(cases), Language::English);
    Check(std::holds_alternative<std::vector<CheckCase>>(again));
    const auto& reread = std::get<std::vector<CheckCase>>(again);
    Check(reread.size() == cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        Check(reread[index].expected == cases[index].expected);
        Check(reread[index].mostSteps == cases[index].mostSteps);
        // Inputs are compared by their values, since the rewrite puts each in canonical form and
        // the text can differ.
        Check(std::ranges::equal(reread[index].inputs, cases[index].inputs, {}, RegisterLineValue, RegisterLineValue));
    }
    return 0;
}
