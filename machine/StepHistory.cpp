#include "StepHistory.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <iterator>
#include <utility>

namespace tessivar {

void Undo(Machine& machine, const HistoryEntry& entry)
{
    std::visit([&](const auto& undone) { machine.Undo(undone); }, entry);
}

StepHistory::StepHistory(HistoryBounds bounds) : bounds_(bounds)
{
    bounds_.lines = std::max<std::size_t>(bounds_.lines, 1);
    bounds_.replayLines = std::max<std::size_t>(bounds_.replayLines, 1);
}

void StepHistory::Record(const UndoRecord& step)
{
    WriteLine(lines_, step);
    if (!inRing_.empty() && inRing_.back().to == lines_) {
        ++inRing_.back().to;
    } else {
        inRing_.push_back({.from = lines_, .to = lines_ + 1});
    }
    ++lines_;
    DropOldest();
}

void StepHistory::SkipLines(std::uint64_t count)
{
    lines_ += count;
    DropOldest();
}

void StepHistory::OfferCheckpoint(const Machine& machine)
{
    const bool due = checkpoints_.empty() || lines_ - checkpoints_.back().linesBefore >= bounds_.replayLines
        || leapValuesSinceCheckpoint_ >= bounds_.replayLines;
    if (!due) {
        return;
    }
    checkpoints_.push_back({.linesBefore = lines_, .registers = machine.registers, .pc = machine.pc});
    leapValuesSinceCheckpoint_ = 0;
    DropOldest();
}

void StepHistory::RecordLeap(LeapUndo leap, const RegisterFile& after)
{
    if (leap.oldValues.size() > bounds_.leapValues) {
        Clear(); // nothing before it could be reached any more
        return;
    }
    while (leapValues_ + leap.oldValues.size() > bounds_.leapValues) {
        // With the oldest loop go the lines before it.
        const RecordedLeap& oldest = leaps_[passedLeaps_];
        oldest_ = std::max(oldest_, oldest.linesBefore);
        leapValues_ -= oldest.undo.oldValues.size();
        ++passedLeaps_;
    }
    std::vector<std::int64_t> newValues;
    newValues.reserve(leap.oldValues.size());
    for (const RegisterValue& old : leap.oldValues) {
        newValues.push_back(after[static_cast<std::size_t>(old.registerNumber - 1)]);
    }
    leapValues_ += leap.oldValues.size();
    leapValuesSinceCheckpoint_ += leap.oldValues.size();
    leaps_.push_back({.undo = std::move(leap), .newValues = std::move(newValues), .linesBefore = lines_});
    DropOldest();
}

std::size_t StepHistory::Size() const
{
    return static_cast<std::size_t>(lines_ - oldest_) + (leaps_.size() - passedLeaps_);
}

std::optional<HistoryEntry> StepHistory::TakeNewest(const TextLines& program)
{
    if (leaps_.size() > passedLeaps_ && leaps_.back().linesBefore == lines_) {
        LeapUndo leap = std::move(leaps_.back().undo);
        leaps_.pop_back();
        leapValues_ -= leap.oldValues.size();
        DropCheckpointsFromNow();
        return leap;
    }
    if (lines_ == oldest_) {
        return std::nullopt;
    }
    if (!RingHoldsNewestLine()) {
        Replay(program);
    }
    --lines_;
    if (--inRing_.back().to == inRing_.back().from) {
        inRing_.pop_back();
    }
    DropCheckpointsFromNow();
    return ReadLine(lines_);
}

void StepHistory::Clear()
{
    inRing_.clear();
    lines_ = 0;
    oldest_ = 0;
    leaps_.clear();
    passedLeaps_ = 0;
    leapValues_ = 0;
    checkpoints_.clear();
    leapValuesSinceCheckpoint_ = 0;
}

void StepHistory::WriteLine(std::uint64_t line, const UndoRecord& step)
{
    if (ring_.empty()) {
        ring_.resize(std::bit_ceil(bounds_.lines));
    }
    ring_[line & (ring_.size() - 1)] = {.oldValue = step.oldValue,
                                        .executedPC = static_cast<std::uint32_t>(step.executedPC),
                                        .writtenRegister = static_cast<std::int16_t>(step.writtenRegister),
                                        .countedAsStep = step.countedAsStep,
                                        .jumpTaken = step.jumpTaken};
}

UndoRecord StepHistory::ReadLine(std::uint64_t line) const
{
    const Line& kept = ring_[line & (ring_.size() - 1)];
    return {.executedPC = kept.executedPC,
            .oldValue = kept.oldValue,
            .writtenRegister = kept.writtenRegister,
            .countedAsStep = kept.countedAsStep,
            .jumpTaken = kept.jumpTaken};
}

bool StepHistory::RingHoldsNewestLine() const
{
    return !inRing_.empty() && inRing_.back().to == lines_;
}

// Runs the lines from the nearest checkpoint at or before the newest line up
// to it again, applying the loops recorded among them, and keeps their
// records in the ring. The step count plays no part in what a line does, nor
// in its record, and is left out.
void StepHistory::Replay(const TextLines& program)
{
    const auto after = [](std::uint64_t line, const auto& kept) { return line < kept.linesBefore; };
    const std::uint64_t newest = lines_ - 1;
    const auto from = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), newest, after);
    assert(from != checkpoints_.begin() && "a line the ring lacks ran after a checkpoint");
    const Checkpoint& start = *std::prev(from);
    Machine machine;
    machine.program = program;
    machine.registers = start.registers;
    machine.pc = start.pc;
    auto leap = std::upper_bound(leaps_.begin(), leaps_.end(), start.linesBefore, after);
    for (std::uint64_t line = start.linesBefore; line <= newest; ++line) {
        // Iterations leave PC at the loop's head, where they found it.
        if (leap != leaps_.end() && leap->linesBefore == line) {
            for (std::size_t i = 0; i < leap->newValues.size(); ++i) {
                const auto index = static_cast<std::size_t>(leap->undo.oldValues[i].registerNumber - 1);
                machine.registers[index] = leap->newValues[i];
            }
            ++leap;
        }
        const StepOutcome step = machine.ExecuteStep();
        assert(!step.error && "the line ran once before");
        // Lines that can no longer be undone are written too: a slot one of
        // them shares with a line that can is written again after it.
        WriteLine(line, UndoRecord::Of(step.effect));
    }
    std::uint64_t first = start.linesBefore;
    while (!inRing_.empty() && inRing_.back().to >= first) {
        first = std::min(first, inRing_.back().from);
        inRing_.pop_back();
    }
    inRing_.push_back({.from = first, .to = lines_});
}

// Keeps the history within its bounds, and of what it keeps for replays only
// what a replay of a line that can be undone may need.
void StepHistory::DropOldest()
{
    if (lines_ - oldest_ > bounds_.lines) {
        oldest_ = lines_ - bounds_.lines;
    }
    while (!inRing_.empty() && inRing_.front().to <= oldest_) {
        inRing_.pop_front();
    }
    while (checkpoints_.size() >= 2 && checkpoints_[1].linesBefore <= oldest_) {
        checkpoints_.pop_front();
    }
    // Loops recorded before a line that was dropped can no longer be reached.
    while (passedLeaps_ < leaps_.size() && leaps_[passedLeaps_].linesBefore < oldest_) {
        leapValues_ -= leaps_[passedLeaps_].undo.oldValues.size();
        ++passedLeaps_;
    }
    // A replay starts at the oldest checkpoint or later.
    while (passedLeaps_ > 0
           && (checkpoints_.empty() || leaps_.front().linesBefore <= checkpoints_.front().linesBefore)) {
        leaps_.pop_front();
        --passedLeaps_;
    }
}

// The machine has gone back before them: they belong to a future that may
// not come again.
void StepHistory::DropCheckpointsFromNow()
{
    while (!checkpoints_.empty() && checkpoints_.back().linesBefore >= lines_) {
        checkpoints_.pop_back();
    }
}

} // namespace tessivar
