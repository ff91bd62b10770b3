/*
 * Traces one pass of a loop that runs straight back to its head, with nothing summarised inside
 * it. For each register it writes, the pass records the end value as an affine of one start
 * register or a constant. It also records each jump test met, with its outcome under the given
 * registers, and the value each S saw before adding one. FindSlopes then turns these into how much
 * each register moves per pass. Trace must run before any slope or end is read.
 */
#include "StraightPass.h"

#include "WideMath.h"

namespace tessivar {

using compiled::Op;
using compiled::OpKind;

bool StraightPass::Trace(std::uint32_t head, const std::int64_t* reg)
{
    Forget();
    // Evaluates an affine on the registers at the pass's start, summing in Wide rather than int64.
    const auto value = [reg](Affine a) { return a.base == kConstant ? Wide{a.offset} : reg[a.base] + Wide{a.offset}; };
    std::uint32_t pc = head;
    do {
        // A path longer than kLongestPath fails rather than being traced on.
        if (lines_ == kLongestPath) {
            return false;
        }
        const Op op = ops_[pc];
        ++lines_;
        ++pc;
        switch (op.kind) {
        case OpKind::S: {
            const Affine before = Read(op.first);
            // The value before the increment is kept so that callers can bound it below the
            // largest value.
            increments_.push_back(before);
            Write(op.first, {before.base, before.offset + 1});
            break;
        }
        case OpKind::Z:
            Write(op.first, {kConstant, 0});
            break;
        case OpKind::T:
            Write(op.second, Read(op.first));
            break;
        case OpKind::J:
        case OpKind::LoopJ:
        case OpKind::JumpOut: {
            const JumpTest test{Read(op.first), Read(op.second), false, pc - 1};
            jumps_.push_back(test);
            // Both sides are forms of the start registers, so the outcome comes from evaluating
            // them on `reg`.
            jumps_.back().taken = value(test.left) == value(test.right);
            if (jumps_.back().taken) {
                if (op.kind == OpKind::JumpOut) {
                    return false;
                }
                pc = op.target;
            }
            break;
        }
        case OpKind::Comment:
            ++comments_;
            break;
        case OpKind::NoOp:
            break;
        case OpKind::Delegate:
        case OpKind::Stop:
        case OpKind::Halt:
            return false;
        }
    } while (pc != head);
    return FindSlopes();
}

// A register that ends as its own start plus c moves by c per pass; one that
// ends as a constant, by 0; one that ends as another's start plus c, by that
// other's slope. A ring of copies has no slope.
bool StraightPass::FindSlopes()
{
    for (const std::uint8_t index : writtenRegisters_) {
        std::int32_t at = index;
        // Follows the chain of copies to a register that moves by itself, is constant, or is never
        // written. For example, if r1 ends as r2+3 and r2 ends as r2+1, r1's slope is 1.
        for (std::size_t links = 0;; ++links) {
            const Affine end = end_[static_cast<std::size_t>(at)];
            if (end.base == at || end.base == kConstant || !isWritten_[static_cast<std::size_t>(end.base)]) {
                slope_[index] = end.base == at ? end.offset : 0;
                break;
            }
            // More links than written registers can only mean a ring.
            if (links == writtenRegisters_.size()) {
                return false;
            }
            at = end.base;
        }
    }
    return true;
}

void StraightPass::Forget()
{
    // Clears only the flags the last trace set.
    for (const std::uint8_t index : writtenRegisters_) {
        isWritten_[index] = false;
    }
    writtenRegisters_.clear();
    jumps_.clear();
    increments_.clear();
    lines_ = 0;
    comments_ = 0;
}

StraightPass::Affine StraightPass::Read(std::uint8_t index) const
{
    return isWritten_[index] ? end_[index] : Affine{index, 0};
}

void StraightPass::Write(std::uint8_t index, Affine value)
{
    if (!isWritten_[index]) {
        isWritten_[index] = true;
        writtenRegisters_.push_back(index);
    }
    end_[index] = value;
}

std::int64_t StraightPass::SlopeOf(Affine value) const
{
    if (value.base == kConstant || !isWritten_[static_cast<std::size_t>(value.base)]) {
        return 0;
    }
    return slope_[static_cast<std::size_t>(value.base)];
}

} // namespace tessivar
