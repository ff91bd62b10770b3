#pragma once

#include "ProgramFiles.h"

#include <map>
#include <string>

namespace tessivar {

// Program files held in memory, by path: for tests, fuzzers and benchmarks,
// which link programs without touching the disk.
class MemoryProgramFiles final : public ProgramFiles {
public:
    // The file at `path` holds `lines` (editor lines).
    void Add(const std::string& path, const TextLines& lines);
    // The file at `path` is there but cannot be read.
    void AddUnreadable(const std::string& path);

    std::optional<std::string> Identity(const std::string& path) const override;
    ProgramFileReading Read(const std::string& path) const override;
    std::vector<std::string> FileNames(const std::string& folder) const override;

private:
    std::map<std::string, std::optional<TextLines>> files_; // by normal path; none: unreadable
};

} // namespace tessivar
