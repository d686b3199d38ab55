#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "MessageLog.h"
#include "FftwPlanner.h"
#include "MultiReadBuffer.h"
#include "RFFTerFFTW.h"
#include "RingBuffer.h"
#include "WaitFor.h"

namespace {

const double kPi = 3.14159265358979323846;

/* The program's graph around one FFT thread: a sample buffer read at
 * pointer 1 and an FFT ring of three frames taken at pointer 1. */
struct Graph {
    Graph(int n, int framesize, const char* in = "float", const char* ft = "float", qint64 inSamples = 64 * 1024)
        : n(n), framesize(framesize)
    {
        samples.setNpointers(4);
        samples.setDtype(in);
        samples.setSize(inSamples);
        spectra.setNpointers(2);
        spectra.setDtype(ft);
        spectra.setSize(3 * qint64(n + 2));
        fft.setInbuff(&samples);
        fft.setFtbuff(&spectra);
        fft.setIndtype(in);
        fft.setFtdtype(ft);
        fft.setFramesize(framesize);
        fft.setFtsize(n);
    }

    ~Graph()
    {
        fft.stop();
        fft.join(-1);
    }

    /* Writes frames of input, sample k being f(k), k counted on from next. */
    template <typename F>
    void write(int frames, F f)
    {
        const bool isDouble = samples.samplesize() == 8;
        for (int i = 0; i < frames; ++i) {
            void* frame = samples.requestFrame(0, framesize);
            ASSERT_NE(frame, nullptr);
            for (int j = 0; j < framesize; ++j) {
                if (isDouble)
                    static_cast<double*>(frame)[j] = f(next + j);
                else
                    static_cast<float*>(frame)[j] = float(f(next + j));
            }
            samples.commitFrame(0);
            next += framesize;
        }
    }

    qint64 spectraDone() const { return spectra.absoluteBytePosition(0) / spectra.samplesize() / (n + 2); }

    /* Bin k of FFT frame i of the ring. */
    std::complex<double> bin(int frame, int k) const
    {
        const qint64 at = qint64(frame) * (n + 2) + 2 * k;
        if (spectra.samplesize() == 8) {
            const auto* v = reinterpret_cast<const double*>(spectra.storeStart()) + at;
            return {v[0], v[1]};
        }
        const auto* v = reinterpret_cast<const float*>(spectra.storeStart()) + at;
        return {v[0], v[1]};
    }

    int n;
    int framesize;
    qint64 next = 0;
    MultiReadBuffer samples{4};
    RingBuffer spectra{4};
    RFFTerFFTW fft;
};

/* A transform that claims to be ready and then fails. */
class FailingRFFTer : public RFFTer {
public:
    bool hasFT(int, int) const override { return true; }
    bool computeFT(void*) override { return false; }
};

} // namespace

TEST(RFFTer, NewObjectIsSetUp)
{
    RFFTerFFTW fft;
    EXPECT_EQ(fft.ftsize(), 1024);
    EXPECT_EQ(fft.rftsize(), 513);
    EXPECT_EQ(fft.indtype(), "float");
    EXPECT_EQ(fft.ftdtype(), "float");
    EXPECT_TRUE(fft.hasFT(1024, RFFTer::Float));
    EXPECT_FALSE(fft.running());
    EXPECT_EQ(fft.getTime(), 0.0);
}

TEST(RFFTer, Settings)
{
    MessageLog log;
    RFFTerFFTW fft;
    QStringList changes;
    QObject::connect(&fft, &RFFTer::ftsizeChanged, [&] { changes << "ftsize"; });
    QObject::connect(&fft, &RFFTer::indtypeChanged, [&] { changes << "indtype"; });
    QObject::connect(&fft, &RFFTer::ftdtypeChanged, [&] { changes << "ftdtype"; });
    fft.setFtsize(1023);
    EXPECT_EQ(fft.ftsize(), 1024);
    EXPECT_TRUE(log.criticals().contains("odd FTs not supported"));
    fft.setFtsize(1024);
    fft.setFramesize(10240);
    fft.setFtsize(61440);
    EXPECT_EQ(fft.rftsize(), 30721);
    EXPECT_TRUE(fft.hasFT(61440, RFFTer::Float));
    fft.setFtsize(5000);  // not a whole number of frames: taken, with a message
    EXPECT_EQ(fft.ftsize(), 5000);
    EXPECT_TRUE(log.criticals().contains("ftsize not multiple of framesize ( 10240 )"));
    fft.setIndtype("half");
    fft.setFtdtype("int");
    EXPECT_EQ(fft.indtype(), "float");
    fft.setIndtype("double");
    fft.setFtdtype("double");
    EXPECT_TRUE(fft.hasFT(5000, RFFTer::Double));
    EXPECT_FALSE(fft.hasFT(5000, RFFTer::Float));
    EXPECT_EQ(changes, QStringList({"ftsize", "ftsize", "indtype", "ftdtype"}));
}

TEST(RFFTer, SineHasItsPeakInTheRightBinUnscaled)
{
    for (const char* type : {"float", "double"}) {
        const int n = 1024;
        Graph g(n, 256, type, type);
        // 0.5 + 2 sin(2 pi 37 k / n): bin 0 holds n * 0.5, bin 37 -n i.
        g.write(4, [n](qint64 k) { return 0.5 + 2.0 * std::sin(2 * kPi * 37 * double(k % n) / n); });
        g.fft.setRunning(true);
        ASSERT_TRUE(waitFor([&] { return g.spectraDone() == 1; })) << type;
        const double tolerance = std::string(type) == "float" ? 1e-3 : 1e-9;
        EXPECT_NEAR(g.bin(0, 0).real(), 512.0, tolerance * n) << type;
        EXPECT_NEAR(g.bin(0, 37).real(), 0.0, tolerance * n) << type;
        EXPECT_NEAR(g.bin(0, 37).imag(), -1024.0, tolerance * n) << type;
        double largestElsewhere = 0;
        for (int k = 1; k <= n / 2; ++k) {
            if (k != 37)
                largestElsewhere = std::max(largestElsewhere, std::abs(g.bin(0, k)));
        }
        EXPECT_LT(largestElsewhere, tolerance * n) << type;
        EXPECT_GT(g.fft.getTime(), 0.0) << type;
    }
}

TEST(RFFTer, DoubleSamplesNarrowedToAFloatTransform)
{
    Graph g(2048, 512, "double", "float");
    g.write(4, [](qint64) { return 0.25; });
    g.fft.setRunning(true);
    ASSERT_TRUE(waitFor([&] { return g.spectraDone() == 1; }));
    EXPECT_FLOAT_EQ(float(g.bin(0, 0).real()), 512.0f);
    EXPECT_EQ(g.bin(0, 5), std::complex<double>(0, 0));
}

TEST(RFFTer, RunsAtMostThreeFramesAheadOfTheSpectrum)
{
    Graph g(1024, 256);
    g.write(6 * 4, [](qint64 k) { return double(k / 1024); });
    g.fft.setRunning(true);
    ASSERT_TRUE(waitFor([&] { return g.spectraDone() == 3; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(g.spectraDone(), 3);
    EXPECT_EQ(g.samples.getAbsolutePosition(1), 3 * 1024);
    // The spectrum takes one: the thread makes the fourth, from samples 3072 on.
    ASSERT_NE(g.spectra.requestFrame(1, 1026), nullptr);
    EXPECT_EQ(g.bin(0, 0).real(), 0.0);
    EXPECT_EQ(g.bin(2, 0).real(), 2.0 * 1024);
    g.spectra.commitFrame(1);
    ASSERT_TRUE(waitFor([&] { return g.spectraDone() == 4; }));
    EXPECT_EQ(g.bin(0, 0).real(), 3.0 * 1024);
}

TEST(RFFTer, StopWhileGatheringReleasesTheFrameAndRestartWorks)
{
    Graph g(1024, 256);
    g.write(2, [](qint64) { return 1.0; });
    g.fft.setRunning(true);
    ASSERT_TRUE(waitFor([&] { return g.samples.getAbsolutePosition(1) == 512; }));
    g.fft.stop();
    EXPECT_TRUE(g.fft.join());
    EXPECT_FALSE(g.fft.running());
    EXPECT_EQ(g.spectraDone(), 0);
    EXPECT_EQ(g.spectra.reservation(0), 0);
    EXPECT_EQ(g.samples.getAbsolutePosition(1), 512);  // those samples are consumed
    g.write(4, [](qint64) { return 2.0; });
    g.fft.setRunning(true);
    ASSERT_TRUE(waitFor([&] { return g.spectraDone() == 1; }));
    EXPECT_EQ(g.bin(0, 0).real(), 2.0 * 1024);
}

TEST(RFFTer, StartAndStopAreRaceFree)
{
    Graph g(1024, 256);
    for (int i = 0; i < 50; ++i) {
        g.fft.setRunning(true);
        g.fft.stop();
        ASSERT_TRUE(g.fft.join()) << i;  // a stop right after a start is never lost
        ASSERT_FALSE(g.fft.running());
    }
    for (int i = 0; i < 20; ++i) {
        g.fft.setRunning(true);
        ASSERT_TRUE(waitFor([&] { return g.fft.isRunning(); }));
        g.fft.setRunning(false);
        g.fft.setRunning(true);  // during the wind-down: honoured
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        ASSERT_TRUE(g.fft.running()) << i;
        ASSERT_TRUE(g.fft.isRunning()) << i;
        g.fft.stop();
        ASSERT_TRUE(g.fft.join()) << i;
    }
    // The thread still works after all that.
    g.write(4, [](qint64) { return 1.0; });
    g.fft.setRunning(true);
    EXPECT_TRUE(waitFor([&] { return g.spectraDone() == 1; }));
}

TEST(RFFTer, RefusesSettingsItCannotRunWith)
{
    const struct {
        const char* what;
        int n;
        int framesize;
        const char* message;
    } rows[] = {
        {"framesize 0", 1024, 0, "is not a whole number of frames of 0"},
        {"ftsize not a whole number of frames", 1000, 256, "is not a whole number of frames of 256"},
    };
    for (const auto& row : rows) {
        MessageLog log;
        Graph g(row.n, row.framesize);
        g.write(row.framesize > 0 && 65536 % row.framesize == 0 ? 4 : 0, [](qint64) { return 1.0; });
        g.fft.setRunning(true);
        EXPECT_TRUE(g.fft.join()) << row.what;
        EXPECT_FALSE(g.fft.running()) << row.what;
        EXPECT_EQ(g.spectraDone(), 0) << row.what;
        EXPECT_EQ(g.samples.getAbsolutePosition(1), 0) << row.what;
        EXPECT_FALSE(log.criticals().filter(row.message).isEmpty()) << row.what;
    }
}

/* Rings that do not fit the frames yet are waited for, and said once: a
 * change of the rings that a reader holds up (the spectrum's render thread
 * may hold its frame for a while) is made once the reader lets go, and the
 * thread must then be there to fill them, not have quit. */
TEST(RFFTer, WaitsForRingsThatDoNotFitYet)
{
    const struct {
        const char* what;
        int n;
        std::function<void(Graph&)> unfit;  // before the start
        std::function<void(Graph&)> fit;    // while the thread waits
        const char* message;
    } rows[] = {
        {"frames that do not divide the sample buffer", 1024,
         [](Graph& g) { g.samples.setSize(1000); },
         [](Graph& g) { g.samples.setSize(64 * 1024); },
         "input frames of 256 samples of 4 bytes to fit the sample buffer"},
        {"an FFT ring of the other type", 1024,
         [](Graph& g) { g.spectra.setDtype("double"); },
         [](Graph& g) { g.spectra.setDtype("float"); },
         "FFT frames of 1026 values of 4 bytes to fit the FFT ring"},
        {"an FFT ring whose resize waits for its reader", 2048,
         [](Graph& g) {
             /* The spectrum holds a frame of the old size while the size changes. */
             g.spectra.setSize(3 * 1026);
             ASSERT_NE(g.spectra.requestFrame(0, 1026), nullptr);
             g.spectra.commitFrame(0);
             ASSERT_NE(g.spectra.requestFrame(1, 1026), nullptr);
             g.spectra.setSize(3 * 2050);
             ASSERT_TRUE(g.spectra.reshaping());
         },
         [](Graph& g) { g.spectra.commitFrame(1); },
         "a buffer to be reshaped"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MessageLog log;
        Graph g(row.n, 256);
        row.unfit(g);
        g.fft.setRunning(true);
        const QString waiting = QStringLiteral("rffter: waiting for ") + row.message;
        ASSERT_TRUE(waitFor([&] { return log.warnings().contains(waiting); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(g.fft.running()) << "the thread quit";
        EXPECT_EQ(log.warnings().count(waiting), 1) << "said once";
        row.fit(g);
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return !g.spectra.reshaping() && !g.samples.reshaping();
        }));
        const qint64 before = g.spectra.absoluteBytePosition(0);
        g.write(row.n / 256, [](qint64) { return 1.0; });
        EXPECT_TRUE(waitFor([&] { return g.spectra.absoluteBytePosition(0) == before + (row.n + 2) * 4; }))
            << "no spectrum once the rings fit";
        EXPECT_TRUE(log.criticals().isEmpty()) << log.criticals().join('\n').toStdString();
    }
}

/* A set-up that finds FFTW's planner busy (a background measurement holds it
 * for up to seconds) never keeps the thread from stopping: the set-up is
 * made between frames once the planner is free. */
TEST(RFFTer, APlannerBusyWithAMeasurementNeverHoldsTheThread)
{
    // A ring that holds whole frames of both sizes: 1025 of 1026, 513 of 2050.
    Graph g(1024, 256);
    g.spectra.setSize(1026 * 2050 / 2);
    g.write(4, [](qint64) { return 1.0; });
    g.fft.setRunning(true);
    ASSERT_TRUE(waitFor([&] { return g.spectraDone() == 1; }));
    MessageLog log;
    {
        std::lock_guard<std::mutex> busy(RFFTerFFTW::plannerLock());
        g.fft.setFtsize(2048);
        g.write(4, [](qint64) { return 1.0; });  // ends the frame of the old size
        ASSERT_TRUE(waitFor([&] {
            return log.warnings().contains("rffter: waiting for the transform of 2048 points to be set up");
        }));
        g.fft.stop();
        EXPECT_TRUE(g.fft.join(20000)) << "the thread waited for the planner";
    }
    const qint64 before = g.spectra.absoluteBytePosition(0);
    g.write(8, [](qint64) { return 1.0; });
    g.fft.setRunning(true);
    EXPECT_TRUE(waitFor([&] { return g.spectra.absoluteBytePosition(0) == before + 2050 * 4; }));
    EXPECT_TRUE(g.fft.hasFT(2048, RFFTer::Float));
}

TEST(RFFTer, WithoutBuffersTheThreadEndsAtOnce)
{
    MessageLog log;
    RFFTerFFTW fft;
    fft.setFramesize(256);
    fft.setRunning(true);
    EXPECT_TRUE(fft.join());
    EXPECT_FALSE(fft.running());
    MultiReadBuffer samples(4);
    fft.setInbuff(&samples);
    fft.setRunning(true);
    EXPECT_TRUE(fft.join());
    EXPECT_EQ(log.warnings(), QStringList({"No in buffer set for thread", "No ft buffer set for thread"}));
}

TEST(RFFTer, AFailedTransformNeverCommitsSamplesAsSpectra)
{
    MessageLog log;
    MultiReadBuffer samples(4);
    samples.setNpointers(2);
    samples.setSize(4096);
    RingBuffer spectra(4);
    spectra.setNpointers(2);
    spectra.setSize(3 * 1026);
    for (int i = 0; i < 4; ++i) {
        samples.requestFrame(0, 256);
        samples.commitFrame(0);
    }
    {
        // No transform at all.
        RFFTer bare;
        bare.setInbuff(&samples);
        bare.setFtbuff(&spectra);
        bare.setFramesize(256);
        bare.setRunning(true);
        EXPECT_TRUE(bare.join());
        EXPECT_FALSE(log.criticals().filter("no transform set up for").isEmpty());
    }
    FailingRFFTer failing;
    failing.setInbuff(&samples);
    failing.setFtbuff(&spectra);
    failing.setFramesize(256);
    failing.setRunning(true);
    EXPECT_TRUE(failing.join());
    EXPECT_FALSE(failing.running());
    EXPECT_EQ(spectra.absoluteBytePosition(0), 0);
    EXPECT_EQ(spectra.reservation(0), 0);
    EXPECT_EQ(log.criticals().filter("the transform failed").size(), 1);
}

TEST(RFFTer, LappedReaderJumpsToTheNewestWholeFrames)
{
    // A sample buffer of exactly one transform, written three times over:
    // lap L holds the value L + 1. Only the last lap may be transformed.
    Graph g(1024, 256, "float", "float", 1024);
    g.write(12, [](qint64 k) { return double(k / 1024 + 1); });
    ASSERT_TRUE(g.samples.isLapped(1));
    g.fft.setRunning(true);
    ASSERT_TRUE(waitFor([&] { return g.spectraDone() == 1; }));
    EXPECT_EQ(g.bin(0, 0).real(), 3.0 * 1024);
    EXPECT_EQ(g.bin(0, 1), std::complex<double>(0, 0));
}

TEST(RFFTer, ChangeOfSizeWhileRunningWaitsForTheNextFrame)
{
    // A ring that holds whole frames of both sizes: 1025 of 1026, 513 of 2050.
    Graph g(1024, 256);
    g.spectra.setSize(1026 * 2050 / 2);
    g.write(4, [](qint64) { return 1.0; });
    g.fft.setRunning(true);
    ASSERT_TRUE(waitFor([&] { return g.spectraDone() == 1; }));
    // The thread holds its next frame, of the old size, and waits for input.
    ASSERT_TRUE(waitFor([&] { return g.spectra.reservation(0) == 1026 * 4; }));
    g.fft.setFtsize(2048);
    g.write(4, [](qint64) { return 1.0; });
    // The new plans wait for FFTW's planner, which a background measurement of
    // the old size may hold for a while on a busy machine.
    const auto planner = std::chrono::seconds(60);
    ASSERT_TRUE(waitFor([&] { return g.spectra.absoluteBytePosition(0) == 2 * 1026 * 4; }, planner));
    // From the next frame on, the new size.
    g.write(8, [](qint64) { return 2.0; });
    ASSERT_TRUE(waitFor([&] { return g.spectra.absoluteBytePosition(0) == (2 * 1026 + 2050) * 4; }, planner));
    const float* values = reinterpret_cast<const float*>(g.spectra.storeStart());
    EXPECT_EQ(values[1026], 1024.0f);
    EXPECT_EQ(values[2 * 1026], 4096.0f);
    EXPECT_TRUE(g.fft.hasFT(2048, RFFTer::Float));
}

TEST(RFFTer, DestroyingARunningThreadStopsItFirst)
{
    MultiReadBuffer samples(4);
    samples.setNpointers(2);
    RingBuffer spectra(4);
    spectra.setNpointers(2);
    spectra.setSize(3 * 1026);
    auto* fft = new RFFTerFFTW;
    fft->setInbuff(&samples);
    fft->setFtbuff(&spectra);
    fft->setFramesize(256);
    fft->setRunning(true);
    ASSERT_TRUE(waitFor([&] { return fft->isRunning(); }));
    delete fft;  // Qt would abort on a running thread
}

TEST(RFFTer, MeasuredPlansReplaceTheQuickOnesAndAreKeptAsWisdom)
{
    const QString wisdom = qEnvironmentVariable("XDG_CACHE_HOME") + "/tessivane/fftw-wisdom-float";
    ASSERT_FALSE(QFile::exists(wisdom));
    Graph g(4096, 1024);
    EXPECT_FALSE(g.fft.measuredFT());  // no wisdom yet: quick plans
    const auto started = std::chrono::steady_clock::now();
    g.fft.setRunning(true);
    /* Constant input; every spectrum, made by either plan, is 4096 c in bin 0. */
    qint64 taken = 0;
    auto takeAll = [&] {
        while (const auto* v = static_cast<const float*>(g.spectra.requestFrame(1, 4098))) {
            EXPECT_EQ(v[0], 4096.0f * 0.5f);
            EXPECT_EQ(v[2], 0.0f);
            g.spectra.commitFrame(1);
            ++taken;
        }
    };
    ASSERT_TRUE(waitFor(
        [&] {
            if (g.samples.getSize(1) < 16 * 1024)
                g.write(4, [](qint64) { return 0.5; });
            takeAll();
            return g.fft.measuredFT() && taken > 4;
        },
        std::chrono::seconds(120)));
    const std::chrono::duration<double> measuring = std::chrono::steady_clock::now() - started;
    /* Spectra go on with the measured plans. */
    const qint64 before = taken;
    ASSERT_TRUE(waitFor([&] {
        if (g.samples.getSize(1) < 16 * 1024)
            g.write(4, [](qint64) { return 0.5; });
        takeAll();
        return taken > before + 4;
    }));
    ASSERT_TRUE(QFile::exists(wisdom));
    QFile file(wisdom);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("fftw"));
    /* The next set-up of that size plans from wisdom: at once when the
     * measurement ended within FFTW's time limit (it began after the start
     * above). One that ran out of that time, as on a loaded machine, FFTW
     * files for impatient planners only: the set-up's own background pass
     * then finds it in the wisdom. */
    if (measuring.count() < FftwPlanner::kTimeLimit) {
        RFFTerFFTW other;
        other.setFtsize(4096);
        EXPECT_TRUE(other.measuredFT());
        EXPECT_TRUE(other.hasFT(4096, RFFTer::Float));
    } else {
        Graph other(4096, 1024);
        other.fft.setRunning(true);
        EXPECT_TRUE(waitFor(
            [&] {
                if (other.samples.getSize(1) < 16 * 1024)
                    other.write(4, [](qint64) { return 0.5; });
                while (other.spectra.requestFrame(1, 4098))
                    other.spectra.commitFrame(1);
                return other.fft.measuredFT();
            },
            std::chrono::seconds(120)))
            << "measured for " << measuring.count() << " s";
        EXPECT_TRUE(other.fft.hasFT(4096, RFFTer::Float));
    }
}
