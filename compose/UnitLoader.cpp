/*
 * Loads a program and every program file its directives name, looking names up from the folder of
 * the file that holds the directive. LoadFile reads each file once and caches it by identity in
 * loaded_, going deeper through Load and Expand. loading_ is the stack of files still loading,
 * which catches a file reached again before it is finished, and chain_ is the stack of directive
 * lines that Fail reports. /@primrec and /@mu lines get a program made for them, owned by made_,
 * in place of the one they name. Any fault throws LinkFailure at once.
 */
#include "UnitLoader.h"

#include "BlockHeader.h"
#include "ExampleInput.h"
#include "ProgramLookup.h"
#include "RecursionPrograms.h"

#include <algorithm>
#include <filesystem>

namespace tessivar {

namespace {

std::string FolderOf(const std::string& path)
{
    // The folder that relative names in the file are looked up from; a bare file name gives an
    // empty folder.
    return std::filesystem::path(path).parent_path().string();
}

// The program list the editor lines load, each line decoded where it stands.
std::vector<UnitLine> UnitLines(const TextLines& editorLines)
{
    const TextLines program = ProgramListFromEditorLines(editorLines);
    std::vector<UnitLine> lines;
    for (std::size_t index = 0; index < program.size(); ++index) {
        lines.push_back(ReadUnitLine(program[index], index, program.size()));
    }
    return lines;
}

} // namespace

UnitLoader::UnitLoader(const LinkOptions& options, const ProgramFiles& files) : options_(options), files_(files)
{}

const ProgramUnit& UnitLoader::LoadTop(const ProgramSource& source)
{
    ProgramUnit& top = StartTop(source);
    // Lines are expanded in order and Fail throws, so the first faulty directive from the top is
    // the one reported.
    for (std::size_t index = 0; index < top.lines.size(); ++index) {
        Expand(top, index, FolderOf(source.path));
    }
    Measure(top);
    return top;
}

const ProgramUnit& UnitLoader::LoadTopLine(const ProgramSource& source, std::size_t lineIndex)
{
    ProgramUnit& top = StartTop(source);
    // An index past the end, or a line that is not a directive, is reported as an unreadable
    // directive of unknown kind, so Expand is never reached with it.
    if (lineIndex >= top.lines.size() || !IsDirectiveLine(top.lines[lineIndex].text)) {
        Fail(top.Where(lineIndex), link_problem::UnreadableDirective{{DirectiveFault::UnknownKind, {}}});
    }
    Expand(top, lineIndex, FolderOf(source.path));
    return top;
}

// The top program is being loaded while everything it names is: a program
// that calls it is calling itself.
ProgramUnit& UnitLoader::StartTop(const ProgramSource& source)
{
    top_ = std::make_unique<ProgramUnit>(ProgramUnit{.path = source.path, .lines = UnitLines(source.lines)});
    // The identity falls back to the path when the files give none. This entry is never popped, so
    // the top stays at the bottom of loading_ for the whole load.
    loading_.emplace_back(files_.Identity(source.path).value_or(source.path), source.path);
    return *top_;
}

void UnitLoader::Load(ProgramUnit& unit, const TextLines& editorLines, const std::string& folder)
{
    // Only a program whose lines carry example input gets a known input count; without one, inputs
    // stays unset and CheckInputs lets any argument count pass.
    if (const std::optional<TextLines> input = ExampleInput(editorLines)) {
        unit.inputs = input->size();
    }
    unit.lines = UnitLines(editorLines);
    for (std::size_t index = 0; index < unit.lines.size(); ++index) {
        Expand(unit, index, folder);
    }
    Measure(unit);
}

void UnitLoader::Expand(ProgramUnit& unit, std::size_t index, const std::string& folder)
{
    UnitLine& line = unit.lines[index];
    if (!IsDirectiveLine(line.text)) {
        return;
    }
    auto parsed = ParseDirective(line.text);
    if (const auto* problem = std::get_if<DirectiveProblem>(&parsed)) {
        Fail(unit.Where(index), link_problem::UnreadableDirective{*problem});
    }
    // Pushed before the named programs load, so a fault anywhere beneath lists this line in the
    // chain.
    chain_.push_back(unit.Where(index));
    line.expansion = ExpansionOf(std::get<Directive>(parsed), unit, index, folder);
    chain_.pop_back();
}

Expansion UnitLoader::ExpansionOf(const Directive& directive, const ProgramUnit& unit, std::size_t index,
                                  const std::string& folder)
{
    const SourceLine at = unit.Where(index);
    std::vector<const ProgramUnit*> programs;
    for (const std::string& name : directive.programs) {
        programs.push_back(&LoadFile(name, folder, at));
    }
    // The first named program is the one called unless a made program replaces it below.
    Expansion expansion{.program = programs.front(), .arguments = directive.arguments, .result = directive.result};
    for (const ProgramUnit* program : programs) {
        expansion.files.push_back(program->path);
    }
    expansion.header = BlockHeader(at, unit.lines[index].text, expansion.files);
    // For /@primrec the last argument is y: with x1, x2, y (n = 3), f takes 2 inputs, g takes 4
    // (x1, x2, y and h so far) and the made program gets 2. /@mu's f takes the n arguments plus
    // the y it searches over.
    const std::size_t n = directive.arguments.size();
    switch (directive.kind) {
    case DirectiveKind::Join:
        expansion.join = true;
        break;
    case DirectiveKind::Call:
        CheckInputs(*programs[0], n, at);
        break;
    case DirectiveKind::PrimRec:
        CheckInputs(*programs[0], n - 1, at);
        CheckInputs(*programs[1], n + 1, at);
        // made_ owns the made program, so the expansion's pointer to it lives as long as the
        // loader.
        made_.push_back(RecursionProgram(*programs[0], *programs[1], n - 1, at));
        expansion.program = made_.back().get();
        break;
    case DirectiveKind::Mu:
        CheckInputs(*programs[0], n + 1, at);
        made_.push_back(SearchProgram(*programs[0], n, at));
        expansion.program = made_.back().get();
        break;
    }
    return expansion;
}

const ProgramUnit& UnitLoader::LoadFile(const std::string& name, const std::string& folder, const SourceLine& at)
{
    const std::optional<FoundProgram> found = FindProgram(name, folder, options_.exampleFolders, files_);
    if (!found) {
        Fail(at,
             link_problem::ProgramNotFound{name, PathsTried(name, folder),
                                           LooksAmongExamples(name) ? options_.exampleFolders
                                                                    : std::vector<std::string>{}});
    }
    // A match means the file is still loading beneath this directive. The cycle is the paths from
    // that entry inward, then the found path again: top A loading B, which names A, gives A, B, A.
    const auto calling = std::ranges::find(loading_, found->identity, [](const auto& entry) { return entry.first; });
    if (calling != loading_.end()) {
        link_problem::CallsItself problem;
        for (auto entry = calling; entry != loading_.end(); ++entry) {
            problem.cycle.push_back(entry->second);
        }
        problem.cycle.push_back(found->path);
        Fail(at, std::move(problem));
    }
    // Checked after the cycle test: an entry in loaded_ is finished, so it is reused rather than
    // read and expanded again.
    if (const auto done = loaded_.find(found->identity); done != loaded_.end()) {
        return *done->second;
    }
    ProgramFileReading reading = files_.Read(found->path);
    if (reading.error) {
        Fail(at, link_problem::ProgramUnreadable{found->path, reading.error->message});
    }
    auto unit = std::make_unique<ProgramUnit>(ProgramUnit{.path = found->path});
    // On loading_ only while its own directives load, so one naming it or a file above it is
    // caught.
    loading_.emplace_back(found->identity, found->path);
    Load(*unit, reading.lines, FolderOf(found->path));
    loading_.pop_back();
    return *loaded_.emplace(found->identity, std::move(unit)).first->second;
}

void UnitLoader::CheckInputs(const ProgramUnit& program, std::size_t given, const SourceLine& at) const
{
    if (program.inputs && *program.inputs != given) {
        Fail(at, link_problem::WrongArgumentCount{program.path, *program.inputs, given});
    }
}

void UnitLoader::Fail(const SourceLine& at, LinkProblem problem) const
{
    std::vector<SourceLine> chain = chain_;
    if (!chain.empty() && chain.back() == at) {
        chain.pop_back(); // the directive at fault is named as `at`
    }
    throw LinkFailure{LinkError{at, std::move(chain), std::move(problem)}};
}

} // namespace tessivar
