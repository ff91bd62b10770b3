// Runs at full speed that stop anywhere (a budget, a stop line, a failing
// line, the program's end, a cancel), step backs in any number between them,
// and the states each step back gives: from each, the line undone, or the
// iterations of a loop undone run one by one, lead back to the state it came
// from.
#include "CompiledProgram.h"
#include "MachineState.h"
#include "StepHistory.h"
#include "TeachingPrograms.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <vector>

namespace tessivar {
namespace {

using namespace teaching;

using test::MachineState;
using test::StateOf;

// The machine after the lines of `entry`, run one by one from `machine`.
MachineState Redone(Machine machine, const HistoryEntry& entry)
{
    if (std::holds_alternative<UndoRecord>(entry)) {
        EXPECT_FALSE(machine.ExecuteStep().error);
        return StateOf(machine);
    }
    const auto& leap = std::get<LeapUndo>(entry);
    const StepCount until = machine.stepCount + leap.steps;
    while (machine.stepCount < until || machine.pc != leap.headPC) {
        if (machine.stepCount > until || machine.ExecuteStep().error) {
            ADD_FAILURE() << "the loop's lines do not come back to its head after its steps";
            break;
        }
    }
    return StateOf(machine);
}

struct Program {
    std::string name;
    TextLines lines;
    TextLines registers;
    bool summarised; // its runs apply loops at once
};

Machine SetMachine(const Program& program)
{
    Machine machine;
    TextLines registers = program.registers;
    EXPECT_FALSE(machine.Set(registers, program.lines).error);
    return machine;
}

class Session {
public:
    Session(const Program& program, HistoryBounds bounds, unsigned seed)
        : machine_(SetMachine(program)),
          start_(StateOf(machine_)),
          history_(bounds),
          random_(seed),
          program_(machine_.program)
    {}

    // A run that stops after some lines, before a line, at once when told
    // to cancel, or by itself.
    void Run()
    {
        RunLimits limits{.history = &history_};
        switch (random_() % 4) {
        case 0:
            limits.maxLines = random_() % 3000;
            break;
        case 1:
            limits.stopLines = {static_cast<std::int64_t>(random_() % machine_.program.size())};
            break;
        case 2:
            limits.cancel = &cancelled_;
            break;
        default:
            break;
        }
        program_.Run(machine_, limits);
    }

    // Returns false once the history has nothing more to give back.
    bool StepBacks(unsigned count)
    {
        for (unsigned i = 0; i < count; ++i) {
            const MachineState before = StateOf(machine_);
            const std::optional<HistoryEntry> entry = history_.TakeNewest(machine_.program);
            if (!entry)
                return false;
            Undo(machine_, *entry);
            leaps_ += std::holds_alternative<LeapUndo>(*entry) ? 1 : 0;
            EXPECT_EQ(Redone(machine_, *entry), before) << "back to step " << DecimalText(machine_.stepCount);
            if (::testing::Test::HasFailure())
                return false;
        }
        return true;
    }

    bool Undoes(unsigned in) { return random_() % in != 0; }
    unsigned Upto(unsigned most) { return static_cast<unsigned>(random_() % most) + 1; }
    bool BackAtSet() const { return StateOf(machine_) == start_; }
    std::size_t Leaps() const { return leaps_; }

private:
    Machine machine_;
    MachineState start_;
    StepHistory history_;
    std::mt19937 random_;
    CompiledProgram program_;
    std::atomic<bool> cancelled_{true};
    std::size_t leaps_ = 0; // undone
};

TEST(HistoryReplay, StepBacksAfterRunsThatStopAnywhereGiveTheStatesTheLinesPassedThrough)
{
    const Program programs[] = {
        {"multiplication", kClassMultiplication, {"40", "30"}, true},
        {"division", kDivision, {"700", "9"}, true},
        {"triangular numbers", kTriangular, {"70"}, true},
        {"parity", kParity, {"400"}, true},
        {"factorial", kFactorial, {"5"}, true},
        {"rings no summary covers", kThreeRings, ThreeRingsRegisters("60"), false},
        {"a loop, then a line that fails", {"S(2)", "J(2,1,4)", "J(1,1,1)", "/ done", "S(300)"}, {"900"}, true},
    };
    struct Bounds {
        std::string name;
        HistoryBounds bounds;
        bool keepsAll; // the runs below never fill it
    };
    const Bounds bounds[] = {
        {"as the window keeps it", {}, true},
        {"checkpoints close together", {.replayLines = 5}, true},
        {"few lines kept", {.lines = 150, .replayLines = 40}, false},
        {"few loop registers kept", {.leapValues = 5, .replayLines = 25}, false},
    };
    for (const Program& program : programs) {
        std::size_t leaps = 0;
        for (const Bounds& bound : bounds) {
            for (unsigned seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(program.name + ", " + bound.name + ", seed " + std::to_string(seed));
                Session session(program, bound.bounds, seed);
                for (int action = 0; action < 30 && !::testing::Test::HasFailure(); ++action) {
                    if (session.Undoes(3))
                        session.Run();
                    else
                        session.StepBacks(session.Upto(action % 2 == 0 ? 5 : 300));
                }
                while (session.StepBacks(100)) {}
                if (bound.keepsAll) {
                    EXPECT_TRUE(session.BackAtSet());
                }
                if (::testing::Test::HasFailure())
                    return;
                leaps += session.Leaps();
            }
        }
        EXPECT_EQ(leaps > 0, program.summarised) << program.name;
    }
}

} // namespace
} // namespace tessivar
