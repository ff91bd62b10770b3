// What the window's example menu and the linker's lookup of examples share:
// where the examples are, and the input an example states.
#include "ExampleFolder.h"
#include "ExampleInput.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tessivar {
namespace {

TEST(ExampleInput, IsTheValuesOfTheExampleInputLine)
{
    const std::pair<TextLines, std::optional<TextLines>> cases[] = {
        {{"/ 掛け算", "/ 入力例: 3, 4", "Z(3)"}, TextLines{"3", "4"}},
        {{"/ 入力例:7"}, TextLines{"7"}},
        {{"/ 入力例:   -2 ,\t$F  "}, TextLines{"-2", "$F"}},
        {{"/ 入力例: 1,,2"}, TextLines{"1", "", "2"}},
        {{"/ 入力例:"}, TextLines{}},
        {{"/ 入力例:   "}, TextLines{}},
        {{"/ 入力例: 1", "/ 入力例: 2, 3"}, TextLines{"1"}}, // the first such line
        {{"Z(1)", " / 入力例: 1"}, std::nullopt}, // only a line that starts with it
        {{"/ 入力: R(1) = x"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [program, expected] : cases) {
        EXPECT_EQ(ExampleInput(program), expected) << testing::PrintToString(program);
    }
}

// The number before "-" and the suffix go; anything else is part of the name.
TEST(ExampleName, IsTheFileNameWithoutNumberAndSuffix)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"03-multiplication.urm", "multiplication"},
        {"16-factorial-by-recursion.urm", "factorial-by-recursion"},
        {"03-multiplication", "multiplication"},
        {"multiplication.urm", "multiplication"},
        {"3d-view.urm", "3d-view"}, // no number before its "-"
        {"-1.urm", "-1"},
        {"2024.urm", "2024"}, // a number alone is a name
        {"07-division.urm.bak", "division.urm.bak"},
    };
    for (const auto& [file, name] : cases) {
        EXPECT_EQ(ExampleName(file), name) << file;
    }
}

TEST(ExampleFolder, IsTheFolderExamplesBesideTheExecutable)
{
    const test::TemporaryFolder folder;
    const std::string bin = folder.File("bin");
    std::filesystem::create_directory(bin);
    EXPECT_EQ(ExampleFolder(bin), "");
    std::filesystem::create_directory(folder.File("bin/examples"));
    EXPECT_EQ(ExampleFolder(bin), folder.File("bin/examples"));
}

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram)
{
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ExecutableFolder()) / "tessivar_files_tests"));
}

} // namespace
} // namespace tessivar
