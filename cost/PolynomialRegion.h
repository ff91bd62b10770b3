#pragma once

#include "CostTable.h"

#include <cstddef>
#include <optional>

namespace tessivar {

// Where a block of a cost table starts, as indexes of its varied registers'
// values; the block runs to their last values.
struct RegionStart {
    std::size_t first = 0;
    std::size_t second = 0;
};

// The start of the largest block in which every run halted and the steps are
// a polynomial of total degree at most `degree` in the varied inputs, each
// varied register taking at least `fewestValues` values in it; the earlier
// start in the first register among blocks as large. None when there is no
// such block.
//
// On a grid of whole numbers the values of such a polynomial are exactly
// those whose differences of order degree + 1, along either input or mixed,
// are all 0; and a block holds no nonzero difference taken from inside it
// exactly when it starts past every place where one is.
std::optional<RegionStart> FindPolynomialRegion(const CostTable& table, int degree, std::size_t fewestValues);

} // namespace tessivar
