/*
 * Parses tessivar's arguments into CommandLineOptions or a UsageError. Parser walks the arguments
 * once, sorting each into an operand, an action with its path, or a setting; settings are recorded
 * by name in seenOptions_ and their values stored, while the step limit is held back until Finish.
 * Finish then checks the recorded settings against the chosen action through the kOptionActions
 * table, and moves the operands into register values or program paths. Only the first error is
 * kept, and parsing stops as soon as one is set.
 */
#include "CommandLineOptions.h"

#include "Phrase.h"
#include "RegisterText.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace tessivar {

namespace {

// The actions that take each option; --graph takes some only with --profile.
enum ActionMask : unsigned { kRun = 1, kGraphProfile = 2, kCheck = 4, kCost = 8, kLink = 16 };

// One row of kOptionActions: an option's name and the ActionMask bits of the actions that accept
// it.
struct OptionActions {
    std::string_view option;
    unsigned actions;
};

constexpr std::array<OptionActions, 10> kOptionActions{{
    {"--max-steps", kRun | kGraphProfile | kCheck | kCost},
    {"--trace", kRun},
    {"--no-acceleration", kRun | kGraphProfile},
    {"--profile", kRun | kGraphProfile},
    {"--junit", kCheck},
    {"--csv", kCheck},
    {"--jobs", kCheck | kCost},
    {"--vary", kCost},
    {"--plot", kCost},
    {"-o", kLink},
}};

unsigned ActionsTaking(std::string_view option)
{
    // A name absent from the table, such as an unknown option, maps to 0 and so fits no action.
    const auto* found = std::ranges::find(kOptionActions, option, &OptionActions::option);
    return found == kOptionActions.end() ? 0 : found->actions;
}

// "--check", "--check or --cost": the actions in `actions` but --graph.
std::string ActionNames(unsigned actions)
{
    std::string names;
    // kGraphProfile has no entry here, so --max-steps, whose mask is
    // kRun|kGraphProfile|kCheck|kCost, reads as "--run or --check or --cost".
    for (const auto& [bit, name] : {std::pair{kRun, "--run"}, std::pair{kCheck, "--check"}, std::pair{kCost, "--cost"},
                                    std::pair{kLink, "--link"}}) {
        if ((actions & bit) != 0) {
            names += (names.empty() ? "" : " or ") + std::string(name);
        }
    }
    return names;
}

class Parser {
public:
    Parser(std::span<const std::string> args, Language language) : args_(args), language_(language) {}

    std::variant<CommandLineOptions, UsageError> Parse()
    {
        // The loop stops at the first error; --help and --version take effect only when met before
        // it and before "--", and then everything else is discarded.
        while (!error_ && next_ < args_.size()) {
            const std::string& arg = args_[next_++];
            if (!operandsOnly_ && (arg == "--help" || arg == "-h")) {
                return CommandLineOptions{.action = CommandLineOptions::Action::Help};
            }
            if (!operandsOnly_ && arg == "--version") {
                return CommandLineOptions{.action = CommandLineOptions::Action::Version};
            }
            Take(arg);
        }
        // Finish runs only after every argument was taken without error, so the action checks see
        // the full set of options.
        if (!error_) {
            Finish();
        }
        if (error_) {
            return *error_;
        }
        return options_;
    }

private:
    // An operand is a VALUE for --run and a PROGRAM for --check.
    void Take(const std::string& arg)
    {
        // After "--" every argument is an operand, even one spelled like an option.
        if (operandsOnly_) {
            operands_.push_back(arg);
        } else if (arg == "--") {
            operandsOnly_ = true;
        } else if (!arg.starts_with("-") || ParseRegisterLine(arg)) {
            operands_.push_back(arg);
        } else {
            TakeOption(arg);
        }
    }

    // "--name VALUE" and "--name=VALUE" alike, for every option that takes one.
    void TakeOption(const std::string& arg)
    {
        // Splits at the first '=', so --trace=a=b names --trace with the value a=b.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (equals != std::string::npos) {
            inlineValue_ = arg.substr(equals + 1);
        }
        if (name == "--run") {
            TakeAction(CommandLineOptions::Action::Run, name, options_.run.programPath);
        } else if (name == "--graph") {
            TakeAction(CommandLineOptions::Action::Graph, name, options_.run.programPath);
        } else if (name == "--check") {
            TakeAction(CommandLineOptions::Action::Check, name, options_.check.casesPath);
        } else if (name == "--cost") {
            TakeAction(CommandLineOptions::Action::Cost, name, options_.cost.programPath);
        } else if (name == "--link") {
            TakeAction(CommandLineOptions::Action::Link, name, options_.link.programPath);
        } else {
            // Settings are recorded before they are taken, so Finish can match them against the
            // action whatever their values.
            seenOptions_.push_back(name);
            TakeSetting(name, arg);
        }
        // Cleared after each option so that an inline value never reaches the next one.
        inlineValue_.reset();
    }

    void TakeSetting(const std::string& name, const std::string& arg)
    {
        if (name == "--max-steps") {
            TakeMaxSteps(name);
        } else if (name == "--trace") {
            options_.run.tracePath = Value(name);
        } else if (name == "--no-acceleration") {
            // The setting is applied even when NoValue fails; the recorded error still ends the
            // parse.
            NoValue(name);
            options_.run.acceleration = LoopAcceleration::Off;
        } else if (name == "--junit") {
            options_.check.junitPath = Value(name);
        } else if (name == "--csv") {
            options_.check.csvPath = Value(name);
        } else if (name == "--jobs") {
            TakeJobs(name);
        } else if (name == "--profile") {
            options_.run.profilePath = Value(name);
        } else if (name == "--vary") {
            TakeVary(name);
        } else if (name == "--plot") {
            options_.cost.plotPath = Value(name);
        } else if (name == "-o") {
            options_.link.outputPath = Value(name);
        } else {
            Fail({"unknown option '%1'", "不明なオプション '%1' です"}, {arg});
        }
    }

    std::optional<std::string> Value(const std::string& option)
    {
        if (inlineValue_) {
            return std::move(inlineValue_);
        }
        // Reached only for the separate form, where the value must be the next argument.
        if (next_ == args_.size()) {
            Fail({"%1 needs an argument", "%1 には引数が要ります"}, {option});
            return std::nullopt;
        }
        // The next argument is consumed whatever it looks like, so --trace --run takes "--run" as
        // the trace file.
        return args_[next_++];
    }

    void NoValue(const std::string& option)
    {
        if (inlineValue_) {
            // Only the =VALUE form can give a value to an option that takes none; a following
            // argument is left to be taken on its own.
            Fail({"%1 takes no argument", "%1 は引数を取りません"}, {option});
        }
    }

    // --run, --graph, --check, --cost and --link each name what to do, and only one may.
    void TakeAction(CommandLineOptions::Action action, const std::string& option, std::string& path)
    {
        // A second action fails even when it repeats the first, as in --run a --run b.
        if (action_) {
            Fail({"--run, --graph, --check, --cost or --link given twice",
                  "--run、--graph、--check、--cost、--link は 1 つだけ指定できます"});
            return;
        }
        // path and action_ are set only when a value was found; a missing value leaves Value's
        // error in place.
        if (std::optional<std::string> value = Value(option)) {
            path = std::move(*value);
            action_ = action;
        }
    }

    void TakeMaxSteps(const std::string& option)
    {
        const std::optional<std::string> text = Value(option);
        if (!text) {
            return;
        }
        // Kept aside until Finish because its default depends on the action: none for --run,
        // kDefaultCheckSteps for --check and kDefaultCostRunLines for --cost.
        maxSteps_ = ParseStepCount(*text);
        if (!maxSteps_) {
            Fail({"--max-steps needs a whole number of 0 or more, not '%1'",
                  "--max-steps には 0 以上の整数が要ります ('%1' ではなく)"},
                 {*text});
        }
    }

    void TakeJobs(const std::string& option)
    {
        const std::optional<std::string> text = Value(option);
        if (!text) {
            return;
        }
        const std::optional<StepCount> jobs = ParseStepCount(*text);
        // The upper bound keeps the cast to unsigned from changing the value, and the same count
        // serves both --check and --cost.
        if (!jobs || *jobs < 1 || *jobs > std::numeric_limits<unsigned>::max()) {
            Fail({"--jobs needs a whole number of 1 or more, not '%1'",
                  "--jobs には 1 以上の整数が要ります ('%1' ではなく)"},
                 {*text});
            return;
        }
        options_.check.jobs = static_cast<unsigned>(*jobs);
        options_.cost.jobs = options_.check.jobs;
    }

    // "R1=0..1000": a register and the first and last of its values.
    void TakeVary(const std::string& option)
    {
        const std::optional<std::string> text = Value(option);
        if (!text) {
            return;
        }
        const std::optional<VariedRegister> varied = ParseVaried(*text);
        if (!varied) {
            Fail({"--vary needs a register and a range such as R1=0..1000, not '%1'",
                  "--vary には R1=0..1000 のようなレジスタと範囲が要ります ('%1' ではなく)"},
                 {*text});
            return;
        }
        // Checked after parsing so the message can show the text as written, for example --vary
        // R1=9..3.
        if (varied->first > varied->last) {
            Fail({"--vary %1: the range's first value is above its last",
                  "--vary %1: 範囲の最初の値が最後の値より大きいです"},
                 {*text});
            return;
        }
        // Each --vary appends, so FinishCost can count them and refuse more than two.
        options_.cost.varied.push_back(*varied);
    }

    static std::optional<VariedRegister> ParseVaried(std::string_view text)
    {
        const std::size_t equals = text.find('=');
        const std::size_t dots = text.find("..");
        // The '=' must come before the first "..", so R1..3=5 is rejected.
        if (!text.starts_with('R') || equals == std::string_view::npos || dots == std::string_view::npos
            || dots < equals) {
            return std::nullopt;
        }
        // For R1=0..1000, equals is 2 and dots 4, so the register text is "1", first is "0" and
        // last is "1000".
        const std::optional<StepCount> number = ParseStepCount(text.substr(1, equals - 1));
        const std::optional<std::int64_t> first = ParseRegisterLine(text.substr(equals + 1, dots - equals - 1));
        const std::optional<std::int64_t> last = ParseRegisterLine(text.substr(dots + 2));
        // Both ends must lie within -kLargestSetValue..kLargestSetValue.
        const auto settable = [](std::optional<std::int64_t> value) {
            return value && *value <= kLargestSetValue && *value >= -kLargestSetValue;
        };
        // The count is capped at INT64_MAX before the signed cast, so a huge register number does
        // not wrap to a negative one.
        if (!number || !IsRegisterNumber(static_cast<std::int64_t>(std::min<StepCount>(*number, INT64_MAX)))
            || !settable(first) || !settable(last)) {
            return std::nullopt;
        }
        return VariedRegister{.registerNumber = static_cast<int>(*number), .first = *first, .last = *last};
    }

    void Finish()
    {
        if (!action_) {
            Fail({"missing --run PROGRAM, --check CASES PROGRAM, --cost PROGRAM or --link PROGRAM",
                  "--run PROGRAM、--check CASES PROGRAM、--cost PROGRAM、--link PROGRAM のどれかを指定してください"});
            return;
        }
        options_.action = *action_;
        // Help and Version return from Parse before Finish, so default covers only Run.
        switch (*action_) {
        case CommandLineOptions::Action::Graph:
            FinishGraph();
            break;
        case CommandLineOptions::Action::Check:
            FinishCheck();
            break;
        case CommandLineOptions::Action::Cost:
            FinishCost();
            break;
        case CommandLineOptions::Action::Link:
            FinishLink();
            break;
        default:
            FinishRun();
            break;
        }
    }

    // Without --profile the program alone; with it, the run whose counts it draws.
    void FinishGraph()
    {
        if (!options_.run.profilePath) {
            // Without --profile, any operand or any recorded setting is refused.
            if (!operands_.empty() || !seenOptions_.empty()) {
                Fail({"--graph takes only the program: no VALUE, --run, --check or other option",
                      "--graph に指定できるのはプログラムだけです "
                      "(VALUE、--run、--check、ほかのオプションは指定できません)"});
            }
            return;
        }
        if (const std::optional<std::string> option = FirstSeenWithout(kGraphProfile)) {
            Fail({"%1 does not go with --graph: with --profile it takes only VALUEs, --max-steps and "
                  "--no-acceleration",
                  "%1 は --graph と一緒には使えません (--profile があるとき使えるのは VALUE、--max-steps、"
                  "--no-acceleration だけです)"},
                 {*option});
        } else if (*options_.run.profilePath == "-") {
            // The graph itself goes to standard output, so the profile cannot go there as well.
            Fail({"--graph writes the graph to standard output: --profile needs a FILE",
                  "--graph はグラフを標準出力に書きます: --profile には FILE が要ります"});
        } else {
            TakeValues(options_.run.values);
            options_.run.maxLines = maxSteps_;
        }
    }

    void FinishLink()
    {
        // --link takes no operands, and -o is the only setting it accepts.
        if (!operands_.empty() || FirstSeenWithout(kLink)) {
            Fail({"--link takes only the program and -o OUT: no VALUE or other option",
                  "--link に指定できるのはプログラムと -o OUT だけです (VALUE やほかのオプションは指定できません)"});
        }
    }

    void FinishRun()
    {
        if (const std::optional<std::string> option = FirstSeenWithout(kRun)) {
            // Names the actions that do accept the option, for example "--junit goes with --check
            // only".
            Fail({"%1 goes with %2 only", "%1 は %2 と一緒にしか使えません"},
                 {*option, ActionNames(ActionsTaking(*option))});
            return;
        }
        TakeValues(options_.run.values);
        options_.run.maxLines = maxSteps_;
    }

    void FinishCost()
    {
        if (const std::optional<std::string> option = FirstSeenWithout(kCost)) {
            Fail({"%1 does not go with --cost", "%1 は --cost と一緒には使えません"}, {*option});
            return;
        }
        std::vector<VariedRegister>& varied = options_.cost.varied;
        if (varied.empty() || varied.size() > 2) {
            Fail({"--cost needs one or two --vary", "--cost には --vary が 1 つか 2 つ要ります"});
            return;
        }
        // Two --vary must name different registers, such as R1 and R2.
        if (varied.size() == 2 && varied[0].registerNumber == varied[1].registerNumber) {
            Fail({"--vary names R%1 twice", "--vary が R%1 を 2 回指定しています"},
                 {std::to_string(varied[0].registerNumber)});
            return;
        }
        // first ≤ last was checked in TakeVary, so each span is at least one; R1=0..1000 with
        // R2=1..10 gives 1001 × 10 = 10010 runs to compare with kMostCostRuns.
        const StepCount runs = StepCount{varied[0].last} - varied[0].first + 1;
        const StepCount allRuns = varied.size() == 2 ? runs * (StepCount{varied[1].last} - varied[1].first + 1) : runs;
        if (allRuns > static_cast<StepCount>(kMostCostRuns)) {
            Fail({"--vary asks for more than %1 runs", "--vary の実行回数が %1 を超えます"},
                 {std::to_string(kMostCostRuns)});
            return;
        }
        TakeValues(options_.cost.values);
        // Cost runs always get a step limit: kDefaultCostRunLines when --max-steps was not given.
        options_.cost.maxLines = maxSteps_.value_or(kDefaultCostRunLines);
    }

    // The operands as the registers' values.
    void TakeValues(TextLines& values)
    {
        // Every operand is checked before any is moved, and the first invalid one is named.
        for (const std::string& operand : operands_) {
            if (!ParseRegisterLine(operand)) {
                Fail({"invalid register value '%1'", "レジスタの値 '%1' は正しくありません"}, {operand});
                return;
            }
        }
        values = std::move(operands_);
    }

    void FinishCheck()
    {
        if (const std::optional<std::string> option = FirstSeenWithout(kCheck)) {
            Fail({"%1 does not go with --check", "%1 は --check と一緒には使えません"}, {*option});
            return;
        }
        if (operands_.empty()) {
            Fail({"--check needs at least one PROGRAM after CASES",
                  "--check には CASES の後に PROGRAM が 1 つ以上要ります"});
            return;
        }
        // The operands after CASES become the programs to check, in the order given.
        options_.check.programPaths = std::move(operands_);
        // A check likewise gets kDefaultCheckSteps when --max-steps is absent.
        options_.check.maxLines = maxSteps_.value_or(kDefaultCheckSteps);
    }

    // The first option given that `action` does not take.
    std::optional<std::string> FirstSeenWithout(ActionMask action) const
    {
        // Returns the earliest such option in the order given, so the error names the first one
        // written.
        const auto seen = std::ranges::find_if(
            seenOptions_, [action](const std::string& option) { return (ActionsTaking(option) & action) == 0; });
        if (seen == seenOptions_.end()) {
            return std::nullopt;
        }
        return *seen;
    }

    void Fail(const Phrase& phrase, const std::vector<std::string>& args = {})
    {
        // Later failures are dropped so the message always describes the first problem.
        if (!error_) {
            error_ = UsageError{Say(language_, phrase, args)};
        }
    }

    std::span<const std::string> args_;
    Language language_;
    // Index of the next argument; Value advances it when it consumes an option's separate value.
    std::size_t next_ = 0;
    bool operandsOnly_ = false;
    std::optional<std::string> inlineValue_; // of the option being taken
    std::optional<CommandLineOptions::Action> action_;
    std::vector<std::string> operands_;
    std::vector<std::string> seenOptions_; // by name, all but --run, --graph, --check and --cost
    std::optional<StepCount> maxSteps_;
    CommandLineOptions options_;
    std::optional<UsageError> error_;
};

} // namespace

std::variant<CommandLineOptions, UsageError> ParseCommandLine(std::span<const std::string> args, Language language)
{
    // Each call uses a fresh Parser, so no state carries over between parses.
    return Parser(args, language).Parse();
}

} // namespace tessivar
