// A history that keeps no lines of the runs it hears of, only checkpoints and
// loops, against one that keeps every line: both give the same entries, step
// back after step back, and every step back gives back the state the machine
// had then.
#include "Machine.h"
#include "MachineState.h"
#include "StepHistory.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tessivar {
namespace {

using test::MachineState;
using test::StateOf;

// Never ends: R(1) counts up to R(2), then starts again from 0 with R(2) one
// more; every kind of line, a comment among them.
const TextLines kEndlessCount{"S(1)", "/ count", "T(1,3)", "J(1,2,7)", "S(4)", "J(1,1,1)", "Z(1)", "S(2)", "J(1,1,1)"};

bool SameEntry(const HistoryEntry& a, const HistoryEntry& b)
{
    if (const auto* line = std::get_if<UndoRecord>(&a)) {
        const auto* other = std::get_if<UndoRecord>(&b);
        return other != nullptr && line->executedPC == other->executedPC && line->oldValue == other->oldValue
            && line->writtenRegister == other->writtenRegister && line->countedAsStep == other->countedAsStep;
    }
    const auto& leap = std::get<LeapUndo>(a);
    const auto* other = std::get_if<LeapUndo>(&b);
    if (other == nullptr || leap.headPC != other->headPC || leap.steps != other->steps
        || leap.oldValues.size() != other->oldValues.size())
        return false;
    for (std::size_t i = 0; i < leap.oldValues.size(); ++i)
        if (leap.oldValues[i].registerNumber != other->oldValues[i].registerNumber
            || leap.oldValues[i].value != other->oldValues[i].value)
            return false;
    return true;
}

// Drives a machine forward and back at random, as the window's steps, runs
// at full speed with their loops applied at once, and step backs do, telling
// one history as a run tells it and the other every line.
class Session {
public:
    Session(HistoryBounds bounds, unsigned seed) : replayed_(bounds), reference_(bounds), random_(seed)
    {
        TextLines registers{"0", "2"};
        machine_.Set(registers, kEndlessCount);
        states_.push_back(StateOf(machine_));
    }

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            const UndoRecord line = Execute();
            replayed_.Record(line);
            reference_.Record(line);
        }
    }

    // A run that pauses every few lines, and now and then applies some
    // iterations of a loop at once after a line.
    void Run(int count)
    {
        replayed_.OfferCheckpoint(machine_);
        int sincePause = 0;
        for (int i = 0; i < count; ++i) {
            reference_.Record(Execute());
            ++sincePause;
            if (Chance(8)) {
                replayed_.SkipLines(static_cast<std::uint64_t>(std::exchange(sincePause, 0)));
                Leap();
                replayed_.OfferCheckpoint(machine_);
            } else if (Chance(5)) {
                replayed_.SkipLines(static_cast<std::uint64_t>(std::exchange(sincePause, 0)));
                replayed_.OfferCheckpoint(machine_);
            }
        }
        replayed_.SkipLines(static_cast<std::uint64_t>(sincePause));
    }

    // Returns false once the histories have nothing more to give back.
    bool StepBacks(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::optional<HistoryEntry> expected = reference_.TakeNewest(machine_.program);
            const std::optional<HistoryEntry> taken = replayed_.TakeNewest(machine_.program);
            EXPECT_EQ(taken.has_value(), expected.has_value());
            if (!taken || !expected)
                return false;
            EXPECT_TRUE(SameEntry(*taken, *expected)) << "entry " << states_.size();
            Undo(machine_, *taken);
            states_.pop_back();
            EXPECT_EQ(StateOf(machine_), states_.back()) << "back to state " << states_.size() - 1;
            EXPECT_EQ(replayed_.Size(), reference_.Size());
        }
        return true;
    }

    void ExpectSameSize() const { EXPECT_EQ(replayed_.Size(), reference_.Size()); }
    bool Chance(unsigned in) { return random_() % in == 0; }
    int Upto(int most) { return static_cast<int>(random_() % static_cast<unsigned>(most)) + 1; }

private:
    UndoRecord Execute()
    {
        const StepOutcome step = machine_.ExecuteStep();
        EXPECT_FALSE(step.error);
        states_.push_back(StateOf(machine_));
        return UndoRecord::Of(step.effect);
    }

    // Some registers changed at once and many steps counted, PC where it
    // stands: as a summary of iterations leaves them at a loop's head.
    void Leap()
    {
        LeapUndo leap{.headPC = machine_.pc, .steps = Upto(1000), .oldValues = {}};
        for (int number = 1; number <= 5; ++number)
            if (Chance(2))
                leap.oldValues.push_back(
                    {.registerNumber = number, .value = machine_.registers[static_cast<std::size_t>(number - 1)]});
        for (const RegisterValue& old : leap.oldValues)
            machine_.registers[static_cast<std::size_t>(old.registerNumber - 1)] += Upto(50);
        machine_.stepCount += leap.steps;
        reference_.RecordLeap(leap, machine_.registers);
        replayed_.RecordLeap(leap, machine_.registers);
        states_.push_back(StateOf(machine_));
    }

    Machine machine_;
    StepHistory replayed_;
    StepHistory reference_;
    std::mt19937 random_;
    // From Set on, one per entry recorded and not taken back.
    std::vector<MachineState> states_;
};

TEST(StepHistoryReplayTest, GivesTheEntriesAndStatesOfAHistoryOfEveryLine)
{
    struct Case {
        std::string name;
        HistoryBounds bounds;
    };
    const Case cases[] = {
        {"a checkpoint at every pause", {.replayLines = 1}},
        {"a few pauses between checkpoints", {.replayLines = 7}},
        {"checkpoints far apart", {.replayLines = 400}},
        {"few lines kept, checkpoints further back", {.lines = 13, .replayLines = 40}},
        {"a line or two kept", {.lines = 2, .replayLines = 3}},
        {"few loop registers kept", {.leapValues = 4, .replayLines = 30}},
        {"both bounds small", {.lines = 60, .leapValues = 6, .replayLines = 25}},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(c.name + ", seed " + std::to_string(seed));
            Session session(c.bounds, seed);
            for (int action = 0; action < 60 && !::testing::Test::HasFailure(); ++action) {
                switch (session.Upto(4)) {
                case 1:
                    session.Steps(session.Upto(20));
                    break;
                case 2:
                    session.Run(session.Upto(300));
                    break;
                default:
                    session.StepBacks(session.Upto(session.Chance(3) ? 200 : 10));
                    break;
                }
                session.ExpectSameSize();
            }
            while (session.StepBacks(50) && !::testing::Test::HasFailure()) {}
        }
    }
}

} // namespace
} // namespace tessivar
