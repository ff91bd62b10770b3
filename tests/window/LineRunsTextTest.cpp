// The count a program line's tooltip adds: exact past 2^64, its share of all
// steps, and nothing lost of the line's own description.
#include "LineRunsText.h"

#include <gtest/gtest.h>

namespace tessivar::ui::test {
namespace {

TEST(LineRunsText, SaysTheCountAndItsShare)
{
    const StepCount past64 = (StepCount{1} << 64) + 5;
    struct Case {
        const char* name;
        QString description;
        StepCount runs;
        StepCount steps;
        QString expected;
    };
    const Case cases[] = {
        {"a line that ran a quarter of all", QStringLiteral("S(3)"), 75, 300,
         QStringLiteral("S(3)\n実行回数: 75（全体の 25.0%）")},
        {"a line without a description", QString(), 1, 3, QStringLiteral("実行回数: 1（全体の 33.3%）")},
        {"no run at all", QStringLiteral("Z(1)"), 0, 0, QStringLiteral("Z(1)\n実行回数: 0（全体の 0.0%）")},
        {"a count past 2^64", QString(), past64, past64 * 2,
         QStringLiteral("実行回数: 18446744073709551621（全体の 50.0%）")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppendRunsText(c.description, c.runs, c.steps), c.expected);
    }
}

} // namespace
} // namespace tessivar::ui::test
