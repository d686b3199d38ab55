// The program's own view of the emulated detector's plug and unplug: the
// library's listing compared from one look to the next, reported to the
// window on the GUI thread.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EmulatorDevicePoller.h"
#include "PnpWindow.h"
#include "transport/EmulatedBackend.h"
#include "transport/EmulatorConfig.h"

namespace {

std::shared_ptr<ovusb::EmulatedBackend> backendOf(const std::string& description)
{
    std::vector<ovusb::EmulatedDeviceSpec> devices;
    std::string error;
    EXPECT_TRUE(ovusb::parseEmulatorConfig(description, &devices, &error)) << error;
    return std::make_shared<ovusb::EmulatedBackend>(devices);
}

}  // namespace

TEST(EmulatorDevicePoller, TheDescriptionsPlugAndUnplugReachTheWindow)
{
    // One detector there from the start and leaving; one arriving later, and
    // a bootloader, which is no detector to announce.
    ovusb::setBackend(backendOf(
        "serial=QRD80-D0000-IC1,unplug=0.6;serial=QRD80-D0000-IC2,plug=0.3;kind=bootloader,plug=0.1"));
    {
        PnpWindow window;
        EmulatorDevicePoller poller(20);
        std::vector<std::pair<bool, QThread*>> events;
        QObject::connect(&window, &PnpWindow::deviceAdded, &window,
                         [&] { events.emplace_back(true, QThread::currentThread()); });
        QObject::connect(&window, &PnpWindow::deviceRemoved, &window,
                         [&] { events.emplace_back(false, QThread::currentThread()); });
        QSignalSpy removed(&window, &PnpWindow::deviceRemoved);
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
