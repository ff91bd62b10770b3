// Reading directive lines: what each kind names, and each fault with the word
// at fault.
#include "Directive.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace tessivar {
namespace {

TEST(DirectiveLine, IsALineThatBeginsWithSlashAt)
{
    // Only the first two characters count, so the bare "/@" is a directive line, though
    // ParseDirective goes on to refuse it as an unknown kind.
    EXPECT_TRUE(IsDirectiveLine("/@call add 1 2 -> 3"));
    EXPECT_TRUE(IsDirectiveLine("/@"));
    EXPECT_FALSE(IsDirectiveLine(" /@call add 1 2 -> 3")); // a comment, as to the machine
    EXPECT_FALSE(IsDirectiveLine("/ @call add 1 2 -> 3"));
    EXPECT_FALSE(IsDirectiveLine("S(1)"));
    EXPECT_FALSE(IsDirectiveLine(""));
}

TEST(ParseDirective, ReadsEachKindWithItsProgramsAndRegisters)
{
    // Each expected Directive holds the kind, the program names, the argument registers and the
    // result register, with 0 as the result of a join. The cases show that tabs and runs of spaces
    // both separate words, a .urm ending is kept as written, and 007 reads as 7. The arrow needs
    // no spaces round it, a quoted name keeps its spaces and reads a doubled quote as one, and a
    // quoted "->" is a program name rather than the arrow.
    const std::pair<std::string, Directive> cases[] = {
        {"/@call add 1 2 -> 3", {DirectiveKind::Call, {"add"}, {1, 2}, 3}},
        {"/@call add.urm 1 2->3", {DirectiveKind::Call, {"add.urm"}, {1, 2}, 3}},
        {"/@call zero -> 256", {DirectiveKind::Call, {"zero"}, {}, 256}},
        {"/@call\tsub/add  007\t2  ->  3  ", {DirectiveKind::Call, {"sub/add"}, {7, 2}, 3}},
        {"/@call \"my add\" 1 -> 1", {DirectiveKind::Call, {"my add"}, {1}, 1}},
        {"/@call \"say \"\"hi\"\"\" 1 -> 1", {DirectiveKind::Call, {"say \"hi\""}, {1}, 1}},
        {"/@call \"->\" 1 -> 1", {DirectiveKind::Call, {"->"}, {1}, 1}},
        {"/@join add", {DirectiveKind::Join, {"add"}, {}, 0}},
        {"/@join ../lib/add.urm ", {DirectiveKind::Join, {"../lib/add.urm"}, {}, 0}},
        {"/@primrec one step 1 -> 1", {DirectiveKind::PrimRec, {"one", "step"}, {1}, 1}},
        {"/@primrec f g 4 5 6 -> 7", {DirectiveKind::PrimRec, {"f", "g"}, {4, 5, 6}, 7}},
        {"/@mu f -> 2", {DirectiveKind::Mu, {"f"}, {}, 2}},
        {"/@mu f 1 3 -> 2", {DirectiveKind::Mu, {"f"}, {1, 3}, 2}},
    };
    for (const auto& [line, expected] : cases) {
        const auto parsed = ParseDirective(line);
        // ASSERT leaves the test at the first line that fails to parse, since std::get on the
        // other alternative would throw std::bad_variant_access.
        ASSERT_TRUE(std::holds_alternative<Directive>(parsed)) << line;
        EXPECT_EQ(std::get<Directive>(parsed), expected) << line;
    }
}

TEST(ParseDirective, NamesTheFaultAndTheWordAtFault)
{
    // The word is empty where the fault is something missing. The kind word must match exactly and
    // whole, so Call, cal and callx all fail. Registers run from 1 to 256, and a number too large
    // for any integer is out of range rather than not a register. A quoted number is not a
    // register, and a primitive recursion with two programs but no argument lacks the register it
    // recurses on.
    const std::pair<std::string, DirectiveProblem> cases[] = {
        {"/@", {DirectiveFault::UnknownKind, ""}},
        {"/@ call add 1 -> 1", {DirectiveFault::UnknownKind, ""}},
        {"/@Call add 1 -> 1", {DirectiveFault::UnknownKind, "Call"}},
        {"/@cal add 1 -> 1", {DirectiveFault::UnknownKind, "cal"}},
        {"/@callx add 1 -> 1", {DirectiveFault::UnknownKind, "callx"}},
        {"/@call", {DirectiveFault::MissingProgram, ""}},
        {"/@call -> 1", {DirectiveFault::MissingProgram, ""}},
        {"/@call \"\" 1 -> 1", {DirectiveFault::MissingProgram, ""}},
        {"/@primrec f", {DirectiveFault::MissingProgram, ""}},
        {"/@primrec f -> 1", {DirectiveFault::MissingProgram, ""}},
        {"/@join", {DirectiveFault::MissingProgram, ""}},
        {"/@call \"add 1 -> 1", {DirectiveFault::UnclosedQuote, "add 1 -> 1"}},
        {"/@call add x -> 1", {DirectiveFault::NotARegister, "x"}},
        {"/@call add R1 -> 1", {DirectiveFault::NotARegister, "R1"}},
        {"/@call add -1 -> 1", {DirectiveFault::NotARegister, "-1"}},
        {"/@call add 1,2 -> 3", {DirectiveFault::NotARegister, "1,2"}},
        {"/@call add \"1\" -> 3", {DirectiveFault::NotARegister, "1"}},
        {"/@call add 1 -> y", {DirectiveFault::NotARegister, "y"}},
        {"/@call add 0 -> 1", {DirectiveFault::RegisterOutOfRange, "0"}},
        {"/@call add 257 -> 1", {DirectiveFault::RegisterOutOfRange, "257"}},
        {"/@call add 1 -> 99999999999999999999", {DirectiveFault::RegisterOutOfRange, "99999999999999999999"}},
        {"/@call add 1 2 3", {DirectiveFault::MissingArrow, ""}},
        {"/@mu f", {DirectiveFault::MissingArrow, ""}},
        {"/@call add 1 2 ->", {DirectiveFault::MissingResult, ""}},
        {"/@call add 1 -> 2 3", {DirectiveFault::ExtraWord, "3"}},
        {"/@call add 1 -> 2 -> 3", {DirectiveFault::ExtraWord, "->"}},
        {"/@join add 1", {DirectiveFault::ExtraWord, "1"}},
        {"/@join add -> 1", {DirectiveFault::ExtraWord, "->"}},
        {"/@primrec f g -> 1", {DirectiveFault::MissingRecursionArgument, ""}},
    };
    for (const auto& [line, expected] : cases) {
        const auto parsed = ParseDirective(line);
        ASSERT_TRUE(std::holds_alternative<DirectiveProblem>(parsed)) << line;
        EXPECT_EQ(std::get<DirectiveProblem>(parsed), expected) << line;
    }
}

// DirectiveKeyword and ParseDirective agree on every kind: each keyword parses back to that kind
// when followed by just enough for it, such as one program for a join and two for a primitive
// recursion.
TEST(DirectiveKeyword, ReadsBackAsItsKind)
{
    const std::pair<DirectiveKind, std::string> cases[] = {
        {DirectiveKind::Call, " f 1 -> 1"},
        {DirectiveKind::Join, " f"},
        {DirectiveKind::PrimRec, " f g 1 -> 1"},
        {DirectiveKind::Mu, " f -> 1"},
    };
    for (const auto& [kind, rest] : cases) {
        // Each rest begins with a space, so the keyword stays a word of its own rather than
        // running into the program name.
        const auto parsed = ParseDirective("/@" + std::string(DirectiveKeyword(kind)) + rest);
        ASSERT_TRUE(std::holds_alternative<Directive>(parsed)) << rest;
        EXPECT_EQ(std::get<Directive>(parsed).kind, kind) << rest;
    }
}

} // namespace
} // namespace tessivar
