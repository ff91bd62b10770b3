#pragma once

#include "ProgramFile.h"

#include <optional>
#include <string>
#include <vector>

namespace tessivar {

// Where the linker reads the programs that directives name: the files on disk,
// or files that tests hold in memory.
class ProgramFiles {
public:
    virtual ~ProgramFiles() = default;

    // Something other than a folder is at `path`: a name for it that is the
    // same whatever path leads there, so that a program that calls itself is
    // recognised. Nothing when no such file is there.
    virtual std::optional<std::string> Identity(const std::string& path) const = 0;

    // The editor lines of the file at `path`, read as the window opens it.
    virtual ProgramFileReading Read(const std::string& path) const = 0;

    // The names of the files in `folder`, sorted; none when it cannot be read.
    virtual std::vector<std::string> FileNames(const std::string& folder) const = 0;
};

class DiskProgramFiles final : public ProgramFiles {
public:
    std::optional<std::string> Identity(const std::string& path) const override;
    ProgramFileReading Read(const std::string& path) const override;
    std::vector<std::string> FileNames(const std::string& folder) const override;
};

} // namespace tessivar
