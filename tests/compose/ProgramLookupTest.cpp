// Which file a name in a directive stands for: beside its own program, with or
// without ".urm", else among the examples by their names without number, and
// on disk the same file by whatever path.
#include "ProgramLookup.h"
#include "LinkFixture.h"
#include "ReadWholeFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace tessivar::test {
namespace {

std::optional<std::string> PathFound(const std::string& name, const std::string& folder, const ProgramFiles& files,
                                     std::span<const std::string> examples)
{
    const std::optional<FoundProgram> found = FindProgram(name, folder, examples, files);
    return found ? std::optional(found->path) : std::nullopt;
}

TEST(ProgramLookup, FindsANameBesideItsProgramThenAmongTheExamples)
{
    MemoryProgramFiles files;
    for (const char* path : {"lib/add.urm", "lib/raw", "lib/both", "lib/both.urm", "lib/sub/inner.urm",
                             "examples/03-multiplication.urm", "examples/01-add.urm", "more/03-multiplication.urm",
                             "more/square.urm", "examples/notes.txt", "examples/12.urm"}) {
        files.Add(path, {"S(1)"});
    }
    const std::vector<std::string> examples{"examples", "more"};
    const std::pair<std::pair<std::string, std::string>, std::optional<std::string>> cases[] = {
        {{"add", "lib"}, "lib/add.urm"},
        {{"add.urm", "lib"}, "lib/add.urm"},
        {{"raw", "lib"}, "lib/raw"}, // a file without ".urm"
        {{"both", "lib"}, "lib/both"}, // the name as written first
        {{"sub/inner", "lib"}, "lib/sub/inner.urm"},
        {{"../add", "lib/sub"}, "lib/add.urm"},
        {{"add", "lib/sub"}, "examples/01-add.urm"}, // not beside it: the example
        {{"multiplication", "lib"}, "examples/03-multiplication.urm"}, // the first example folder first
        {{"multiplication.urm", "lib"}, "examples/03-multiplication.urm"},
        {{"03-multiplication", "lib"}, "examples/03-multiplication.urm"},
        {{"square", ""}, "more/square.urm"},
        {{"notes", "lib"}, std::nullopt}, // examples are .urm files
        {{"12", "lib"}, "examples/12.urm"}, // a number alone is a whole name
        {{"sub/multiplication", "lib"}, std::nullopt}, // a name with a folder is not an example's
        {{"3-multiplication", "lib"}, std::nullopt},
        {{"Multiplication", "lib"}, std::nullopt},
    };
    for (const auto& [where, expected] : cases) {
        EXPECT_EQ(PathFound(where.first, where.second, files, examples), expected)
            << where.first << " in " << where.second;
    }
}

// On disk a program reached through a symbolic link is the same program, so
// that a call of it from within itself is caught; a folder is no program, and
// a file too large to read is found but cannot be read.
TEST(ProgramLookup, OnDiskAFileIsKnownWhateverPathLeadsToIt)
{
    const TemporaryFolder folder;
    WriteBytes(folder.File("a.urm"), "S(1)\n/@call b -> 1\n");
    std::filesystem::create_symlink("a.urm", folder.File("b.urm"));
    std::filesystem::create_directory(folder.File("one"));
    WriteBytes(folder.File("huge.urm"), "");
    std::filesystem::resize_file(folder.File("huge.urm"), kLargestProgramFile + 1);

    const auto looped = LinkProgram({folder.File("top.urm"), {"/@call a -> 1"}});
    ASSERT_TRUE(std::holds_alternative<LinkError>(looped));
    const auto& cycle = std::get<link_problem::CallsItself>(std::get<LinkError>(looped).problem).cycle;
    EXPECT_EQ(cycle, (std::vector<std::string>{folder.File("a.urm"), folder.File("b.urm")}));

    const auto unreadable = LinkProgram({folder.File("top.urm"), {"/@call huge -> 1"}});
    ASSERT_TRUE(std::holds_alternative<LinkError>(unreadable));
    EXPECT_TRUE(std::holds_alternative<link_problem::ProgramUnreadable>(std::get<LinkError>(unreadable).problem));

    // Beside the folder "one".
    WriteBytes(folder.File("one.urm"), "\xEF\xBB\xBF/ 入力例:\r\nS(1)\r\n");
    const auto linked = LinkProgram({folder.File("top.urm"), {"/@call one -> 2"}});
    ASSERT_TRUE(std::holds_alternative<LinkedProgram>(linked));
    EXPECT_EQ(std::get<LinkedProgram>(linked).lines.size(), 4u); // its comment line, Z, S, T
}

} // namespace
} // namespace tessivar::test
