// The sample precision switched in the Settings tab while acquiring: the
// acquisition goes on in the new precision, through the whole graph. So do
// the spectrum's other reshapes, also when the spectrum holds a frame of the
// FFT ring while the switch comes.
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "ItemTree.h"
#include "ProgramRig.h"
#include "RingBuffer.h"
#include "Spectroshader.h"
#include "SpectroshaderRenderer.h"

namespace {

constexpr int kBound = ProgramRig::kBound;

// Once armed, the spectrum keeps the next frame of the FFT ring it takes
// until it is let go: a reader that holds its frame for longer than a
// reshape waits, as one around a slow GPU call can, while the render thread
// and the GUI thread go on.
std::atomic<bool> keepArmed{false};
std::atomic<bool> keeping{false};
std::atomic<bool> letGo{false};

bool keepFrame()
{
    if (keeping) {
        if (!letGo)
            return true;
        keeping = false;
        return false;
    }
    if (!keepArmed.exchange(false))
        return false;
    letGo = false;
    keeping = true;
    return true;
}

class PrecisionSwitch : public ProgramRig {
protected:
    void SetUp() override
    {
        ProgramRig::SetUp();
        SpectroshaderRenderer::s_keepFrame.store(keepFrame);
    }

    void TearDown() override
    {
        keepArmed = false;
        letGo = true;
        ProgramRig::TearDown();
        SpectroshaderRenderer::s_keepFrame.store(nullptr);
    }

    static qlonglong writer(QObject* buffer)
    {
        qlonglong position = 0;
        QMetaObject::invokeMethod(buffer, "getAbsolutePosition", Q_RETURN_ARG(qlonglong, position), Q_ARG(uint, 0));
        return position;
    }

    qint64 framesAveraged() const { return qobject_cast<Spectroshader*>(spectrum())->framesAveraged(); }

    // The spectrum has averaged n FFT frames more than it had at first.
    ::testing::AssertionResult spectrumTakesFrames(qint64 n)
    {
        const qint64 first = framesAveraged();
        if (QTest::qWaitFor([&] { return framesAveraged() >= first + n; }, kBound))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the spectrum took " << framesAveraged() - first << " of " << n
                                             << " frames";
    }

    // Picks entry of the precision box as a user does: the index moves, then
    // the box says so.
    static void choosePrecision(QQuickItem* box, int entry)
    {
        box->setProperty("currentIndex", entry);
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, entry));
    }
};

}  // namespace

TEST_F(PrecisionSwitch, WhileAcquiringCarriesOnInTheNewPrecision)
{
    backend->plug(playedDetector());
    start({QStringLiteral("--devel"), QStringLiteral("--tab"), QStringLiteral("6")});
    QQuickItem* box = findNamedItem(window->contentItem(), "precisionBox");
    ASSERT_TRUE(box);
    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    QObject* buff = byId("buff");
    QObject* ftbuff = byId("ftbuff");

    const struct {
        int entry;
        const char* dtype;
    } cases[] = {{1, "double"}, {0, "float"}, {1, "double"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dtype);
        choosePrecision(box, c.entry);

        // Acquiring again, in the new precision everywhere.
        ASSERT_TRUE(QTest::qWaitFor([&] { return src()->property("running").toBool(); }, kBound))
            << "acquisition stopped at the switch";
        EXPECT_EQ(src()->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(buff->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(oscilloscope()->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(spectrum()->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(box->property("currentIndex").toInt(), c.entry);
        // The FFT ring may wait for the spectrum to give back a frame first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ftbuff->property("dtype").toString() == QLatin1String(c.dtype); },
                                    kBound));

        // New data reach the buffers and both plots. The plot's fill counts
        // what it had until it takes a frame again, so frames taken are
        // counted first.
        const qlonglong written = writer(buff);
        QMetaObject::invokeMethod(oscilloscope(), "resetFill");
        QMetaObject::invokeMethod(spectrum(), "resetFill");
        EXPECT_TRUE(QTest::qWaitFor([&] { return writer(buff) > written + 10 * 10240; }, kBound));
        EXPECT_TRUE(spectrumTakesFrames(3));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return oscilloscope()->property("nfilled").toInt() > 0 && spectrum()->property("nfilled").toInt() > 0;
            },
            kBound))
            << "no new data reached the plots";
    }
}

// Each change that reshapes the FFT ring, made while the spectrum holds a
// frame of it for longer than the ring waits: the change waits for the frame
// without holding the window, is made once the frame comes back, and spectra
// of the new kind follow.
TEST_F(PrecisionSwitch, AChangeMetByAHeldFrameStillReachesTheSpectrum)
{
    backend->plug(playedDetector());
    start({QStringLiteral("--devel"), QStringLiteral("--tab"), QStringLiteral("6")});
    QQuickItem* box = findNamedItem(window->contentItem(), "precisionBox");
    ASSERT_TRUE(box);
    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    auto* ftbuff = qobject_cast<RingBuffer*>(byId("ftbuff"));
    ASSERT_TRUE(ftbuff);
    QObject* datam = byId("datam");
    QObject* rffter = byId("rffter");

    auto fftSize = [&](int samples) {
        return [=] {
            QQmlExpression change(qmlContext(main()), main(),
                                  QStringLiteral("runSafe(function() { datam.requestFtSize(%1) })").arg(samples));
            change.evaluate();
            ASSERT_FALSE(change.hasError()) << change.error().toString().toStdString();
        };
    };
    const struct {
        const char* what;
        std::function<void()> change;
        const char* dtype;
        int ftsize;
    } cases[] = {
        {"float to double", [&] { choosePrecision(box, 1); }, "double", 61440},
        {"double to float", [&] { choosePrecision(box, 0); }, "float", 61440},
        {"a larger FFT", fftSize(122880), "float", 122880},
        {"float to double at that size", [&] { choosePrecision(box, 1); }, "double", 122880},
        {"a smaller FFT in double", fftSize(61440), "double", 61440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(spectrumTakesFrames(1)) << "no spectrum before the change";
        keepArmed = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return keeping.load(); }, kBound)) << "the spectrum never held a frame";
        c.change();
        EXPECT_EQ(datam->property("ftsize").toInt(), c.ftsize);
        ASSERT_TRUE(QTest::qWaitFor([&] { return src()->property("running").toBool(); }, kBound))
            << "acquisition stopped at the change";
        // However long the frame is held, the ring waits for it, whole.
        EXPECT_TRUE(ftbuff->reshaping()) << "the change did not meet the held frame";
        QTest::qWait(1000);
        EXPECT_TRUE(ftbuff->reshaping());
        EXPECT_TRUE(rffter->property("running").toBool()) << "the FFT thread quit while the ring waited";

        letGo = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !keeping; }, kBound));
        EXPECT_TRUE(spectrumTakesFrames(3));
        EXPECT_EQ(ftbuff->dtype(), QLatin1String(c.dtype));
        EXPECT_EQ(ftbuff->size(), 3LL * (c.ftsize + 2));
        EXPECT_EQ(spectrum()->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(spectrum()->property("fsize").toLongLong(), c.ftsize / 2 + 1);
        EXPECT_EQ(rffter->property("ftdtype").toString(), QLatin1String(c.dtype));
        EXPECT_TRUE(rffter->property("running").toBool()) << "the FFT thread quit";
    }
}
