#include "PolynomialRegion.h"

#include "WideNumber.h"

#include <gmpxx.h>

#include <algorithm>
#include <vector>

namespace tessivar {

namespace {

// Differences of order at most 2^7 times the largest value: in 128 bits
// when the steps stay below this.
constexpr StepCount kLargestWideStep = StepCount{1} << 119;

class DifferenceGrid {
public:
    explicit DifferenceGrid(const CostTable& table)
        : table_(table), rows_(table.Count(0)), columns_(table.Count(1)), bad_(rows_ * columns_)
    {}

    // Per place, whether a block that starts there or before holds a
    // difference that is not 0 or a run that did not halt.
    template <typename Number> std::vector<bool> BadPlaces(int order)
    {
        std::vector<Number> alongSecond(rows_ * columns_);
        for (std::size_t place = 0; place < bad_.size(); ++place) {
            const CostRun& run = table_.Runs()[place];
            bad_[place] = run.end != CostRun::End::Halted;
            alongSecond[place] = AsNumber<Number>(run.steps);
        }
        // Differences along the second register of an order as high as its
        // count of values have no places left.
        const int mostSecond = table_.Varied().size() > 1 ? std::min(order, static_cast<int>(columns_) - 1) : 0;
        for (int second = 0; second <= mostSecond; ++second) {
            if (second > 0) {
                DifferenceAlongSecond(alongSecond, columns_ - static_cast<std::size_t>(second));
            }
            MarkNonZero(alongSecond, order - second, columns_ - static_cast<std::size_t>(second));
        }
        return bad_;
    }

private:
    template <typename Number> static Number AsNumber(StepCount value)
    {
        if constexpr (std::is_same_v<Number, mpz_class>) {
            return WideToMpz(value);
        } else {
            return value;
        }
    }

    std::size_t At(std::size_t row, std::size_t column) const { return row * columns_ + column; }

    // Each value becomes the next one along the second register less itself, in the first `columns` columns.
    template <typename Number> void DifferenceAlongSecond(std::vector<Number>& values, std::size_t columns) const
    {
        for (std::size_t row = 0; row < rows_; ++row) {
            for (std::size_t column = 0; column < columns; ++column) {
                values[At(row, column)] = values[At(row, column + 1)] - values[At(row, column)];
            }
        }
    }

    // The differences of order `firstOrder` along the first register of
    // `values`, marked where they are not 0.
    template <typename Number> void MarkNonZero(const std::vector<Number>& values, int firstOrder, std::size_t columns)
    {
        if (static_cast<std::size_t>(firstOrder) >= rows_) {
            return;
        }
        std::vector<Number> differences = values;
        std::size_t rows = rows_;
        for (int order = 0; order < firstOrder; ++order) {
            --rows;
            for (std::size_t row = 0; row < rows; ++row) {
                for (std::size_t column = 0; column < columns; ++column) {
                    differences[At(row, column)] = differences[At(row + 1, column)] - differences[At(row, column)];
                }
            }
        }
        for (std::size_t row = 0; row < rows; ++row) {
            for (std::size_t column = 0; column < columns; ++column) {
                if (differences[At(row, column)] != 0) {
                    bad_[At(row, column)] = true;
                }
            }
        }
    }

    const CostTable& table_;
    std::size_t rows_;
    std::size_t columns_;
    std::vector<bool> bad_;
};

} // namespace

std::optional<RegionStart> FindPolynomialRegion(const CostTable& table, int degree, std::size_t fewestValues)
{
    const std::size_t rows = table.Count(0);
    const std::size_t columns = table.Count(1);
    const bool wide = std::ranges::all_of(table.Runs(), [](const CostRun& run) {
        return run.steps <= kLargestWideStep && run.steps >= -kLargestWideStep;
    });
    DifferenceGrid grid(table);
    const std::vector<bool> bad = wide ? grid.BadPlaces<StepCount>(degree + 1) : grid.BadPlaces<mpz_class>(degree + 1);

    // From the last values back: whether a block starting at each place holds a bad place.
    std::vector<bool> holdsBad(bad.size());
    const auto at = [columns](std::size_t row, std::size_t column) { return row * columns + column; };
    std::optional<RegionStart> best;
    std::size_t bestSize = 0;
    const std::size_t fewestColumns = table.Varied().size() > 1 ? fewestValues : 1;
    for (std::size_t row = rows; row-- > 0;) {
        for (std::size_t column = columns; column-- > 0;) {
            holdsBad[at(row, column)] = bad[at(row, column)] || (row + 1 < rows && holdsBad[at(row + 1, column)])
                || (column + 1 < columns && holdsBad[at(row, column + 1)]);
            const std::size_t size = (rows - row) * (columns - column);
            if (!holdsBad[at(row, column)] && rows - row >= fewestValues && columns - column >= fewestColumns
                && size >= bestSize) {
                best = RegionStart{row, column};
                bestSize = size;
            }
        }
    }
    return best;
}

} // namespace tessivar
