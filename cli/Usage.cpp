/*
 * Holds the command-line help as one fixed text and returns it. Nothing in it is computed: every
 * option, default, limit and exit status it states is a literal, so it changes only by editing the
 * string, and it is the same in every locale.
 */
#include "Usage.h"

namespace tessivar {

// Builds a new std::string from the literal on each call. The text starts at "Usage:" with no
// newline before it and ends with the newline before the closing delimiter.
std::string UsageText()
{
    // The raw string keeps every blank and line break as written, so the option columns line up
    // only through the literal spaces in the source, and indenting these lines in the code would
    // indent the printed help too. With the delimiter usage, the text ends only at )usage followed
    // by a quote, so the quotes, backslashes and parentheses inside need no escaping.
    return R"usage(Usage: tessivar --run PROGRAM [VALUE ...] [--max-steps N] [--trace FILE] [--profile FILE]
                        [--no-acceleration]
  or:  tessivar --check CASES PROGRAM... [--max-steps N] [--junit FILE] [--csv FILE] [--jobs N]
  or:  tessivar --graph PROGRAM [VALUE ... --profile FILE [--max-steps N] [--no-acceleration]]
  or:  tessivar --cost PROGRAM --vary RK=A..B [--vary RK=C..D] [VALUE ...] [--max-steps N]
                        [--jobs N] [--plot FILE]
  or:  tessivar --link PROGRAM [-o OUT]
  or:  tessivar --help | --version
  or:  tessivar [--lang ja|en] [PROGRAM]   (the window, with PROGRAM opened)

Runs a URM program file without the window and prints the registers,
checks programs against cases, draws a program's control flow, tables what
a program costs over a range of inputs, or links a program made of other
programs into a plain one.

  --run PROGRAM     the program file to run (any text file, one instruction
                    per line, as the window's program editor would open it:
                    UTF-8 or UTF-16 after a byte-order mark; without one,
                    UTF-8 when the bytes are valid UTF-8, else Shift_JIS
                    (code page 932))
  VALUE             the register values R(1), R(2), ... in order, as the
                    register editor takes them: decimal or hexadecimal
                    ($, x, X, 0x, 0X), with an optional sign
  --max-steps N     stop after N executed lines (comment lines included)
                    when the program has not ended by then; N may be any
                    whole number below 2^127
  --trace FILE      write a line per executed program line to FILE (- for
                    standard output, before the registers), tab-separated
                    after a header: the step count, the line number, the
                    line as written (control characters shown as their
                    Unicode pictures, a tab as a blank), the register it
                    changed and its new value, and the line a taken jump
                    continues at
  --profile FILE    write each program line's count to FILE (- for standard
                    output, before the registers), tab-separated after a
                    header: the line number, the line as written (as in
                    --trace), how many times it was executed, and how many
                    of those its jump was taken (0 for a line that is not J);
                    exact with loops summarised too
  --no-acceleration run every line one at a time (see below)
  --check CASES     run every case of the file CASES against each PROGRAM
                    and report which pass (see below)
  --junit FILE      with --check, also write the results as JUnit XML: a
                    test suite per program, a test case per case
  --csv FILE        with --check, also write a table of PASS and FAIL with a
                    row per program, a column per case and the totals
  --jobs N          with --check, check N programs at a time (default: as
                    many as there are cores)
  --graph PROGRAM   write the program's control flow in Graphviz DOT to
                    standard output: a box per line, an arrow to the next
                    line, an arrow per jump with its condition, and the
                    places where the program ends; a line longer than
                    Graphviz takes is cut, with "… (N more characters)".
                    For a picture:
                      tessivar --graph prog.urm | dot -Tsvg > prog.svg
                    With VALUEs and --profile FILE, runs the program as
                    --run does, writes the counts to FILE and labels each
                    box with its executions and each arrow with how often
                    it was followed, drawn the wider the more often
  --cost PROGRAM    run the program on every combination of the --vary
                    ranges, the other registers from the VALUEs, and write
                    CSV to standard output: a header naming the varied
                    registers (R1, R2), then "steps", "R1_end" (R(1) at the
                    end) and "status" ("halted", "budget" or "failed at line
                    N"), a row per run; each run has a budget of --max-steps
                    lines (default 100000000), and runs go to every core
                    (--jobs N for fewer). Standard error gets the step count
                    as a polynomial when there is one, such as
                      steps = 4*R1*R2 + 5*R2 + 4
                    (total degree at most 6, exact fractions a/b, found from
                    the runs and checked on every one), with " for R1>=1"
                    where it holds only from some value on (the start that
                    covers most runs; each varied register needs 14 values
                    from there); else "steps: no polynomial of degree <= 6
                    fits" and how much the steps grow from half the last
                    values to the last
  --vary RK=A..B    with --cost, the register R(K) takes each whole number
                    from A to B; once or twice, 10000000 runs at most
  --plot FILE       with --cost, also draw the steps over the first varied
                    register, a line for each of up to 12 values of the
                    second, the formula as the title, into FILE (.svg or
                    .png)
  --link PROGRAM    write PROGRAM with its directives linked (see below) as a
                    plain program to standard output, a line at a time
  -o OUT            with --link, write the plain program to the file OUT
                    instead (UTF-8, lines joined with CR LF, as the window
                    saves)
  --lang ja|en      the window's language for this start (Japanese or
                    English); without it, the one last chosen in the window
  --                every argument after this is a VALUE (a PROGRAM with
                    --check)
  -h, --help        show this text and exit
  --version         show the version and exit

Options and VALUEs may come in any order after --run PROGRAM, options and
PROGRAMs after --check CASES. An argument that reads as a register value,
such as -3 or -0x10, is a VALUE (or a PROGRAM).

The register lines are printed to standard output, one per line, as the
register editor shows them when the run ends. Standard error gets one line
with the step counter ("Step:" and the count) and whether the program ended.
Without --max-steps a program that never ends runs until it is interrupted.
When standard error is a terminal, a run that takes longer than a second
shows the steps so far and the steps per second there until it ends.

--check reads CASES as UTF-8 text, one case per line: the values of R(1),
R(2), ... written as VALUEs and separated by blanks (none is fine), then
"->", then one or more expected registers R<k>=<value> separated by blanks;
"#" starts a comment and blank lines are skipped. For example:
    3 4 -> R1=12      # 3 times 4
    0 5 -> R1=0 R2=5
    3 4 -> R1=12 steps<=60   # and within 60 steps
A case passes when the program ends within the budget of --max-steps lines
(default 100000000 per case with --check: a count, not a time, so every
machine gives the same results), each register named holds its value, and
the step counter is at most the steps<= given, if any; a case over its step
budget fails like a wrong value, with the steps it took.
Standard output gets a line per program and case, "PROGRAM: case line N:
PASS" or "...: FAIL:" with what was expected and what came out, "did not
halt within N steps" or the failing step's message, and at the end the line
"N passed, M failed". A program that cannot be read gets one line and its
cases count as failed; the other programs are still checked. A PROGRAM that
a line cannot show as it is (a line break, a control character, bytes that
are not UTF-8) is written in double quotes with C's escapes.

Errors, the status line, the machine's messages, the lines of --check and
the JUnit messages, and the words of --graph are in Japanese when the locale
is Japanese and in English otherwise: the first of LC_ALL, LC_MESSAGES and
LANG that is set and not empty decides, Japanese for one starting with "ja"
(such as ja_JP.UTF-8). The words of the CSV and JUnit files themselves and
the trace's header stay the same for the tools that read them, and this
help is in English.

Loops whose passes change the registers by the same amounts each time, or
by amounts that grow by the same amount each time (counting, adding one
register to another, nested loops such as multiplication, division and
remainders, sums of series, passes that alternate), are carried out many
passes at once, with exactly the registers, step count and errors that
running every line would give. --no-acceleration turns this off.

Directives are comment lines that begin with "/@"; the machine passes over
them, the linker puts other programs in their place:
  /@call P a1 ... an -> r   runs P on the values of registers a1 ... an
                            (its R(1) ... R(n)) and puts its R(1) into
                            register r; the caller's other registers keep
                            their values
  /@join P                  P's lines in place, on the caller's registers
  /@primrec F G a1 ... an ay -> r
                            r := h(x, y), where x are the values of a1 ...
                            an (there may be none), y that of ay,
                            h(x, 0) = f(x), h(x, y+1) = g(x, y, h(x, y)),
                            F computing f, G computing g
  /@mu F a1 ... an -> r     r := the least y with f(x, y) = 0, F computing
                            f; it runs for ever where there is none
Registers are numbers (1 to 256); P, F and G are files beside the program
(".urm" may be left out), or else, for a name without a folder, the
installed examples by their names without number ("multiplication" finds
03-multiplication.urm). A program whose line "/ 入力例:" names n values
takes n inputs; calls nest. Jumps of the program count its own lines, the
directives' lines among them. --run, --check, --trace and --graph link a
program with directives first and say so on standard error. A directive
that cannot be read, a program that cannot be found or read, one that calls
itself, a wrong number of inputs, registers past R(256) or a linked program
longer than jumps can reach is told with its file and line and the calls
that led there, in the locale's language; exit status 2, nothing written.
The linked program keeps the program's own lines and comments; the programs
it calls come without their comments, each after a comment line that names
its directive and file.

Exit status of --link: 0 when linked and written, 2 otherwise.

Exit status of --run and --graph:
  0  the program ended
  1  a step could not be carried out (the message is on standard error)
  2  wrong usage, an invalid VALUE, a program file that cannot be read, or
     VALUEs that cannot be set (more than 256, or within 200 of the
     64-bit limits)
  3  N lines ran (--max-steps) and the program has not ended

Exit status of --cost: 0 when the table is written (whether or not every
run halted), 2 for wrong usage, a program that cannot be read or set, or a
plot that cannot be drawn. The formula's line is in English in every
language, like the CSV's words.

Exit status of --check:
  0  every case of every program passed
  1  a case failed
  2  wrong usage, a CASES file that cannot be read or breaks a rule (its
     line and what is wrong are on standard error), a program that cannot
     be read, or a report that cannot be written
)usage";
}

} // namespace tessivar
