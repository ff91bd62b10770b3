#pragma once

#include "CommandLineLanguage.h"
#include "CompiledProgram.h"
#include "CostTable.h"
#include "ProgramText.h"
#include "StepCount.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tessivar {

// What `tessivar --run PROGRAM [VALUE ...] [--max-steps N] [--no-acceleration]
// [--trace FILE] [--profile FILE]` asks for; for --graph, the program, and with
// --profile the run whose counts it draws.
struct RunRequest {
    std::string programPath;
    TextLines values; // register lines, R(1) first, each a valid value
    std::optional<StepCount> maxLines{}; // executed lines allowed, comments included; none: no limit
    LoopAcceleration acceleration = LoopAcceleration::On;
    std::optional<std::string> tracePath = std::nullopt; // "-": standard output, before the registers
    // Each line's runs and jumps; "-": standard output, before the registers (not with --graph).
    std::optional<std::string> profilePath = std::nullopt;
    // Where the command line looks up the examples that directives name; set
    // from where it runs, not from the arguments.
    std::vector<std::string> exampleFolders{};
};

// A check needs a budget so that a program that never halts fails instead of
// holding up the others, and a budget rather than a time so that every machine
// gives the same verdicts. A hundred million lines take a fraction of a second
// where no loop can be summarised, and are far more than a classroom exercise
// runs on its cases.
inline constexpr StepCount kDefaultCheckSteps = 100'000'000;

// What `tessivar --check CASES PROGRAM... [--max-steps N] [--junit FILE] [--csv FILE] [--jobs N]` asks for.
struct CheckRequest {
    std::string casesPath;
    std::vector<std::string> programPaths;
    StepCount maxLines = kDefaultCheckSteps; // per case, comments included
    std::optional<std::string> junitPath{};
    std::optional<std::string> csvPath{};
    std::optional<unsigned> jobs{}; // none: one per core
    std::vector<std::string> exampleFolders{}; // as for RunRequest
};

// What `tessivar --link PROGRAM [-o OUT]` asks for.
struct LinkRequest {
    std::string programPath;
    std::optional<std::string> outputPath{}; // none: standard output
    std::vector<std::string> exampleFolders{}; // as for RunRequest
};

// What `tessivar --cost PROGRAM --vary RK=A..B [--vary RK=C..D] [VALUE ...]
// [--max-steps N] [--jobs N] [--plot FILE]` asks for.
struct CostRequest {
    std::string programPath;
    TextLines values{}; // the inputs that stay, as for --run
    std::vector<VariedRegister> varied{}; // one or two, different registers
    StepCount maxLines = kDefaultCostRunLines; // per run, comments included
    std::optional<unsigned> jobs{}; // none: one per core
    std::optional<std::string> plotPath{}; // SVG or PNG, by its extension
    std::vector<std::string> exampleFolders{}; // as for RunRequest
};

struct CommandLineOptions {
    enum class Action { Run, Graph, Check, Cost, Link, Help, Version };
    Action action = Action::Run;
    RunRequest run{}; // for Graph, the program path, and the run with --profile
    CheckRequest check{};
    CostRequest cost{};
    LinkRequest link{};
};

struct UsageError {
    std::string message;
};

// `args` excludes the program name. An argument that reads as a register value
// (such as -3) is a VALUE, or for --check a PROGRAM, even where an option could
// stand; after "--" every argument is one. An error is told in `language`.
std::variant<CommandLineOptions, UsageError> ParseCommandLine(std::span<const std::string> args, Language language);

} // namespace tessivar
