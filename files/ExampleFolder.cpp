/*
 * Finds the folder of example programs beside the executable or in the installed data folder, and
 * turns example file names into the short names that directives use.
 */
#include "ExampleFolder.h"

#include <filesystem>
#include <system_error>

namespace tessivar {

std::string ExampleFolder(const std::string& executableFolder)
{
    namespace fs = std::filesystem;
    // The build folder's "examples" is tried before the installed path, so a program run from the
    // build finds that folder's examples first.
    for (const char* candidate : {"examples", TESSIVAR_INSTALLED_EXAMPLES}) {
        const fs::path folder = (fs::path(executableFolder) / candidate).lexically_normal();
        // With the error_code overload, a missing or unreadable path counts as no folder instead
        // of throwing.
        std::error_code error;
        if (fs::is_directory(folder, error))
            return folder.string();
    }
    return {};
}

std::string_view WithoutProgramExtension(std::string_view fileName)
{
    constexpr std::string_view extension = ".urm";
    return fileName.ends_with(extension) ? fileName.substr(0, fileName.size() - extension.size()) : fileName;
}

std::string_view ExampleName(std::string_view fileName)
{
    std::string_view name = WithoutProgramExtension(fileName);
    const std::size_t digits = name.find_first_not_of("0123456789");
    // Strips only when digits lead and a dash follows them: "03-multiplication" gives
    // "multiplication", while "multiplication" (digits is 0) and "12" (npos) stay whole.
    if (digits != 0 && digits != std::string_view::npos && name[digits] == '-')
        name.remove_prefix(digits + 1);
    return name;
}

std::string ExecutableFolder()
{
    std::error_code error;
    // A failed read of this link gives an empty folder, as the header promises.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

} // namespace tessivar
