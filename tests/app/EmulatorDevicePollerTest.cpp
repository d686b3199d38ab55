// The program's own view of the emulated detector's plug and unplug: the
// library's listing compared from one look to the next, reported to the
// window on the GUI thread.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EmulatorDevicePoller.h"
#include "PnpWindow.h"
#include "transport/EmulatedBackend.h"

TEST(EmulatorDevicePoller, PlugAndUnplugReachTheWindowOnTheGuiThread)
{
    auto backend = std::make_shared<ovusb::EmulatedBackend>();
    ovusb::EmulatedDeviceSpec first;
    first.serial = "QRD80-D0000-IC1";
    auto present = backend->plug(first);  // there before the poller: known, not announced
    ovusb::setBackend(backend);
    {
        PnpWindow window;
        EmulatorDevicePoller poller(20);
        std::vector<std::pair<bool, QThread*>> events;
        QObject::connect(&window, &PnpWindow::deviceAdded, &window,
                         [&] { events.emplace_back(true, QThread::currentThread()); });
        QObject::connect(&window, &PnpWindow::deviceRemoved, &window,
                         [&] { events.emplace_back(false, QThread::currentThread()); });
        QSignalSpy added(&window, &PnpWindow::deviceAdded);
        QSignalSpy removed(&window, &PnpWindow::deviceRemoved);

        // A bootloader is no detector to announce; a second detector is.
        ovusb::EmulatedDeviceSpec bootloader;
        bootloader.productId = OV_PID_BOOTLOADER;
        backend->plug(bootloader);
        ovusb::EmulatedDeviceSpec second;
        second.serial = "QRD80-D0000-IC2";
        std::thread([&] { backend->plug(second); }).join();
        ASSERT_TRUE(added.wait(30000));

        std::thread([&] { backend->unplug(present); }).join();
        ASSERT_TRUE(removed.wait(30000));
        // Anything more would come within a few looks.
        QSignalSpy more(&window, &PnpWindow::deviceAdded);
        more.wait(300);

        ASSERT_EQ(events.size(), 2u);
        EXPECT_TRUE(events[0].first);
        EXPECT_FALSE(events[1].first);
        for (const auto& event : events)
            EXPECT_EQ(event.second, qApp->thread());
    }
    ovusb::setBackend(nullptr);
}
