/*
 * Builds a Qt chart of a cost table's step counts: one line for each chosen value of the second
 * varied register, plotting halted runs' steps against the first register's value. The lines share
 * one pair of axes, the y axis reaching the largest step count plotted.
 */
#include "CostChart.h"

#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace tessivar {

namespace {

QString RegisterName(const VariedRegister& varied)
{
    return QStringLiteral("R%1").arg(varied.registerNumber);
}

// The second register's value indexes that get a line: all of them, or
// kMostLines spread evenly from the first to the last.
std::vector<std::size_t> LineIndexes(std::size_t count)
{
    std::vector<std::size_t> indexes;
    const std::size_t lines = std::min(count, kMostLines);
    for (std::size_t line = 0; line < lines; ++line) {
        // Integer division spreads the picks with both ends included: count 30 gives 0, 2, 5, 7,
        // 10 … 29; a single line takes index 0, with no division by zero.
        indexes.push_back(lines == 1 ? 0 : line * (count - 1) / (lines - 1));
    }
    return indexes;
}

// A whole step of 1, 2 or 5 times a power of ten between about ten ticks.
qreal TickStep(qreal span)
{
    qreal step = 1;
    while (span / step > 10) {
        // The factors 2, 2.5, 2 give steps 1, 2, 5, 10, 20, 50 and on; span 37 stops at step 5,
        // about eight ticks.
        for (const qreal factor : {2.0, 2.5, 2.0}) {
            step *= factor;
            if (span / step <= 10) {
                break;
            }
        }
    }
    return step;
}

QLineSeries* LineOf(const CostTable& table, std::size_t second)
{
    auto* series = new QLineSeries;
    const std::vector<VariedRegister>& varied = table.Varied();
    // With one varied register the line stays unnamed, and the legend is hidden.
    if (varied.size() > 1) {
        series->setName(QStringLiteral("%1 = %2").arg(RegisterName(varied[1])).arg(varied[1].Value(second)));
    }
    for (std::size_t first = 0; first < table.Count(0); ++first) {
        const CostRun& run = table.At(first, second);
        // A run that did not halt leaves a gap, as its point is not appended.
        if (run.end == CostRun::End::Halted) {
            series->append(static_cast<qreal>(varied[0].Value(first)), static_cast<qreal>(run.steps));
        }
    }
    return series;
}

} // namespace

std::unique_ptr<QChart> MakeCostChart(const CostTable& table, const std::string& title)
{
    auto chart = std::make_unique<QChart>();
    chart->setTitle(QString::fromStdString(title));
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(RegisterName(table.Varied()[0]));
    xAxis->setLabelFormat(QStringLiteral("%.0f"));
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(QStringLiteral("steps"));
    yAxis->setLabelFormat(QStringLiteral("%.4g"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    qreal most = 0;
    for (const std::size_t second : LineIndexes(table.Count(1))) {
        QLineSeries* series = LineOf(table, second);
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        for (const QPointF& point : series->points()) {
            most = std::max(most, point.y());
        }
    }
    const auto first = static_cast<qreal>(table.Varied()[0].first);
    const auto last = static_cast<qreal>(table.Varied()[0].last);
    xAxis->setRange(first, last);
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(first);
    xAxis->setTickInterval(TickStep(last - first));
    // With no halted run the y range is 0 to 1, not an empty range.
    yAxis->setRange(0, most > 0 ? most : 1);
    yAxis->applyNiceNumbers();
    chart->legend()->setVisible(table.Varied().size() > 1);
    return chart;
}

} // namespace tessivar
