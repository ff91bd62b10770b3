#pragma once

#include "CostTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessivar {

// The step count of a cost table's runs as a polynomial in its varied
// inputs, exact: total degree at most kMostDegree, rational coefficients.
struct StepFormula {
    static constexpr int kMostDegree = 6;
    // A polynomial of that degree in one input is fixed by this many values:
    // it is only claimed where each varied input takes twice as many.
    static constexpr std::size_t kFewestValues = 2 * (kMostDegree + 1);

    struct Term {
        std::array<int, 2> powers{}; // of the first and second varied register
        std::string coefficient; // "3", "-1/2": in lowest terms, never 0
    };
    std::vector<Term> terms; // by total degree, highest first, then by the first register's power
    // Per varied register, the smallest value from which on it holds.
    std::vector<std::int64_t> from;
};

// The polynomial that gives the steps of every run from the smallest start
// on, where the runs from there on all halt, each varied register takes at
// least kFewestValues values and a polynomial fits them all; none otherwise.
// Of several starts (a formula that holds for R1>=2, or for R2>=1), the one
// that covers the most runs.
std::optional<StepFormula> FindStepFormula(const CostTable& table);

// "steps = 3*R1*R2 + 4*R2 + 4", with " for R1>=1" where it holds only from
// some value on (", " between the conditions of two registers).
std::string FormulaText(const StepFormula& formula, const std::vector<VariedRegister>& varied);

// Why no formula is given, and how the steps grow: the ratio of the steps at
// the last values to those at half of them.
std::string NoFormulaText(const CostTable& table);

// What is said about a table's steps, the same on the command line and in
// the window: the formula if there is one, and its text or why there is none.
struct StepsDescription {
    std::optional<StepFormula> formula;
    std::string text;

    // A plot's title: the formula, or just "steps".
    std::string PlotTitle() const { return formula ? text : std::string("steps"); }
};

StepsDescription DescribeSteps(const CostTable& table);

} // namespace tessivar
