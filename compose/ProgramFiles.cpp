#include "ProgramFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tessivar {

namespace fs = std::filesystem;

std::optional<std::string> DiskProgramFiles::Identity(const std::string& path) const
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A folder of the same name is passed over for the file with ".urm".
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::directory) {
        return std::nullopt;
    }
    // Any other trouble is for Read to report, in the system's words.
    const fs::path canonical = fs::weakly_canonical(path, error);
    return error ? fs::absolute(path, error).lexically_normal().string() : canonical.string();
}

ProgramFileReading DiskProgramFiles::Read(const std::string& path) const
{
    return ReadProgramFile(path);
}

std::vector<std::string> DiskProgramFiles::FileNames(const std::string& folder) const
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_directory(error)) {
            names.push_back(entry->path().filename().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

} // namespace tessivar
