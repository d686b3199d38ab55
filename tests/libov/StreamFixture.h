// An emulated detector that streams, and a callback that records what the
// continuous transfer delivered.
#ifndef TESTS_STREAM_FIXTURE_H
#define TESTS_STREAM_FIXTURE_H

#include <functional>
#include <string>
#include <vector>

#include "EmulatorFixture.h"

// One call of the transfer callback.
struct Delivery {
    int count;
    int lost;
    uint16_t first;  // first and last word (0 when count is 0)
    uint16_t last;
    bool ramp;       // the words are consecutive codes of the ramp
};

struct Recorder {
    int stopAfter = 1;  // return 0 on this call (1-based); 0 for never
    std::vector<Delivery> deliveries;
    std::vector<uint16_t> words;  // every word, when keepWords
    bool keepWords = false;
    std::function<void(int call)> onCall;  // runs before the call returns

    static int callback(uint16_t* w, int n, int lost, void* user)
    {
        auto* self = static_cast<Recorder*>(user);
        bool ramp = true;
        for (int i = 1; i < n; ++i)
            if ((w[i] & 0x3FFF) != ((w[i - 1] + 1) & 0x3FFF))
                ramp = false;
        self->deliveries.push_back(
            Delivery{n, lost, n > 0 ? w[0] : uint16_t(0), n > 0 ? w[n - 1] : uint16_t(0), ramp});
        if (self->keepWords)
            self->words.insert(self->words.end(), w, w + n);
        const int call = static_cast<int>(self->deliveries.size());
        if (self->onCall)
            self->onCall(call);
        return self->stopAfter > 0 && call >= self->stopAfter ? 0 : 1;
    }
};

class StreamFixture : public EmulatorFixture {
protected:
    // Unpaced unless asked: the tests are about content and order, not time.
    ov_device* openStreaming(ovusb::EmulatedStreamSpec stream = unpaced(),
                             ovusb::Speed speed = ovusb::Speed::Super)
    {
        ovusb::EmulatedDeviceSpec desc;
        desc.stream = stream;
        desc.speed = speed;
        detector = plug(desc);
        return open();
    }
    static ovusb::EmulatedStreamSpec unpaced()
    {
        ovusb::EmulatedStreamSpec stream;
        stream.paced = false;
        return stream;
    }
    ovusb::EmulatedStream& stream() { return detector->stream(); }
    // A fresh emulator for the next row of a table.
    void restart()
    {
        TearDown();
        opened.clear();
        SetUp();
    }

    int run(ov_device* dev, Recorder* recorder)
    {
        return ov_start_continuous_transfer(dev, Recorder::callback, recorder);
    }
    // Runs with standard output captured into *out.
    int runCaptured(ov_device* dev, Recorder* recorder, std::string* out)
    {
        ::testing::internal::CaptureStdout();
        const int rc = run(dev, recorder);
        *out = ::testing::internal::GetCapturedStdout();
        return rc;
    }

    std::shared_ptr<ovusb::EmulatedDetector> detector;
};

// Sample index mod 16384 of the first word of packet `packet` with the default
// 10240 words per packet and nothing skipped.
inline uint16_t rampAt(uint64_t sample)
{
    return static_cast<uint16_t>(sample & 0x3FFF);
}

#endif
