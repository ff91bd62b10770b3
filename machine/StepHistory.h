#pragma once

#include "Machine.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace tessivar {

// What undoing whole iterations of a loop, applied at once, needs: the
// registers they changed, with their values at the loop's entry.
struct LeapUndo {
    std::int64_t headPC = 0; // PC at the loop's entry, and after the iterations
    StepCount steps = 0; // steps the iterations counted
    std::vector<RegisterValue> oldValues;
};

// One undoable entry: a line, or iterations of a loop applied at once.
using HistoryEntry = std::variant<UndoRecord, LeapUndo>;

// Puts back the machine's state from before `entry`.
void Undo(Machine& machine, const HistoryEntry& entry);

// How much a history keeps.
struct HistoryBounds {
    // Lines that can be undone; at least one is kept.
    std::size_t lines = std::size_t{1} << 20;
    // Registers kept for loops that can be undone.
    std::size_t leapValues = std::size_t{1} << 20;
    // Lines between two states kept for running lines again, so that a step
    // back runs no more than about this many; the registers of the loops a
    // replay passes are bounded the same way.
    std::size_t replayLines = std::size_t{1} << 15;
};

// The steps executed since Set, newest last, so that they can be undone one
// by one. A line stepped on its own is kept as it runs. A run at full speed
// keeps none of its lines, only the machine's state now and then (a
// checkpoint) and the loops it applied at once: stepping back over its lines
// runs them again from the nearest checkpoint before them, and keeps what
// that replay ran for the step backs after it. Bounded: past `lines` lines,
// or past `leapValues` registers kept for loops, the oldest are dropped, and
// with them whatever came before them.
class StepHistory {
public:
    static constexpr std::size_t kDefaultCapacity = HistoryBounds{}.lines;
    static constexpr std::size_t kLeapValueCapacity = HistoryBounds{}.leapValues;

    explicit StepHistory(HistoryBounds bounds = {});

    // A line stepped on its own.
    void Record(const UndoRecord& step);

    // What a run that keeps no lines tells the history, in the order it
    // happens: `count` more lines ran; the machine stands at `machine` now,
    // which the history keeps when its newest checkpoint is far enough back;
    // iterations of a loop were applied at once, leaving `after`.
    void SkipLines(std::uint64_t count);
    void OfferCheckpoint(const Machine& machine);
    void RecordLeap(LeapUndo leap, const RegisterFile& after);
    std::size_t ReplayLines() const { return bounds_.replayLines; }

    // The newest entry, taken out of the history; nothing when it is empty.
    // `program` is the program its lines ran, for running them again.
    std::optional<HistoryEntry> TakeNewest(const TextLines& program);
    void Clear();

    bool Empty() const { return Size() == 0; }
    // Entries that can still be taken.
    std::size_t Size() const;

private:
    // A line in 16 bytes; programs have fewer than 2^31 lines.
    struct Line {
        std::int64_t oldValue;
        std::uint32_t executedPC;
        std::int16_t writtenRegister;
        bool countedAsStep;
        bool jumpTaken;
    };
    // Lines from..to-1 whose records the ring holds.
    struct Span {
        std::uint64_t from;
        std::uint64_t to;
    };
    struct RecordedLeap {
        LeapUndo undo;
        std::vector<std::int64_t> newValues; // of undo.oldValues' registers
        std::uint64_t linesBefore; // lines recorded before it
    };
    // The machine as it stood with `linesBefore` lines recorded, and every
    // loop recorded with them applied.
    struct Checkpoint {
        std::uint64_t linesBefore;
        RegisterFile registers;
        std::int64_t pc;
    };

    void WriteLine(std::uint64_t line, const UndoRecord& step);
    UndoRecord ReadLine(std::uint64_t line) const;
    bool RingHoldsNewestLine() const;
    void Replay(const TextLines& program);
    void DropOldest();
    void DropCheckpointsFromNow();

    HistoryBounds bounds_;
    // Sized on first use, to a power of two of at least bounds_.lines, and
    // indexed by a line's number modulo its size: the lines that can be
    // undone never share a slot.
    std::vector<Line> ring_;
    std::deque<Span> inRing_; // oldest first, each ending before the next starts
    std::uint64_t lines_ = 0; // lines recorded since Set, minus those taken back
    std::uint64_t oldest_ = 0; // the number of the oldest line that can be undone
    // Oldest first. The first passedLeaps_ can no longer be undone and are
    // kept only for replays that run past them.
    std::deque<RecordedLeap> leaps_;
    std::size_t passedLeaps_ = 0;
    std::size_t leapValues_ = 0; // registers kept in the leaps that can be undone
    // Oldest first; the first is the newest at or before the oldest line that
    // can be undone, when there is one.
    std::deque<Checkpoint> checkpoints_;
    std::size_t leapValuesSinceCheckpoint_ = 0;
};

} // namespace tessivar
