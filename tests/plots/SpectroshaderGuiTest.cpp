#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "PlotWindow.h"
#include "RFFTerFFTW.h"
#include "RingBuffer.h"
#include "Spectroshader.h"
#include "SpectrumShading.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

/* A 400 x 300 window with a spectrum plot filling it, reading an FFT ring of
 * three frames of an n-point transform at pointer 1, as the main view has it. */
class SpectrumWindowTest : public ::testing::Test {
protected:
    void setUpPlot(int n, qint64 tsize, const char* dtype = "float")
    {
        ASSERT_TRUE(w.exposed());
        fsize = n / 2 + 1;
        ring.setNpointers(2);
        ring.setDtype(dtype);
        ring.setSize(3 * qint64(n + 2));
        plot = w.place<Spectroshader>();
        plot->setInbuff(&ring);
        plot->setDtype(dtype);
        plot->setFsize(fsize);
        plot->setTsize(tsize);
        plot->setPaintMode(3);
        ASSERT_TRUE(w.renderFrame());
        ASSERT_EQ(plot->fsize(), fsize);
        ASSERT_EQ(plot->tsize(), tsize);
    }

    /* Commits one FFT frame, bins given by bin(k) as (re, im), and draws until
     * the plot has taken it. */
    template <typename T = float>
    bool takeFrame(const std::function<std::pair<double, double>(qint64)>& bin)
    {
        auto* frame = static_cast<T*>(ring.requestFrame(0, int(2 * fsize), int(sizeof(T))));
        if (!frame)
            return false;
        for (qint64 k = 0; k < fsize; ++k) {
            const auto [re, im] = bin(k);
            frame[2 * k] = T(re);
            frame[2 * k + 1] = T(im);
        }
        ring.commitFrame(0);
        return w.renderUntil([&] { return ring.getByteSize(1) == 0; });
    }

    /* The frame with one bin lit at value sqrt(power), the others 0. */
    bool takeLine(qint64 lit, double power)
    {
        return takeFrame([&](qint64 k) { return std::make_pair(k == lit ? std::sqrt(power) : 0.0, 0.0); });
    }

    PlotWindow w;
    RingBuffer ring;
    Spectroshader* plot = nullptr;
    qint64 fsize = 0;
};

/* The column (device pixels) at which bin b of fsize bins is drawn across a
 * plot width pixels wide, the whole bin range shown. */
double columnOf(double b, qint64 fsize, int width)
{
    return b / double(fsize - 1) * width;
}

bool isBackground(QRgb c)
{
    return std::abs(qRed(c) - 26) <= 2 && std::abs(qGreen(c) - 26) <= 2 && std::abs(qBlue(c) - 26) <= 2;
}

} // namespace

TEST_F(SpectrumWindowTest, WithoutAStoreThePlotIsStillCleared)
{
    ASSERT_TRUE(w.exposed());
    plot = w.place<Spectroshader>();
    plot->setInbuff(&ring);
    ASSERT_TRUE(w.renderFrame());
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->size(), 0);
    const QImage image = w.grab();
    for (const QPoint p : {QPoint(5, 5), QPoint(200, 150), QPoint(395, 295)})
        EXPECT_TRUE(isBackground(image.pixel(p))) << p.x() << ", " << p.y() << ": " << std::hex << image.pixel(p);
    /* A frame without a store sets only the two sync marks. */
    ASSERT_TRUE(w.renderFrame());
    EXPECT_LE(plot->getIntervals().size(), 1);
}

TEST_F(SpectrumWindowTest, SizesWaitForTheNextFrame)
{
    setUpPlot(64, 8);
    QSignalSpy sized(plot, &Spectroshader::sizeChanged);
    plot->setFsize(200);
    plot->setFsize(33); /* the current size: ignored, 200 stays pending */
    EXPECT_EQ(plot->fsize(), 33);
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->fsize(), 200);
    EXPECT_EQ(plot->size(), 200 * 8);
    EXPECT_EQ(sized.count(), 1);
    plot->setTsize(16);
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->fsize(), 200);
    EXPECT_EQ(plot->tsize(), 16);
    EXPECT_GT(plot->maxsize(), 0);
    const QVariantMap debug = plot->getDebugValues();
    EXPECT_EQ(debug.value("OpenGL Memory").toLongLong(), 200 * 16 * 4);
    EXPECT_EQ(debug.value("Max texture buffer size").toLongLong(), 4 * plot->maxsize());
}

TEST_F(SpectrumWindowTest, DtypeTakesOnlyItsTwoNames)
{
    setUpPlot(64, 8);
    QSignalSpy changed(plot, &Spectroshader::dtypeChanged);
    for (const char* name : {"Double", "int8", ""})
        plot->setDtype(name);
    EXPECT_EQ(plot->dtype(), "float");
    EXPECT_EQ(changed.count(), 0);
    plot->setDtype("double");
    EXPECT_EQ(plot->dtype(), "double");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SpectrumWindowTest, TimingsCoverTheSpectrumMarks)
{
    setUpPlot(64, 8);
    ASSERT_TRUE(takeLine(3, 1));
    ASSERT_TRUE(w.renderFrame());
    ASSERT_TRUE(w.renderFrame());
    const QVector<int> intervals = plot->getIntervals();
    ASSERT_EQ(intervals.size(), 6);
    EXPECT_EQ(plot->getLabels(),
              (QStringList{"end sync", "start paint", "update data", "paint setup", "paint time", "paint amp"}));
    EXPECT_EQ(plot->getSyncTime(), intervals[0]);
    EXPECT_EQ(plot->getDrawTime(), intervals[2] + intervals[3] + intervals[4]);
}

TEST_F(SpectrumWindowTest, WaterfallScrollsOneRowPerSpectrum)
{
    /* 11 rows: the 10 before the current one fill the plot's height in bands
     * of 30 pixels, the newest at the bottom. Each spectrum lights one bin,
     * above the trace's window (points mode: the trace stays out of sight),
     * in the waterfall's saturated cyan. */
    setUpPlot(64, 11);
    plot->setPaintMode(0);
    plot->setPerRootHz(false);
    plot->setY0(-2);
    plot->setDy(2);
    plot->setColorScaler(1);
    plot->setNavgs(1);
    const int bands = 10;
    const int bandHeight = 300 / bands;
    auto litBin = [](int frame) { return qint64(2 + 3 * (frame % 10)); };

    for (int frame = 0; frame < 14; ++frame) {
        ASSERT_TRUE(takeLine(litBin(frame), 10.0)) << "frame " << frame;
        EXPECT_EQ(plot->rowHead(), frame % 11);
        const QImage image = w.grab();
        if (frame == 13)
            image.save("spectroshader_waterfall.png");
        /* Band n from the bottom shows the spectrum of frame - 1 - n. */
        for (int n = 0; n < bands; ++n) {
            const int y = 300 - 1 - n * bandHeight - bandHeight / 2;
            const int shown = frame - 1 - n;
            int litColumns = 0;
            double sum = 0;
            for (int x = 0; x < 400; ++x) {
                const QRgb c = image.pixel(x, y);
                if (qBlue(c) > 200) {
                    ++litColumns;
                    sum += x;
                }
            }
            if (shown < 0) {
                EXPECT_EQ(litColumns, 0) << "frame " << frame << ", band " << n;
                continue;
            }
            ASSERT_GT(litColumns, 0) << "frame " << frame << ", band " << n;
            /* Bin b spans columns b to b + 1 of the bin axis. */
            const double expected = columnOf(double(litBin(shown)) + 0.5, fsize, 400);
            EXPECT_NEAR(sum / litColumns, expected, 2.0) << "frame " << frame << ", band " << n;
        }
    }
    EXPECT_EQ(plot->nfilled(), 10);
}

TEST_F(SpectrumWindowTest, WaterfallColourMatchesTheShadingReference)
{
    setUpPlot(64, 4);
    plot->setPaintMode(0);
    plot->setY0(-15);
    plot->setDy(12);
    plot->setColorScaler(1);
    plot->setPerRootHz(true);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(takeFrame([](qint64 k) { return std::make_pair(k < 16 ? 1e-4 : 0.0, 0.0); }));
    const QImage image = w.grab();
    /* 1e-8 W^2/Hz, doubled single-sided: per root hertz -3.85 decades. */
    const SpectrumShading shading{-15, 12, true, 1};
    const QColor want = shading.waterfallColour(2e-8);
    const QRgb got = image.pixel(int(columnOf(8.5, fsize, 400)), 290);
    EXPECT_NEAR(qRed(got), 0, 2);
    EXPECT_NEAR(qGreen(got), want.green(), 3);
    EXPECT_NEAR(qBlue(got), want.blue(), 3);
    const QRgb dark = image.pixel(int(columnOf(25.5, fsize, 400)), 290);
    EXPECT_EQ(qBlue(dark), 0);
}

TEST_F(SpectrumWindowTest, SineFromTheFftThreadPeaksAtItsColumn)
{
    /* A sine in bin 100 of a 1024-point transform, gathered by the FFT
     * thread from a sample buffer in frames of 256. */
    const int n = 1024;
    const qint64 bin = 100;
    setUpPlot(n, 16);
    MultiReadBuffer samples;
    samples.setNpointers(2);
    samples.setSize(1 << 16);
    std::vector<float> sine(1 << 16);
    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = float(0.5 + std::sin(2 * kPi * double(bin) * double(i) / n));
    RFFTerFFTW fft;
    fft.setInbuff(&samples);
    fft.setFtbuff(&ring);
    fft.setFramesize(256);
    fft.setFtsize(n);
    ASSERT_EQ(feedRing(samples, sine), sine.size());

    plot->setPerRootHz(false);
    plot->setFt2psd(1.0 / n);
    plot->setY0(-6);
    plot->setDy(9);
    plot->setWaterfall(true);
    plot->setColorScaler(1);
    fft.setRunning(true);
    ASSERT_TRUE(w.renderUntil([&] { return plot->nfilled() >= 3; }, 20000));
    fft.stop();
    fft.join(-1);
    ASSERT_TRUE(w.renderFrame());
    const QImage image = w.grab();
    image.save("spectroshader_sine.png");

    const double expected = columnOf(double(bin), fsize, 400);
    /* The trace: its highest point. 2 |X|^2 / n = n / 2 at the peak, 2.7
     * decades: (2.7 + 6) / 9 of the height from the bottom. */
    int peakColumn = -1;
    int peakRow = 300;
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 300; ++y) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) > 40 && y < peakRow) {
                peakRow = y;
                peakColumn = x;
            }
        }
    }
    EXPECT_NEAR(peakColumn, expected, 2.0);
    EXPECT_NEAR(peakRow, 300 * (1 - (std::log10(n / 2.0) + 6) / 9), 4.0);
    /* The waterfall: the newest row's brightest column, with the trace drawn
     * as points (the peak's at the top, the rest out of sight), since a bin is
     * narrower than the line's pixel. */
    plot->setPaintMode(0);
    ASSERT_TRUE(w.renderFrame());
    const QImage waterfall = w.grab();
    int bright = -1;
    int best = -1;
    for (int x = 0; x < 400; ++x) {
        const int b = qBlue(waterfall.pixel(x, 295));
        if (qRed(waterfall.pixel(x, 295)) < 10 && b > best) {
            best = b;
            bright = x;
        }
    }
    EXPECT_NEAR(bright, columnOf(double(bin) + 0.5, fsize, 400), 2.0);
}

TEST_F(SpectrumWindowTest, PersistenceBeyondTheStoredRowsDrawsTheRowsThatExist)
{
    setUpPlot(64, 2);
    plot->setPersist(50);
    plot->setPerRootHz(false);
    plot->setY0(-2);
    plot->setDy(4);
    plot->setWaterfall(false);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(takeFrame([](qint64) { return std::make_pair(1.0, 0.0); }));
    ASSERT_TRUE(w.renderFrame());
    const QImage image = w.grab();
    /* A flat trace at 2 (log10 2 = 0.3 decades) across the plot. */
    const double row = 300 * (1 - (std::log10(2.0) + 2) / 4);
    EXPECT_NEAR(traceRow(image, 200, PlotWindow::background(image)), row, 3.0);
    EXPECT_GE(columnsWithTrace(image, 0, 400, PlotWindow::background(image)), 395);
}

TEST_F(SpectrumWindowTest, FramesOfTheOtherPrecisionWaitUntilTheTypesAgree)
{
    setUpPlot(64, 8, "double");
    plot->setDtype("float");
    MessageLog log;
    auto* frame = static_cast<double*>(ring.requestFrame(0, int(2 * fsize), 8));
    ASSERT_NE(frame, nullptr);
    for (qint64 i = 0; i < 2 * fsize; ++i)
        frame[i] = 1.0;
    ring.commitFrame(0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(ring.getByteSize(1), 2 * fsize * 8) << "a frame of doubles was read as floats";
    EXPECT_EQ(log.warnings().filter("waiting until they agree").size(), 1);
    plot->setDtype("double");
    ASSERT_TRUE(w.renderUntil([&] { return ring.getByteSize(1) == 0; }));
}

TEST_F(SpectrumWindowTest, AZeroWidthPlotDrawsNothingButKeepsAveraging)
{
    setUpPlot(64, 8);
    w.setGeometry(plot, QRectF(0, 0, 0, 300));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(takeLine(5, 1.0));
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->nfilled(), 2);
}

TEST_F(SpectrumWindowTest, FillResetRestartsTheCount)
{
    setUpPlot(64, 4);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(takeLine(5, 1.0));
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->nfilled(), 3);
    plot->resetFill();
    ASSERT_TRUE(takeLine(5, 1.0));
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->nfilled(), 0);
    EXPECT_EQ(plot->rowHead(), 1);
}

/* Saves: what NumPy and SciPy read back is checked by
 * check_spectrum_files.py on the files of the save-samples program; here the
 * item's side of a save. */
TEST_F(SpectrumWindowTest, SaveQueueTakesOneLocalPath)
{
    setUpPlot(64, 8);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(takeLine(5, 1.0));
    QTemporaryDir dir;
    QSignalSpy saved(plot, &Spectroshader::spectrumsSaved);
    QSignalSpy dropped(plot, &Spectroshader::saveDropped);
    QSignalSpy failed(plot, &Spectroshader::saveFailed);
    MessageLog log;
    plot->saveSpectrums(QUrl("http://example.invalid/spectra.npy"));
    EXPECT_TRUE(log.contains("url is not local file"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains("http://example.invalid/spectra.npy"));
    plot->saveSpectrums(QUrl::fromLocalFile(dir.filePath("first.npy")));
    plot->saveSpectrums(QUrl::fromLocalFile(dir.filePath("second.npy")));
    /* The dropped one is told, with its file. */
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toString(), dir.filePath("second.npy"));
    ASSERT_TRUE(w.renderUntil([&] { return saved.count() >= 1; }));
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).toString(), dir.filePath("first.npy"));
    EXPECT_TRUE(saved.at(0).at(1).toBool());
    EXPECT_TRUE(QFile::exists(dir.filePath("first.npy")));
    EXPECT_FALSE(QFile::exists(dir.filePath("second.npy")));
}

TEST_F(SpectrumWindowTest, AFailedSaveIsReported)
{
    setUpPlot(64, 8);
    QTemporaryDir dir;
    QSignalSpy saved(plot, &Spectroshader::spectrumsSaved);
    QSignalSpy nothing(plot, &Spectroshader::nothingToSave);
    QSignalSpy failed(plot, &Spectroshader::saveFailed);
    MessageLog log;
    /* Nothing stored yet. */
    plot->saveSpectrums(QUrl::fromLocalFile(dir.filePath("empty.npy")));
    ASSERT_TRUE(w.renderUntil([&] { return saved.count() >= 1; }));
    EXPECT_FALSE(saved.at(0).at(1).toBool());
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.npy")));
    ASSERT_EQ(nothing.count(), 1);
    EXPECT_EQ(nothing.at(0).at(0).toString(), dir.filePath("empty.npy"));
    EXPECT_EQ(failed.count(), 0);
    /* A folder that does not exist. */
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(takeLine(5, 1.0));
    plot->saveSpectrums(QUrl::fromLocalFile(dir.filePath("no/such/folder/spectra.mat")));
    ASSERT_TRUE(w.renderUntil([&] { return saved.count() >= 2; }));
    EXPECT_FALSE(saved.at(1).at(1).toBool());
    EXPECT_TRUE(log.contains("could not save spectra to"));
    /* The user hears of it with the file and the reason. */
    ASSERT_EQ(failed.count(), 1);
    const QString message = failed.at(0).at(0).toString();
    EXPECT_TRUE(message.contains(dir.filePath("no/such/folder/spectra.mat"))) << qPrintable(message);
    EXPECT_TRUE(message.contains("No such file or directory")) << qPrintable(message);
}

TEST_F(SpectrumWindowTest, ANewSceneGraphStartsEmptyAndKeepsTheSizes)
{
    setUpPlot(64, 8);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(takeLine(5, 1.0));
    ASSERT_TRUE(w.replaceWindow());
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->fsize(), fsize);
    EXPECT_EQ(plot->tsize(), 8);
    EXPECT_EQ(plot->rowHead(), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(takeLine(5, 1.0));
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->nfilled(), 1);
}

TEST_F(SpectrumWindowTest, ADestroyedRingIsNeverReadAgain)
{
    setUpPlot(64, 8);
    auto* own = new RingBuffer;
    own->setNpointers(2);
    own->setSize(3 * 66);
    /* A new renderer is handed the plot's input when it is made. */
    plot->setInbuff(own);
    ASSERT_TRUE(w.replaceWindow());
    ASSERT_TRUE(w.renderFrame());
    auto* frame = static_cast<float*>(own->requestFrame(0, 66));
    ASSERT_NE(frame, nullptr);
    std::fill(frame, frame + 66, 1.0f);
    own->commitFrame(0);
    ASSERT_TRUE(w.renderUntil([&] { return own->getByteSize(1) == 0; }));
    const qint64 averaged = plot->framesAveraged();
    delete own;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->framesAveraged(), averaged);
}
