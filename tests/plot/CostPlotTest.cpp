// The plot of a cost table: SVG that reads as XML with its title, axes and
// lines named, PNG of its size with something drawn, and refusals.

#include "CostPlot.h"
#include "CommandOutput.h"
#include "TemporaryFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace tessivar::test {
namespace {

// R1 × R2 + 1 over R1 in 0..30 and R2 in 0..19, the runs with R1 = 5 not halted.
CostTable Products()
{
    const std::vector<VariedRegister> varied{{1, 0, 30}, {2, 0, 19}};
    std::vector<CostRun> runs;
    for (std::int64_t x = 0; x <= 30; ++x) {
        for (std::int64_t y = 0; y <= 19; ++y) {
            runs.push_back({.steps = x * y + 1, .end = x == 5 ? CostRun::End::Budget : CostRun::End::Halted});
        }
    }
    return CostTable(varied, std::move(runs));
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Twelve of the twenty values of R(2) get a line, the first and the last among them.
TEST(CostPlot, SvgIsWellFormedWithItsTitleAxesAndLines)
{
    const TemporaryFolder folder;
    const std::string path = folder.File("plot.svg");
    ASSERT_EQ(DrawCostPlot(Products(), "steps = R1*R2 + 1", path), std::nullopt);
    EXPECT_EQ(CommandOutput("xmllint --noout '" + path + "' 2>&1"), "");
    const std::string svg = ReadBytes(path);
    for (const std::string part : {"steps = R1*R2 + 1", ">R1<", ">steps<", "R2 = 0<", "R2 = 1<", "R2 = 19<"}) {
        EXPECT_TRUE(Contains(svg, part)) << part;
    }
    EXPECT_FALSE(Contains(svg, "R2 = 2<"));
}

TEST(CostPlot, PngHasItsSizeAndSomethingDrawn)
{
    const TemporaryFolder folder;
    const std::string path = folder.File("plot.png");
    ASSERT_EQ(DrawCostPlot(Products(), "steps", path), std::nullopt);
    EXPECT_EQ(ReadBytes(path).substr(0, 8), "\x89PNG\r\n\x1A\n");
    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(960, 640));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 1000);
}

TEST(CostPlot, RefusesOtherPicturesAndUnwritableFiles)
{
    const TemporaryFolder folder;
    EXPECT_EQ(DrawCostPlot(Products(), "steps", folder.File("plot.jpg")), "the file's name must end in .svg or .png");
    EXPECT_EQ(DrawCostPlot(Products(), "steps", folder.File("missing/plot.png")), "the file cannot be written");
    EXPECT_EQ(DrawCostPlot(Products(), "steps", folder.File("missing/plot.svg")), "the file cannot be written");
}

} // namespace
} // namespace tessivar::test
