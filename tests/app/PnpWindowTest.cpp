#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>
#include <thread>

#include "EmulatorHotplug.h"
#include "HotplugEvents.h"
#include "PnpWindow.h"
#include "transport/EmulatedBackend.h"

TEST(PnpWindowGeometry, SizedAndCentredOnThePrimaryScreen)
{
    struct Case {
        QSize screen;
        QRect window;
    };
    const Case cases[] = {
        {{1920, 1080}, {384, 108, 1152, 864}},
        {{2560, 1080}, {512, 50, 1536, 980}},
        {{1366, 768}, {273, 77, 819, 614}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PnpWindow::initialGeometry(c.screen), c.window) << c.screen.width();

    PnpWindow window;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(window.geometry(), PnpWindow::initialGeometry(screen));
}

namespace {

// A window watching an emulated backend, as the program's window watches USB.
class PnpWindowHotplug : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = std::make_shared<ovusb::EmulatedBackend>();
        present = backend->plug();  // there before the window: known, not announced
        ovusb::setBackend(backend);
        watch = std::make_unique<EmulatorHotplug>(backend);
        window = std::make_unique<PnpWindow>();
        added = std::make_unique<QSignalSpy>(window.get(), &PnpWindow::deviceAdded);
        removed = std::make_unique<QSignalSpy>(window.get(), &PnpWindow::deviceRemoved);
        // Every emission records the thread it ran on.
        QObject::connect(window.get(), &PnpWindow::deviceAdded, window.get(),
                         [this] { threads.push_back(QThread::currentThread()); },
                         Qt::DirectConnection);
        QObject::connect(window.get(), &PnpWindow::deviceRemoved, window.get(),
                         [this] { threads.push_back(QThread::currentThread()); },
                         Qt::DirectConnection);
    }
    void TearDown() override
    {
        window.reset();
        watch.reset();
        ovusb::setBackend(nullptr);
    }

    // Plugs or unplugs on a thread of its own, as a device would arrive.
    template <typename F>
    void fromAnotherThread(F f)
    {
        std::thread worker(f);
        worker.join();
    }
    // Lets queued reports arrive; nothing more can come after this.
    void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    std::shared_ptr<ovusb::EmulatedBackend> backend;
    std::shared_ptr<ovusb::EmulatedDetector> present;
    std::unique_ptr<EmulatorHotplug> watch;
    std::unique_ptr<PnpWindow> window;
    std::unique_ptr<QSignalSpy> added, removed;
    std::vector<QThread*> threads;
};

ovusb::EmulatedDeviceSpec kind(uint16_t vid, uint16_t pid)
{
    ovusb::EmulatedDeviceSpec desc;
    desc.vendorId = vid;
    desc.productId = pid;
    return desc;
}

}  // namespace

TEST_F(PnpWindowHotplug, PlugAndUnplugArriveOnTheGuiThread)
{
    std::shared_ptr<ovusb::EmulatedDetector> detector;
    fromAnotherThread([&] { detector = backend->plug(); });
    EXPECT_TRUE(added->wait(5000));
    settle();
    EXPECT_EQ(added->count(), 1);
    EXPECT_EQ(removed->count(), 0);

    fromAnotherThread([&] { backend->unplug(detector); });
    EXPECT_TRUE(removed->wait(5000));
    settle();
    EXPECT_EQ(added->count(), 1);
    EXPECT_EQ(removed->count(), 1);

    // The detector that was there from the start is reported when it leaves.
    fromAnotherThread([&] { backend->unplug(present); });
    EXPECT_TRUE(removed->wait(5000));
    EXPECT_EQ(removed->count(), 2);

    ASSERT_EQ(threads.size(), 3u);
    for (QThread* thread : threads)
        EXPECT_EQ(thread, qApp->thread());
}

TEST_F(PnpWindowHotplug, OtherDevicesChangeNothing)
{
    const ovusb::EmulatedDeviceSpec others[] = {
        kind(OV_VID, OV_PID_BOOTLOADER),
        kind(OV_VID_OTHER, OV_PID_OTHER),
        kind(0x1234, 0x5678),
    };
    for (const auto& desc : others) {
        std::shared_ptr<ovusb::EmulatedDetector> device;
        fromAnotherThread([&] { device = backend->plug(desc); });
        fromAnotherThread([&] { backend->unplug(device); });
    }
    // A detector afterwards proves the reports above had their chance to arrive.
    fromAnotherThread([&] { backend->plug(); });
    EXPECT_TRUE(added->wait(5000));
    settle();
    EXPECT_EQ(added->count(), 1);
    EXPECT_EQ(removed->count(), 0);
}

TEST_F(PnpWindowHotplug, ASecondArrivalOfTheSameDeviceChangesNothing)
{
    HotplugEvents& events = HotplugEvents::instance();
    const QString key = QStringLiteral("usb:3-7");
    EXPECT_TRUE(events.arrived(OV_VID, OV_PID_DETECTOR, key));
    EXPECT_FALSE(events.arrived(OV_VID, OV_PID_DETECTOR, key));
    EXPECT_TRUE(events.removed(OV_VID, OV_PID_DETECTOR, key));
    EXPECT_FALSE(events.removed(OV_VID, OV_PID_DETECTOR, key));
    EXPECT_FALSE(events.removed(OV_VID, OV_PID_DETECTOR, QStringLiteral("usb:9-9")));
    settle();
    EXPECT_EQ(added->count(), 1);
    EXPECT_EQ(removed->count(), 1);
}

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Plays the window manager: writes the window's _NET_WM_STATE and then sets
// its geometry, as a window manager does when it puts a window in or out of
// full screen.
void windowManagerSetsFullscreen(WId window, bool fullscreen, const QRect& geometry)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t full = atom(connection, "_NET_WM_STATE_FULLSCREEN");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window),
                        state, XCB_ATOM_ATOM, 32, fullscreen ? 1u : 0u, &full);
    const uint32_t values[] = {static_cast<uint32_t>(geometry.x()), static_cast<uint32_t>(geometry.y()),
                               static_cast<uint32_t>(geometry.width()),
                               static_cast<uint32_t>(geometry.height())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // A round trip, so that the server has carried out both before we go.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

bool onX11()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

}  // namespace

TEST(PnpWindowFullscreen, ThePropertyEmitsOncePerChange)
{
    PnpWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(&window, &PnpWindow::fullscreenChanged);

    window.setFullscreen(false);  // already normal
    EXPECT_EQ(changed.count(), 0);
    window.setFullscreen(true);
    window.setFullscreen(true);
    EXPECT_TRUE(window.fullscreen());
    EXPECT_EQ(changed.count(), 1);
    window.setFullscreen(false);
    EXPECT_FALSE(window.fullscreen());
    EXPECT_EQ(changed.count(), 2);
}

TEST(PnpWindowFullscreen, FollowsTheWindowManager)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X server";
    PnpWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(&window, &PnpWindow::fullscreenChanged);

    window.setFullscreen(true);
    ASSERT_EQ(changed.count(), 1);
    // The manager confirms and places the window (at a place of its own, so
    // that once the window is there, the state before it has arrived too).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect placed = screen.adjusted(1, 1, -1, -1);
    windowManagerSetsFullscreen(window.winId(), true, placed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() == placed; }, 5000));
    // It takes the window out of full screen by itself.
    windowManagerSetsFullscreen(window.winId(), false, PnpWindow::initialGeometry(screen.size()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.fullscreen(); }, 5000));
    EXPECT_EQ(changed.count(), 2);

    // Asking again works, and reports once.
    window.setFullscreen(true);
    EXPECT_TRUE(window.fullscreen());
    EXPECT_EQ(changed.count(), 3);
}
