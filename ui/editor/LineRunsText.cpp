/*
 * Builds a line's tooltip text with its run count and that count's share of all steps.
 */
#include "LineRunsText.h"

#include <QCoreApplication>

namespace tessivar::ui {

QString AppendRunsText(const QString& description, StepCount runs, StepCount steps)
{
    // Long double keeps the share close even for counts past 2^64.
    const double share
        = steps == 0 ? 0.0 : static_cast<double>(static_cast<long double>(runs) / static_cast<long double>(steps));
    const QString count = QCoreApplication::translate("LineRuns", "実行回数: %1（全体の %2%）")
                              .arg(QString::fromStdString(DecimalText(runs)))
                              .arg(share * 100.0, 0, 'f', 1);
    // An empty description gives the count alone, with no leading line break.
    return description.isEmpty() ? count : description + QLatin1Char('\n') + count;
}

} // namespace tessivar::ui
