// One directive line described without linking the rest of its program, as
// the program editor needs it.
#include "LinkFixture.h"

#include <gtest/gtest.h>

#include <variant>

namespace tessivar::test {
namespace {

// Each directive line is described in place within the whole caller, and the sizes of its blocks
// are checked against a real link of that same caller.
TEST(DescribeDirective, GivesTheFilesTheLinesItBecomesAndTheRegistersItUses)
{
    const ProgramLibrary library;
    const TextLines caller{"S(5)", "/@call cube 1 -> 2", "/@join pred", "/@primrec one factstep 1 -> 3"};
    const LinkedProgram whole = library.Link(caller);
    // Each directive line gives way to a block of expansion.lines lines, so starting from the
    // caller's 4 lines and adding lines - 1 for each directive must reach the linked length.
    auto linkedLines = static_cast<std::int64_t>(caller.size());
    const std::pair<std::size_t, std::vector<std::string>> lines[]
        = {{1, {"lib/cube.urm"}}, {2, {"lib/pred.urm"}}, {3, {"lib/one.urm", "lib/factstep.urm"}}};
    for (const auto& [index, files] : lines) {
        const auto described = DescribeDirective({"lib/top.urm", caller}, index, library.Options());
        ASSERT_TRUE(std::holds_alternative<DirectiveExpansion>(described)) << index;
        const DirectiveExpansion& expansion = std::get<DirectiveExpansion>(described);
        // The described directive must equal what ParseDirective reads from the same line on its
        // own.
        EXPECT_EQ(expansion.directive, std::get<Directive>(ParseDirective(caller[index])));
        EXPECT_EQ(expansion.programs, files);
        linkedLines += expansion.lines - 1;
    }
    // Together the blocks make up the linked program.
    EXPECT_EQ(linkedLines, static_cast<std::int64_t>(whole.lines.size()));

    // cube's 2 registers, mult's 4 and add's 3; pred's own 3.
    EXPECT_EQ(std::get<DirectiveExpansion>(DescribeDirective({"lib/top.urm", caller}, 1, library.Options())).registers,
              9);
    EXPECT_EQ(std::get<DirectiveExpansion>(DescribeDirective({"lib/top.urm", caller}, 2, library.Options())).registers,
              3);
}

TEST(DescribeDirective, LooksOnlyAtItsOwnLine)
{
    const ProgramLibrary library;
    const TextLines caller{"/@call nothere -> 1", "/@call one -> 2", "/@cal"};
    const auto fine = DescribeDirective({"lib/top.urm", caller}, 1, library.Options());
    EXPECT_TRUE(std::holds_alternative<DirectiveExpansion>(fine));
    const auto missing = DescribeDirective({"lib/top.urm", caller}, 0, library.Options());
    ASSERT_TRUE(std::holds_alternative<LinkError>(missing));
    EXPECT_TRUE(std::holds_alternative<link_problem::ProgramNotFound>(std::get<LinkError>(missing).problem));
    // A line that fails to parse comes back as a LinkError that wraps UnreadableDirective, the
    // same result type as a missing file.
    const auto unreadable = DescribeDirective({"lib/top.urm", caller}, 2, library.Options());
    ASSERT_TRUE(std::holds_alternative<LinkError>(unreadable));
    EXPECT_TRUE(std::holds_alternative<link_problem::UnreadableDirective>(std::get<LinkError>(unreadable).problem));
}

} // namespace
} // namespace tessivar::test
