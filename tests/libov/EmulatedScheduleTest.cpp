// Devices that the emulator attaches and detaches by themselves, at the times
// their description gives: arrivals and removals come in order, on the
// backend's own thread, and the listing follows them.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "transport/EmulatedBackend.h"
#include "transport/EmulatorConfig.h"

using namespace std::chrono_literals;

namespace {

struct Report {
    std::string serial;
    bool attached;
    std::thread::id thread;
};

class Reports {
public:
    void add(const Report& report)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reports_.push_back(report);
        changed_.notify_all();
    }
    // Waits, with a bound generous enough for a loaded machine.
    std::vector<Report> waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, 30s, [&] { return reports_.size() >= count; });
        return reports_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Report> reports_;
};

std::vector<ovusb::EmulatedDeviceSpec> parse(const std::string& text)
{
    std::vector<ovusb::EmulatedDeviceSpec> devices;
    std::string error;
    EXPECT_TRUE(ovusb::parseEmulatorConfig(text, &devices, &error)) << error;
    return devices;
}

}  // namespace

TEST(EmulatedSchedule, DevicesComeAndGoAtTheirTimes)
{
    ovusb::EmulatedBackend backend(
        parse("serial=QRD80-D0000-IC1,unplug=0.2;serial=QRD80-D0000-IC2,plug=0.1,unplug=0.3"));
    Reports reports;
    backend.setListener([&](const ovusb::EmulatedDetector& detector, bool attached) {
        reports.add({detector.desc().serial, attached, std::this_thread::get_id()});
    });
    // The first is there from the start; the second not yet.
    EXPECT_EQ(backend.count(0), 1);

    const std::vector<Report> got = reports.waitFor(3);
    ASSERT_EQ(got.size(), 3u);
    const struct {
        const char* serial;
        bool attached;
    } want[] = {{"QRD80-D0000-IC2", true}, {"QRD80-D0000-IC1", false}, {"QRD80-D0000-IC2", false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].serial, want[i].serial) << i;
        EXPECT_EQ(got[i].attached, want[i].attached) << i;
        EXPECT_NE(got[i].thread, std::this_thread::get_id()) << i;
    }
    EXPECT_EQ(backend.count(0), 0);
}

TEST(EmulatedSchedule, ABackendDestroyedBeforeItsTimesEndsAtOnce)
{
    const auto start = std::chrono::steady_clock::now();
    {
        ovusb::EmulatedBackend backend(parse("plug=3600"));
        EXPECT_EQ(backend.count(0), 0);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}
