// A spectral line one bin wide on a plot whose pixels span many bins: the
// trace and the waterfall draw it at its height, whichever bin it falls in.
#include "PlotWindow.h"
#include "RingBuffer.h"
#include "SpectrumPeaks.h"
#include "SpectrumWindow.h"
#include "Spectroshader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

/* Decades -8 (bottom) to 2 (top) on a 400 x 300 plot; a floor of 1e-6 at
 * row 240, a line of 1 at row 60. */
const double kY0 = -8;
const double kDy = 10;
const float kFloor = 1e-6f;
const float kLine = 1.0f;

double rowOf(double decades)
{
    return 300.0 * (1.0 - (decades - kY0) / kDy);
}

class NarrowLines : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.exposed());
        const int n = GetParam();
        fsize = n / 2 + 1;
        ring.setNpointers(2);
        ring.setSize(3 * qint64(n + 2));
        plot = w.place<Spectroshader>();
        plot->setInbuff(&ring);
        plot->setFsize(fsize);
        plot->setTsize(8);
        plot->setPaintMode(3);
        plot->setNavgs(1);
        plot->setSinglesided(false);
        plot->setFt2psd(1.0);
        plot->setPerRootHz(false);
        plot->setY0(kY0);
        plot->setDy(kDy);
        plot->setColorScaler(1);
        ASSERT_TRUE(w.renderFrame());
        ASSERT_EQ(plot->fsize(), fsize);
    }

    /* The row shown is the one completed before the newest: each spectrum
     * goes in twice. */
    bool show(qint64 lit)
    {
        for (int i = 0; i < 2; ++i) {
            auto* frame = static_cast<float*>(ring.requestFrame(0, int(2 * fsize)));
            if (!frame)
                return false;
            for (qint64 k = 0; k < fsize; ++k) {
                frame[2 * k] = std::sqrt(k == lit ? kLine : kFloor);
                frame[2 * k + 1] = 0;
            }
            ring.commitFrame(0);
            if (!w.renderUntil([&] { return ring.getByteSize(1) == 0; }))
                return false;
        }
        return w.renderFrame();
    }

    double columnOf(double bin) const { return bin / double(fsize - 1) * 400.0; }

    PlotWindow w;
    RingBuffer ring;
    Spectroshader* plot = nullptr;
    qint64 fsize = 0;
};

TEST_P(NarrowLines, EveryBinOfASkipIsDrawnAtItsHeight)
{
    const double binsPerPixel = double(fsize) / 400.0;
    const int skip = SpectrumWindow::traceSkip(binsPerPixel);
    ASSERT_GT(skip, 1) << "bins are to share pixels";
    /* A line in each bin of two whole skips in the middle of the row. */
    const qint64 first = fsize / 2 / skip * skip;
    for (qint64 lit = first; lit < first + 2 * skip; ++lit) {
        ASSERT_TRUE(show(lit));
        const QImage image = w.grab();
        const int column = int(columnOf(double(lit)));
        /* The trace: the top of its lit pixels near the line's column. */
        int top = 300;
        for (int x = std::max(column - 2, 0); x <= std::min(column + 2, 399); ++x)
            for (int y = 0; y < 300; ++y)
                if (qRed(image.pixel(x, y)) > 40) {
                    top = std::min(top, y);
                    break;
                }
        EXPECT_NEAR(top, rowOf(std::log10(kLine)), 3.0) << "trace, line in bin " << lit << " of " << fsize;
        /* The waterfall's newest row, at the bottom: the line's cyan. */
        int blue = 0;
        for (int x = std::max(column - 2, 0); x <= std::min(column + 2, 399); ++x)
            blue = std::max(blue, qBlue(image.pixel(x, 295)));
        EXPECT_NEAR(blue, 255 * (std::log10(kLine) - kY0) / kDy, 4) << "waterfall, line in bin " << lit;
        if (lit == first + 1)
            image.save(QStringLiteral("spectrum_narrow_line_%1.png").arg(GetParam()));
    }
}

/* 8193 bins (20 a pixel) and 131073 bins (328 a pixel). */
INSTANTIATE_TEST_SUITE_P(Transforms, NarrowLines, ::testing::Values(16384, 262144));

} // namespace
