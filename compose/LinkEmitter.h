#pragma once

#include "Linker.h"
#include "ProgramUnit.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tessivar {

// Writes the linked program of a loaded top program whose limits were checked.
class LinkEmitter {
public:
    explicit LinkEmitter(LinkedProgram& out) : out_(out) {}

    // The top program's own lines as written, comments kept, on its own registers.
    void Top(const ProgramUnit& top);

private:
    // `unit`'s lines with R(k) as R(k + shift), its calls' registers from
    // R(scratch + 1) on; a jump past its last line goes to the line after them.
    void Body(const ProgramUnit& unit, bool asWritten, std::int64_t shift, std::int64_t scratch);
    void Block(const Expansion& expansion, const SourceLine& at, std::int64_t shift, std::int64_t scratch);
    void Emit(std::string text, const SourceLine& from);
    std::size_t FileIndex(const std::string& file);

    LinkedProgram& out_;
    std::map<std::string, std::size_t> fileIndexes_;
};

} // namespace tessivar
