/*
 * Holds program files in a map keyed by lexically normalised path, so "a/./b.urm" and "a/b.urm"
 * reach one entry. That normal path also serves as the file's identity.
 */
#include "MemoryProgramFiles.h"

#include <filesystem>

namespace tessivar {

namespace {

std::string NormalPath(const std::string& path)
{
    return std::filesystem::path(path).lexically_normal().string();
}

} // namespace

void MemoryProgramFiles::Add(const std::string& path, const TextLines& lines)
{
    files_[NormalPath(path)] = lines;
}

void MemoryProgramFiles::AddUnreadable(const std::string& path)
{
    files_[NormalPath(path)] = std::nullopt;
}

std::optional<std::string> MemoryProgramFiles::Identity(const std::string& path) const
{
    const std::string normal = NormalPath(path);
    return files_.contains(normal) ? std::optional(normal) : std::nullopt;
}

ProgramFileReading MemoryProgramFiles::Read(const std::string& path) const
{
    const auto file = files_.find(NormalPath(path));
    // A path never added and one added as unreadable read alike: no encoding, no lines, and the
    // same message.
    if (file == files_.end() || !file->second) {
        return {std::nullopt,
                {},
                ProgramFileError{{TESSIVAR_MESSAGE("ファイル %1 は開けません。 %2 "), {path, "Permission denied"}}}};
    }
    // A held file reads as UTF-8 without a mark, with no error.
    return {TextEncoding::Utf8Unmarked, *file->second, std::nullopt};
}

std::vector<std::string> MemoryProgramFiles::FileNames(const std::string& folder) const
{
    std::vector<std::string> names;
    const std::filesystem::path wanted = std::filesystem::path(NormalPath(folder));
    for (const auto& [path, lines] : files_) {
        const std::filesystem::path file(path);
        // Only files directly in `folder` count, and the map's path order gives their names
        // sorted.
        if (file.parent_path() == wanted) {
            names.push_back(file.filename().string());
        }
    }
    return names;
}

} // namespace tessivar
