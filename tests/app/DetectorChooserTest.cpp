// The Data tab after the open detector is pulled out: the chooser shows the
// detectors that are really there, and the rows that describe the connected
// detector show that none is. The chooser shows what a detector says of
// itself as text, never as markup.
#include <QQuickItem>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ItemTree.h"
#include "ProgramRig.h"

namespace {

constexpr int kBound = ProgramRig::kBound;

const char* const kSerials[] = {"QRD80-D2345-IC7", "QRD80-D2399-IC7"};

class DetectorChooser : public ProgramRig {
protected:
    // The Data tab, its chooser and the texts a user reads there.
    QObject* dataTab()
    {
        for (QQuickItem* p = findNamedItem(window->contentItem(), "srcChooserText"); p; p = p->parentItem())
            if (p->metaObject()->indexOfProperty("highGainSwitch") >= 0)
                return p;
        return nullptr;
    }
    QObject* chooser() { return dataTab()->property("srcChooserBox").value<QObject*>(); }
    QString chooserText() { return findNamedItem(window->contentItem(), "srcChooserText")->property("text").toString(); }
    QObject* highGain() { return dataTab()->property("highGainSwitch").value<QObject*>(); }
    int chosen() { return chooser()->property("currentIndex").toInt(); }
    QString chosenSerial()
    {
        QString serial;
        QMetaObject::invokeMethod(src(), "getNdevSerial", Q_RETURN_ARG(QString, serial), Q_ARG(int, chosen()));
        return serial;
    }
};

}  // namespace

TEST_F(DetectorChooser, AfterTheOpenDetectorIsPulledOutItNamesTheOtherAndHighGainIsOff)
{
    const struct {
        int connected;   // the entry connected
        bool highGain;   // switched on before the unplug
    } cases[] = {{0, false}, {0, true}, {1, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.connected) + (c.highGain ? ", high gain on" : ""));
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::setBackend(backend);
        std::shared_ptr<ovusb::EmulatedDetector> detectors[2];
        for (int i = 0; i < 2; ++i) {
            ovusb::EmulatedDeviceSpec description;
            description.serial = kSerials[i];
            detectors[i] = backend->plug(description);
        }
        start({QStringLiteral("--tab"), QStringLiteral("1")});
        ASSERT_TRUE(dataTab());
        ASSERT_EQ(src()->property("numDevices").toInt(), 2);

        // The user picks an entry and connects.
        chooser()->setProperty("currentIndex", c.connected);
        QMetaObject::invokeMethod(chooser(), "activated", Q_ARG(int, c.connected));
        ASSERT_EQ(chosenSerial(), QLatin1String(kSerials[c.connected]));
        bool connected = false;
        QMetaObject::invokeMethod(src(), "connect", Q_RETURN_ARG(bool, connected), Q_ARG(int, chosen()));
        ASSERT_TRUE(connected);
        EXPECT_TRUE(chooserText().contains(QLatin1String(kSerials[c.connected])));
        if (c.highGain) {
            highGain()->setProperty("checked", true);
            ASSERT_TRUE(src()->property("highgain").toBool());
        }

        // Pulled out: the program notices and lets it go.
        const int other = 1 - c.connected;
        fromAnotherThread([&] { backend->unplug(detectors[c.connected]); });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !src()->property("connected").toBool() && src()->property("numDevices").toInt() == 1; },
            kBound));

        // The chooser names the detector that is left, and Connect would open it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return chooserText().contains(QLatin1String(kSerials[other])); }, kBound))
            << chooserText().toStdString();
        EXPECT_FALSE(chooserText().contains(QLatin1String(kSerials[c.connected]))) << chooserText().toStdString();
        EXPECT_EQ(chosenSerial(), QLatin1String(kSerials[other]));
        // High gain shows the state without a detector: off.
        EXPECT_FALSE(highGain()->property("checked").toBool());
        EXPECT_FALSE(src()->property("highgain").toBool());

        // The last one goes too: nothing to choose.
        fromAnotherThread([&] { backend->unplug(detectors[other]); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return src()->property("numDevices").toInt() == 0; }, kBound));
        EXPECT_TRUE(QTest::qWaitFor([&] { return chooserText().contains(QStringLiteral("No devices found")); },
                                    kBound))
            << chooserText().toStdString();
        EXPECT_EQ(chosen(), -1);
        engine.reset();
        watch.reset();
    }
}

TEST_F(DetectorChooser, ANewDetectorListedBeforeTheConnectedOneLeavesItNamed)
{
    // The connected detector is on class 1, so a class-0 detector plugged
    // in later is listed before it.
    ovusb::EmulatedDeviceSpec connectedSpec;
    connectedSpec.serial = kSerials[1];
    connectedSpec.deviceClass = 1;
    backend->plug(connectedSpec);
    start({QStringLiteral("--tab"), QStringLiteral("1")});
    ASSERT_TRUE(src()->property("connected").toBool());
    EXPECT_TRUE(chooserText().contains(QLatin1String(kSerials[1])));

    ovusb::EmulatedDeviceSpec newcomer;
    newcomer.serial = kSerials[0];
    fromAnotherThread([&] { backend->plug(newcomer); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return src()->property("numDevices").toInt() == 2; }, kBound));
    QString first;
    QMetaObject::invokeMethod(src(), "getNdevSerial", Q_RETURN_ARG(QString, first), Q_ARG(int, 0));
    ASSERT_EQ(first, QLatin1String(kSerials[0])) << "the newcomer is listed first";
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooserText().contains(QLatin1String(kSerials[1])); }, kBound))
        << chooserText().toStdString();
    EXPECT_EQ(chosenSerial(), QLatin1String(kSerials[1]));
}

// A detector's serial comes from the device: one that looks like markup is
// shown as the characters it is, not drawn as markup.
TEST_F(DetectorChooser, ASerialThatLooksLikeMarkupShowsAsText)
{
    const char* const serials[] = {"<b>x</b>", "<i>Q</i>&amp;"};
    for (const char* serial : serials) {
        ovusb::EmulatedDeviceSpec description;
        description.serial = serial;
        backend->plug(description);
    }
    start({QStringLiteral("--tab"), QStringLiteral("1")});
    ASSERT_TRUE(dataTab());
    ASSERT_EQ(src()->property("numDevices").toInt(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(serials[i]);
        chooser()->setProperty("currentIndex", i);
        const QString reads = QTextDocumentFragment::fromHtml(chooserText()).toPlainText();
        EXPECT_TRUE(reads.contains(QLatin1String("SN: ") + QLatin1String(serials[i]))) << reads.toStdString();
    }
}
