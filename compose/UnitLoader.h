#pragma once

#include "Linker.h"
#include "ProgramUnit.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessivar {

// Thrown while loading and caught by the linker's entry points: the first
// fault ends linking.
struct LinkFailure {
    LinkError error;
};

// Loads programs and the programs their directives name, each file once,
// keeping the chain of directives that led to the program being loaded.
class UnitLoader {
public:
    UnitLoader(const LinkOptions& options, const ProgramFiles& files);

    // The top program with everything it names loaded and measured.
    const ProgramUnit& LoadTop(const ProgramSource& source);

    // The top program with only the directive at `lineIndex` carried out.
    const ProgramUnit& LoadTopLine(const ProgramSource& source, std::size_t lineIndex);

private:
    // Throws LinkFailure for `at`, with the chain of directives that led there.
    [[noreturn]] void Fail(const SourceLine& at, LinkProblem problem) const;
    ProgramUnit& StartTop(const ProgramSource& source);
    void Expand(ProgramUnit& unit, std::size_t index, const std::string& folder);
    Expansion ExpansionOf(const Directive& directive, const ProgramUnit& unit, std::size_t index,
                          const std::string& folder);
    const ProgramUnit& LoadFile(const std::string& name, const std::string& folder, const SourceLine& at);
    void Load(ProgramUnit& unit, const TextLines& editorLines, const std::string& folder);
    void CheckInputs(const ProgramUnit& program, std::size_t given, const SourceLine& at) const;

    const LinkOptions& options_;
    const ProgramFiles& files_;
    std::map<std::string, std::unique_ptr<ProgramUnit>> loaded_; // by identity
    std::vector<std::unique_ptr<ProgramUnit>> made_; // for /@primrec and /@mu lines
    std::unique_ptr<ProgramUnit> top_;
    // The programs being loaded, outermost first, by identity and path.
    std::vector<std::pair<std::string, std::string>> loading_;
    std::vector<SourceLine> chain_; // the directives that led to the program being loaded
};

} // namespace tessivar
