/*
 * Sets up shared helpers for the linking tests. ProgramLibrary fills an in-memory file set with
 * small programs under "lib", some of which call others through "/@call" directive lines, and
 * links a caller's lines against that set with "examples" as the example folder. Link and
 * LinkFailure each call LinkProgram once and record a test failure when the result is not the
 * expected alternative. RunLines loads a listing into a Machine, runs it compiled and returns the
 * outcome with the final registers.
 */
#include "LinkFixture.h"

#include "Machine.h"
#include "Message.h"

#include <gtest/gtest.h>

#include <variant>

namespace tessivar::test {

ProgramLibrary::ProgramLibrary()
{
    files.Add("lib/add.urm", {"/ 入力例: 3, 4", "Z(3)", "J(2,3,.4)", "S(1)", "S(3)", "J(1,1,.-3)"});
    files.Add("lib/mult.urm",
              {"/ 入力例: 3, 4", "Z(3)", "Z(4)", "J(4,2,9)", "/@call add 3 1 -> 3", "S(4)", "J(4,2,9)", "J(1,1,5)",
               "T(3,1)"});
    files.Add("lib/cube.urm", {"/ 入力例: 2", "/@call mult 1 1 -> 2", "/@call mult 1 2 -> 1"});
    files.Add("lib/pred.urm",
              {"/ 入力例: 5", "Z(2)", "J(1,2,11)", "Z(3)", "S(3)", "J(1,3,10)", "S(2)", "S(3)", "J(1,1,6)", "T(2,1)"});
    files.Add("lib/monus.urm",
              {"/ 入力例: 7, 3", "Z(3)", "T(2,4)", "J(1,4,9)", "J(1,3,11)", "S(3)", "S(4)", "J(1,1,4)", "T(3,1)",
               "J(1,1,12)", "Z(1)"});
    files.Add("lib/one.urm", {"/ 入力例:", "S(1)"});
    files.Add("lib/identity.urm", {"/ 入力例: 5"});
    files.Add("lib/factstep.urm", {"/ 入力例: 2, 6", "S(1)", "/@call mult 1 2 -> 1"});
}

LinkOptions ProgramLibrary::Options() const
{
    // The options hold the address of `files`, so the library must outlive every link made with
    // them.
    return {.exampleFolders = {"examples"}, .files = &files};
}

LinkedProgram ProgramLibrary::Link(const TextLines& lines, const std::string& path) const
{
    auto linked = LinkProgram({path, lines}, Options());
    if (const auto* error = std::get_if<LinkError>(&linked)) {
        // The problem is printed only as its variant index, because its alternatives are different
        // types.
        ADD_FAILURE() << "link error at " << error->at.file << ":" << error->at.line << ", kind "
                      << error->problem.index();
        // Returns an empty program so the test goes on and fails on its own comparisons instead of
        // stopping here.
        return {};
    }
    return std::get<LinkedProgram>(std::move(linked));
}

LinkError ProgramLibrary::LinkFailure(const TextLines& lines, const std::string& path) const
{
    auto linked = LinkProgram({path, lines}, Options());
    if (auto* error = std::get_if<LinkError>(&linked)) {
        return std::move(*error);
    }
    ADD_FAILURE() << "linked without error";
    return {};
}

LinkedRun RunLines(const TextLines& lines, const std::vector<std::int64_t>& registers, LoopAcceleration acceleration,
                   StepCount maxLines)
{
    TextLines panel;
    for (const std::int64_t value : registers) {
        panel.push_back(std::to_string(value));
    }
    Machine machine;
    EXPECT_FALSE(machine.Set(panel, EditorLinesFromProgramList(lines)).error);
    // Each listed line must become exactly one program line.
    EXPECT_EQ(machine.program.size(), lines.size());
    LinkedRun run;
    run.outcome = CompiledProgram(machine.program, acceleration).Run(machine, {.maxLines = maxLines});
    run.registers = machine.registers;
    return run;
}

std::string AccelerationName(LoopAcceleration acceleration)
{
    return acceleration == LoopAcceleration::On ? "loops summarised" : "line by line";
}

} // namespace tessivar::test
