/*
 * Resolves a directive's program name to a file. The paths beside the calling program are tried
 * first; then, for names without '/', the ".urm" files of the example folders are searched. A
 * candidate counts only when ProgramFiles::Identity finds a file there.
 */
#include "ProgramLookup.h"

#include "ExampleFolder.h"

#include <filesystem>
#include <string_view>

namespace tessivar {

namespace {

constexpr std::string_view kExtension = ".urm";

std::optional<FoundProgram> Found(const std::string& path, const ProgramFiles& files)
{
    // `path` is kept for messages, while the identity recognises one program reached by different
    // paths.
    if (std::optional<std::string> identity = files.Identity(path)) {
        return FoundProgram{path, std::move(*identity)};
    }
    return std::nullopt;
}

std::optional<FoundProgram> FindExample(const std::string& name, std::span<const std::string> exampleFolders,
                                        const ProgramFiles& files)
{
    const std::string_view wanted = WithoutProgramExtension(name);
    for (const std::string& folder : exampleFolders) {
        for (const std::string& file : files.FileNames(folder)) {
            if (!file.ends_with(kExtension)) {
                continue;
            }
            // A file matches by its name without extension or by its example name. Folders and
            // their files are taken in order, and the first match that has an identity wins.
            if (wanted == WithoutProgramExtension(file) || wanted == ExampleName(file)) {
                if (auto found = Found((std::filesystem::path(folder) / file).lexically_normal().string(), files)) {
                    return found;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> PathsTried(const std::string& name, const std::string& folder)
{
    const auto inFolder
        = [&](const std::string& file) { return (std::filesystem::path(folder) / file).lexically_normal().string(); };
    // The name as written comes first: "add" in "progs" tries "progs/add", then "progs/add.urm".
    std::vector<std::string> paths{inFolder(name)};
    if (!name.ends_with(kExtension)) {
        paths.push_back(inFolder(name + std::string(kExtension)));
    }
    return paths;
}

bool LooksAmongExamples(const std::string& name)
{
    // Only '/' marks a folder here, so "lib/add" is never looked up among the examples.
    return name.find('/') == std::string::npos;
}

std::optional<FoundProgram> FindProgram(const std::string& name, const std::string& folder,
                                        std::span<const std::string> exampleFolders, const ProgramFiles& files)
{
    for (const std::string& path : PathsTried(name, folder)) {
        if (auto found = Found(path, files)) {
            return found;
        }
    }
    if (!LooksAmongExamples(name)) {
        return std::nullopt;
    }
    return FindExample(name, exampleFolders, files);
}

} // namespace tessivar
