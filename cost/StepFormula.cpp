/*
 * Turns a cost table into a text formula for its steps. FindPolynomialRegion picks a block where
 * the steps fit a polynomial of bounded degree. Difference takes the block's finite differences at
 * its start, which are the coefficients of the Newton form. Coefficients expands these with
 * NewtonBasis into exact rational coefficients by powers. FindStepFormula keeps the nonzero ones
 * as strings and FormulaText writes them out. When no block fits, NoFormulaText says whether
 * values were too few or, through GrowthText, how fast the steps grew.
 */
#include "StepFormula.h"

#include "PolynomialRegion.h"
#include "WideNumber.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdio>

namespace tessivar {

namespace {

constexpr int kTermCount = StepFormula::kMostDegree + 1;

using Polynomial = std::vector<mpq_class>; // coefficients by power

// C(x - start, order) as a polynomial in x.
Polynomial NewtonBasis(std::int64_t start, int order)
{
    // Builds the product of (x - start - k) for k from 0 to order - 1, then divides by order!. For
    // start 2 and order 2, (x - 2)(x - 3) / 2 gives coefficients 3, -5/2, 1/2.
    Polynomial basis{1};
    mpz_class factorial = 1;
    for (int k = 0; k < order; ++k) {
        // basis · (x - start - k)
        const mpq_class root = mpq_class(mpz_class(static_cast<long>(start))) + k;
        Polynomial product(basis.size() + 1);
        for (std::size_t power = 0; power < basis.size(); ++power) {
            // Shifting a coefficient up one power multiplies by x; subtracting it times root
            // completes the factor.
            product[power + 1] += basis[power];
            product[power] -= basis[power] * root;
        }
        basis = std::move(product);
        factorial *= k + 1;
    }
    for (mpq_class& coefficient : basis) {
        coefficient /= factorial;
    }
    return basis;
}

mpz_class Binomial(int n, int k)
{
    mpz_class result;
    mpz_bin_uiui(result.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    return result;
}

// The difference of order `first` along the first register and `second`
// along the second at the block's start: the coefficient of the Newton form.
mpz_class Difference(const CostTable& table, RegionStart start, int first, int second)
{
    mpz_class sum = 0;
    for (int a = 0; a <= first; ++a) {
        for (int b = 0; b <= second; ++b) {
            const mpz_class term
                = Binomial(first, a) * Binomial(second, b)
                * WideToMpz(
                      table.At(start.first + static_cast<std::size_t>(a), start.second + static_cast<std::size_t>(b))
                          .steps);
            // The sign is -1 raised to the count of steps not taken: for first 2 and second 0 the
            // sum is f(s+2) - 2f(s+1) + f(s).
            sum += (first - a + second - b) % 2 == 0 ? term : mpz_class(-term);
        }
    }
    return sum;
}

// The coefficients of the polynomial by the powers of the two inputs, from
// its Newton form at the block's start.
std::vector<std::vector<mpq_class>> Coefficients(const CostTable& table, RegionStart start)
{
    const bool twoInputs = table.Varied().size() > 1;
    const std::int64_t firstStart = table.Varied()[0].Value(start.first);
    const std::int64_t secondStart = twoInputs ? table.Varied()[1].Value(start.second) : 0;
    std::vector<std::vector<mpq_class>> coefficients(kTermCount, std::vector<mpq_class>(kTermCount));
    for (int first = 0; first < kTermCount; ++first) {
        const Polynomial firstBasis = NewtonBasis(firstStart, first);
        // Only pairs of total degree below kTermCount are taken, and with one varied input only
        // second = 0.
        for (int second = 0; first + second < kTermCount && (twoInputs || second == 0); ++second) {
            const mpz_class newton = Difference(table, start, first, second);
            if (newton == 0) {
                continue;
            }
            const Polynomial secondBasis = NewtonBasis(secondStart, second);
            for (std::size_t p = 0; p < firstBasis.size(); ++p) {
                for (std::size_t q = 0; q < secondBasis.size(); ++q) {
                    // Expands difference · C(x - x0, first) · C(y - y0, second): the product of
                    // power p of one basis and q of the other adds to the coefficient of x^p y^q.
                    // With one input the second basis is {1}.
                    coefficients[p][q] += newton * firstBasis[p] * secondBasis[q];
                }
            }
        }
    }
    return coefficients;
}

std::string RegisterName(const VariedRegister& varied)
{
    // Appended, not concatenated: GCC 12 reports a false -Wrestrict on "R" + std::string.
    std::string name = "R";
    return name.append(std::to_string(varied.registerNumber));
}

// "3*R1^2*R2", "R1", "-1/2*R2", "4".
std::string TermText(const StepFormula::Term& term, const std::vector<VariedRegister>& varied)
{
    std::string factors;
    for (std::size_t axis = 0; axis < varied.size(); ++axis) {
        const int power = term.powers[axis];
        // A power of 0 leaves its register out; a term with no factors is just its coefficient.
        if (power == 0) {
            continue;
        }
        if (!factors.empty()) {
            factors += '*';
        }
        factors += RegisterName(varied[axis]);
        if (power > 1) {
            factors.append("^").append(std::to_string(power));
        }
    }
    if (factors.empty()) {
        return term.coefficient;
    }
    // A coefficient of 1 or -1 is written as its sign alone: "R1", "-R1".
    if (term.coefficient == "1" || term.coefficient == "-1") {
        return (term.coefficient == "-1" ? "-" : "") + factors;
    }
    return term.coefficient + "*" + factors;
}

std::string DecimalOf(std::int64_t value)
{
    return std::to_string(value);
}

// "1.31e+11" for the steps at the last values over those at half of them.
std::string GrowthText(const CostTable& table)
{
    const std::vector<VariedRegister>& varied = table.Varied();
    std::size_t halves[2]{};
    std::string names;
    std::string from;
    std::string to;
    for (std::size_t axis = 0; axis < varied.size(); ++axis) {
        const std::int64_t last = varied[axis].last;
        // The half must lie in the table: for R1 from 0 to 100 it is 50, at index 50. A last value
        // of 0 or less, or a half below the first value, gives no growth text.
        const std::int64_t half = last / 2;
        if (last <= 0 || half < varied[axis].first) {
            return {};
        }
        halves[axis] = static_cast<std::size_t>(half - varied[axis].first);
        const std::string separator = axis == 0 ? "" : ", ";
        names += separator + RegisterName(varied[axis]);
        from += separator + DecimalOf(half);
        to += separator + DecimalOf(last);
    }
    // With one varied register halves[1] stays 0, as does Count(1) - 1 for the last run.
    const CostRun& atHalf = table.At(halves[0], halves[1]);
    const CostRun& atLast = table.At(table.Count(0) - 1, table.Count(1) - 1);
    // Steps of 0 or less at the half would leave no ratio to take.
    if (atHalf.end != CostRun::End::Halted || atLast.end != CostRun::End::Halted || atHalf.steps <= 0) {
        return {};
    }
    const long double ratio = static_cast<long double>(atLast.steps) / static_cast<long double>(atHalf.steps);
    char text[32];
    std::snprintf(text, sizeof text, "%.3Lg", ratio);
    return "; from " + names + " = " + from + " to " + to + " the steps grow " + text + " times";
}

} // namespace

std::optional<StepFormula> FindStepFormula(const CostTable& table)
{
    const std::optional<RegionStart> start
        = FindPolynomialRegion(table, StepFormula::kMostDegree, StepFormula::kFewestValues);
    if (!start) {
        return std::nullopt;
    }
    const std::vector<std::vector<mpq_class>> coefficients = Coefficients(table, *start);
    StepFormula formula;
    // Terms go from highest total degree down and, within one degree, from the highest power of
    // the first register: R1^2, R1*R2, R2^2, R1, R2, then the constant.
    for (int degree = StepFormula::kMostDegree; degree >= 0; --degree) {
        for (int first = degree; first >= 0; --first) {
            const mpq_class& coefficient
                = coefficients[static_cast<std::size_t>(first)][static_cast<std::size_t>(degree - first)];
            if (coefficient != 0) {
                // get_str writes the rational in lowest terms, such as -1/2 or 4.
                formula.terms.push_back({.powers = {first, degree - first}, .coefficient = coefficient.get_str()});
            }
        }
    }
    formula.from.push_back(table.Varied()[0].Value(start->first));
    if (table.Varied().size() > 1) {
        formula.from.push_back(table.Varied()[1].Value(start->second));
    }
    return formula;
}

std::string FormulaText(const StepFormula& formula, const std::vector<VariedRegister>& varied)
{
    std::string text = "steps = ";
    if (formula.terms.empty()) {
        // No nonzero term means the steps are 0 throughout the block.
        text += "0";
    }
    for (std::size_t index = 0; index < formula.terms.size(); ++index) {
        std::string term = TermText(formula.terms[index], varied);
        if (index > 0) {
            // A negative later term is joined with " - " and its sign dropped, so 3*R1 and -2 give
            // "3*R1 - 2".
            text += term.starts_with('-') ? " - " + term.substr(1) : " + " + term;
        } else {
            text += term;
        }
    }
    std::string conditions;
    for (std::size_t axis = 0; axis < varied.size(); ++axis) {
        // A condition is written only when the block starts past the register's first value, such
        // as " for R1>=3".
        if (formula.from[axis] > varied[axis].first) {
            conditions += (conditions.empty() ? " for " : ", ") + RegisterName(varied[axis])
                + ">=" + DecimalOf(formula.from[axis]);
        }
    }
    return text + conditions;
}

std::string NoFormulaText(const CostTable& table)
{
    // Too few values means either varied register has fewer than kFewestValues; otherwise no block
    // fitted.
    const bool enoughValues = table.Count(0) >= StepFormula::kFewestValues
        && (table.Varied().size() < 2 || table.Count(1) >= StepFormula::kFewestValues);
    if (!enoughValues) {
        return "steps: too few values for a polynomial of degree <= 6 (at least "
            + std::to_string(StepFormula::kFewestValues) + " of each varied register)";
    }
    return "steps: no polynomial of degree <= 6 fits" + GrowthText(table);
}

StepsDescription DescribeSteps(const CostTable& table)
{
    std::optional<StepFormula> formula = FindStepFormula(table);
    std::string text = formula ? FormulaText(*formula, table.Varied()) : NoFormulaText(table);
    return {std::move(formula), std::move(text)};
}

} // namespace tessivar
