/*
 * Runs a register machine program one line at a time over a file of 256 registers. Set loads the
 * registers from panel lines and the program from editor lines, then resets pc and the step count.
 * ExecuteStep checks that a line exists at pc, decodes it and passes it to Apply. Apply plans
 * which registers the line names, refuses bad ones, then writes a register or moves pc and counts
 * the step. From each step's effect, UndoRecord::Of builds the record that Undo restores; a leap
 * over several loop iterations is undone by the other Undo.
 */
#include "Machine.h"

#include "RegisterText.h"
#include "StepHistory.h"

namespace tessivar {

namespace {

bool WithinSetLimits(std::int64_t value)
{
    // The range is symmetric: kLargestSetValue itself passes, one more fails, and the same holds
    // at the negative end.
    return value <= kLargestSetValue && value >= -kLargestSetValue;
}

// Register R(number), 1-based.
std::int64_t& R(RegisterFile& registers, int number)
{
    // There is no range check here; Apply calls this only after MissingRegister has accepted the
    // named registers.
    return registers[static_cast<std::size_t>(number - 1)];
}

// The registers the instruction names: S and Z write their one register, T
// copies its first into its second, J compares its two.
InstructionEffect PlannedEffect(const DecodedInstruction& decoded, std::int64_t pc)
{
    // executedPC is taken before pc moves, so an undo record made from this effect can return to
    // the line that ran.
    InstructionEffect effect{.decoded = decoded, .kind = ClassifyInstruction(decoded), .executedPC = pc};
    switch (effect.kind) {
    case InstructionKind::S:
    case InstructionKind::Z:
        effect.targetRegister = decoded.FirstArg;
        break;
    case InstructionKind::T:
    case InstructionKind::J:
        effect.sourceRegister = decoded.FirstArg;
        effect.targetRegister = decoded.SecondArg;
        break;
    case InstructionKind::Comment:
    case InstructionKind::NoOp:
        break;
    }
    return effect;
}

// The first register named that lies outside the register file, or 0.
int MissingRegister(const InstructionEffect& effect)
{
    // The source is checked before the target, so a T naming 300 and 400 reports 300; 0 means no
    // register is named and is skipped.
    for (const int number : {effect.sourceRegister, effect.targetRegister}) {
        if (number != 0 && !IsRegisterNumber(number)) {
            return number;
        }
    }
    return 0;
}

} // namespace

SetOutcome Machine::Set(TextLines& registerLines, const TextLines& programLines)
{
    // Clearing first means any register without a line reads 0.
    registers.fill(0);
    for (std::size_t i = 0; i < registerLines.size(); ++i) {
        // With more than 256 lines, the line at index 256 stops the load with loadedRegisters 256;
        // the program, pc and stepCount are left untouched.
        if (i >= registers.size()) {
            // The line beyond the register file is left as typed.
            return SetOutcome{registers.size(), RangeCheckError()};
        }
        const std::int64_t value = RegisterLineValue(registerLines[i]);
        registers[i] = value;
        // The line is rewritten and the register stored before the limit check, so an overflowing
        // value is both stored and shown in canonical form.
        std::string canonical = CanonicalRegisterText(value);
        if (registerLines[i] != canonical) {
            registerLines[i] = std::move(canonical);
        }
        if (!WithinSetLimits(value)) {
            return SetOutcome{i, SetOverflowError()};
        }
    }

    // The join and split drop one empty last editor line, as ProgramListFromEditorLines does.
    program = ProgramListFromEditorLines(programLines);
    for (std::string& line : program) {
        line = PrepareProgramLine(std::move(line));
    }
    pc = 0;
    stepCount = 0;
    return SetOutcome{registerLines.size(), std::nullopt};
}

void Machine::ClearProgram()
{
    program.clear();
}

bool Machine::CanContinue() const
{
    return pc >= 0 && pc < static_cast<std::int64_t>(program.size());
}

DecodedInstruction Machine::DecodeCurrent() const
{
    return DecodeInstruction(program[static_cast<std::size_t>(pc)], pc, static_cast<std::int32_t>(program.size()));
}

StepOutcome Machine::Apply(const DecodedInstruction& instruction)
{
    // The effect is planned before the guards, so a refused step still reports the registers it
    // named.
    StepOutcome outcome{PlannedEffect(instruction, pc), std::nullopt};
    InstructionEffect& effect = outcome.effect;
    if (!CanContinue()) {
        outcome.error = NothingToExecuteError();
        return outcome;
    }
    if (const int missing = MissingRegister(effect)) {
        outcome.error = RegisterNumberError(pc + 1, missing);
        return outcome;
    }

    // The old value is saved before the switch writes, for the undo record.
    if (WritesRegister(effect.kind)) {
        effect.oldValue = R(registers, effect.targetRegister);
    }
    switch (effect.kind) {
    case InstructionKind::S:
        // S at the 64-bit maximum is refused instead of wrapping, and nothing changes.
        if (R(registers, effect.targetRegister) == std::numeric_limits<std::int64_t>::max()) {
            outcome.error = StepOverflowError(pc + 1, effect.targetRegister);
            return outcome;
        }
        effect.newValue = ++R(registers, effect.targetRegister);
        break;
    case InstructionKind::Z:
        effect.newValue = R(registers, effect.targetRegister) = 0;
        break;
    case InstructionKind::T:
        effect.newValue = R(registers, effect.targetRegister) = R(registers, effect.sourceRegister);
        break;
    case InstructionKind::J:
        // The jump is taken only when JumpPC is -1 or more; pc is set to JumpPC and then
        // incremented below, so JumpPC 4 makes 5 the next line.
        effect.jumpTaken
            = R(registers, effect.sourceRegister) == R(registers, effect.targetRegister) && instruction.JumpPC >= -1;
        if (effect.jumpTaken) {
            pc = instruction.JumpPC;
        }
        break;
    case InstructionKind::Comment:
    case InstructionKind::NoOp:
        break;
    }

    ++pc;
    // Comment lines advance pc without counting as a step; no-op lines do count.
    if (effect.kind != InstructionKind::Comment) {
        ++stepCount;
    }
    return outcome;
}

StepOutcome Machine::ExecuteStep()
{
    // This guard comes first because DecodeCurrent indexes the program at pc.
    if (!CanContinue()) {
        return StepOutcome{InstructionEffect{}, NothingToExecuteError()};
    }
    return Apply(DecodeCurrent());
}

UndoRecord UndoRecord::Of(const InstructionEffect& effect)
{
    return {.executedPC = effect.executedPC,
            .oldValue = effect.oldValue,
            .writtenRegister = WritesRegister(effect.kind) ? effect.targetRegister : 0,
            .countedAsStep = effect.kind != InstructionKind::Comment,
            .jumpTaken = effect.jumpTaken};
}

void Machine::Undo(const UndoRecord& step)
{
    if (step.writtenRegister != 0) {
        R(registers, step.writtenRegister) = step.oldValue;
    }
    // Restoring pc to the line that ran undoes both a fall-through and a taken jump.
    pc = step.executedPC;
    if (step.countedAsStep) {
        --stepCount;
    }
}

void Machine::Undo(const LeapUndo& leap)
{
    for (const RegisterValue& old : leap.oldValues) {
        R(registers, old.registerNumber) = old.value;
    }
    pc = leap.headPC;
    stepCount -= leap.steps;
}

void UpdateRegisterPanel(TextLines& panelLines, int registerNumber, std::int64_t value)
{
    // A panel shorter than the register number is padded. For example, register 5 on a 3-line
    // panel appends two "0" lines, then rewrites the fifth.
    if (panelLines.size() < static_cast<std::size_t>(registerNumber)) {
        panelLines.resize(static_cast<std::size_t>(registerNumber), "0");
    }
    panelLines[static_cast<std::size_t>(registerNumber - 1)] = CanonicalRegisterText(value);
}

void UpdateRegisterPanel(TextLines& panelLines, const InstructionEffect& effect)
{
    if (WritesRegister(effect.kind)) {
        UpdateRegisterPanel(panelLines, effect.targetRegister, effect.newValue);
    }
}

bool WritesRegister(InstructionKind kind)
{
    return kind == InstructionKind::S || kind == InstructionKind::Z || kind == InstructionKind::T;
}

InstructionKind ClassifyInstruction(const DecodedInstruction& decoded)
{
    const std::string& mnemonic = decoded.Mnemonic;
    // An argument below 1 counts as absent, so "s 0" becomes a no-op.
    const bool hasFirst = decoded.FirstArg >= 1;
    const bool hasBoth = hasFirst && decoded.SecondArg >= 1;
    if (mnemonic == "s" && hasFirst) {
        return InstructionKind::S;
    }
    if (mnemonic == "z" && hasFirst) {
        return InstructionKind::Z;
    }
    if (mnemonic == "t" && hasBoth) {
        return InstructionKind::T;
    }
    if (mnemonic == "j" && hasBoth) {
        return InstructionKind::J;
    }
    // Lines that match no mnemonic, or that lack the required arguments, become no-ops unless the
    // decoder marked them as comments.
    return decoded.IsComment ? InstructionKind::Comment : InstructionKind::NoOp;
}

} // namespace tessivar
