#include "CostPlot.h"

#include "CostChart.h"

#include <QApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <memory>

namespace tessivar {

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;

std::optional<std::string> Draw(const CostTable& table, const std::string& title, const QString& path)
{
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!svg && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return "the file's name must end in .svg or .png";
    }
    // The scene owns the chart; laid out at the picture's size, as no window shows it.
    QGraphicsScene scene;
    QChart* chart = MakeCostChart(table, title).release();
    scene.addItem(chart);
    chart->setGeometry(0, 0, kWidth, kHeight);
    chart->layout()->activate();
    const QRectF area(0, 0, kWidth, kHeight);
    const auto render = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, area, area);
    };
    if (svg) {
        QSvgGenerator generator;
        generator.setFileName(path);
        generator.setSize(QSize(kWidth, kHeight));
        generator.setViewBox(QRect(0, 0, kWidth, kHeight));
        generator.setTitle(QString::fromStdString(title));
        QPainter painter;
        if (!painter.begin(&generator)) {
            return "the file cannot be written";
        }
        render(painter);
        painter.end();
        return std::nullopt;
    }
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    render(painter);
    painter.end();
    if (!image.save(path, "PNG")) {
        return "the file cannot be written";
    }
    return std::nullopt;
}

// Qt's notes on the session it starts in (no runtime folder, say) are not the
// command line's to print: a drawing that fails says why by its result.
void DropNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

} // namespace

std::optional<std::string> DrawCostPlot(const CostTable& table, const std::string& title, const std::string& path)
{
    std::unique_ptr<QApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        qInstallMessageHandler(DropNotes);
        // Drawn into a file, never shown: no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "tessivar";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
    }
    return Draw(table, title, QString::fromStdString(path));
}

} // namespace tessivar
