// The sample precision switched in the Settings tab while acquiring: the
// acquisition goes on in the new precision, through the whole graph.
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include "ItemTree.h"
#include "ProgramRig.h"

namespace {

constexpr int kBound = ProgramRig::kBound;

class PrecisionSwitch : public ProgramRig {
protected:
    static qlonglong writer(QObject* buffer)
    {
        qlonglong position = 0;
        QMetaObject::invokeMethod(buffer, "getAbsolutePosition", Q_RETURN_ARG(qlonglong, position), Q_ARG(uint, 0));
        return position;
    }
};

}  // namespace

TEST_F(PrecisionSwitch, WhileAcquiringCarriesOnInTheNewPrecision)
{
    backend->plug();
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
        // As a user picks the entry: the index moves, then the box says so.
        box->setProperty("currentIndex", c.entry);
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, c.entry));

        // Acquiring again, in the new precision everywhere.
        ASSERT_TRUE(QTest::qWaitFor([&] { return src()->property("running").toBool(); }, kBound))
            << "acquisition stopped at the switch";
        EXPECT_EQ(src()->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(buff->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(ftbuff->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(oscilloscope()->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(spectrum()->property("dtype").toString(), QLatin1String(c.dtype));
        EXPECT_EQ(box->property("currentIndex").toInt(), c.entry);

        // New data reach the buffers and both plots.
        const qlonglong written = writer(buff);
        QMetaObject::invokeMethod(oscilloscope(), "resetFill");
        QMetaObject::invokeMethod(spectrum(), "resetFill");
        EXPECT_TRUE(QTest::qWaitFor([&] { return writer(buff) > written + 10 * 10240; }, kBound));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return oscilloscope()->property("nfilled").toInt() > 0 && spectrum()->property("nfilled").toInt() > 0;
            },
            kBound))
            << "no new data reached the plots";
    }
}
