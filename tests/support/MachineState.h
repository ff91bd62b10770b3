#pragma once

#include "Machine.h"

namespace tessivar::test {

// What of a machine a step or a step back changes, for comparing whole states.
struct MachineState {
    RegisterFile registers;
    std::int64_t pc;
    StepCount stepCount;
    friend bool operator==(const MachineState&, const MachineState&) = default;
};

inline MachineState StateOf(const Machine& machine)
{
    return {machine.registers, machine.pc, machine.stepCount};
}

} // namespace tessivar::test
