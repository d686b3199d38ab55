/*
 * Runs a DataThread against a MultiReadBuffer that the test fills itself, and judges it by what
 * reaches the receiver, what is left in the buffer and what is logged. Frames go in at index 0
 * through writeFrames, and the bytes waiting at index 1 show how much the thread still has to
 * take. Since the thread works on its own time, results are polled with waitFor while it runs, and
 * a true wait() shows that it has ended. Buffer and receiver outlive the thread that uses them.
 */
#include <gtest/gtest.h>

#include <QObject>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "DataThread.h"
#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "Receptor.h"

namespace {

// receiveFrame comes in on the DataThread while the test polls from its own thread, so both
// vectors are touched only under m_lock.
class FrameCollector : public QObject, public Receptor {
public:
    void receiveFrame(const QVector<double>& frame, qint64& tag) override
    {
        // Frame and tag are added under one lock, so entry i of both vectors belongs to the same
        // call.
        std::lock_guard<std::mutex> lock(m_lock);
        m_frames.push_back(frame);
        m_tags.push_back(tag);
    }

    std::vector<QVector<double>> frames()
    {
        // The returned copy is made before the lock is released, so the caller can index it while
        // more frames arrive.
        std::lock_guard<std::mutex> lock(m_lock);
        return m_frames;
    }

    std::vector<qint64> tags()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_tags;
    }

private:
    std::mutex m_lock;  // a plain mutex, which ThreadSanitizer sees (Qt's is not instrumented)
    std::vector<QVector<double>> m_frames;
    std::vector<qint64> m_tags;
};

/* Writes k frames of n samples numbered from first, of type T. */
template <typename T>
void writeFrames(RingBuffer& b, int n, int k, int first)
{
    for (int f = 0; f < k; ++f) {
        // ASSERT_NE leaves only this function; the calling test goes on with the failure recorded.
        // Sample i of frame f is first + f * n + i, so with n = 64 and first = 0 frame 4 starts at
        // 256 and a value tells which frame it came from.
        T* out = static_cast<T*>(b.requestFrame(0, n));
        ASSERT_NE(out, nullptr);
        for (int i = 0; i < n; ++i)
            out[i] = T(first + f * n + i);
        b.commitFrame(0);
    }
}

// The condition is tried before the first sleep, so one that already holds costs nothing. False
// means five seconds passed without it.
template <typename Pred>
bool waitFor(Pred pred)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

TEST(DataThread, WithoutABufferItEndsAtOnce)
{
    MessageLog log;
    DataThread thread;
    thread.start();
    // Nobody calls stop() here: a true wait() means the thread ended by itself, and the log is
    // read only after that.
    EXPECT_TRUE(thread.wait(5000));
    EXPECT_TRUE(log.warnings().contains("No buffer set for thread"));
}

TEST(DataThread, DropsFramesWhileBehindThenTakesThemOneByOne)
{
    MultiReadBuffer buffer(4);
    buffer.setNpointers(2);
    buffer.setSize(16 * 64);
    writeFrames<float>(buffer, 64, 5, 0);  // five frames waiting
    FrameCollector collector;
    // Declared after the buffer and the collector, so it is destroyed before them, also when an
    // ASSERT leaves the test early while the thread runs.
    DataThread thread;
    thread.setInbuff(&buffer);
    thread.setFramesize(64);
    thread.setOut(&collector);
    thread.start();
    // Of the five waiting frames only numbers 3 and 4 are delivered. The sixth is written after
    // both have arrived, when the thread is no longer behind, so it must not be dropped.
    ASSERT_TRUE(waitFor([&] { return collector.frames().size() == 2; }));
    writeFrames<float>(buffer, 64, 1, 5 * 64);
    ASSERT_TRUE(waitFor([&] { return collector.frames().size() == 3; }));
    thread.stop();
    EXPECT_TRUE(thread.wait(5000));
    const auto frames = collector.frames();
    ASSERT_EQ(frames.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(frames[k].size(), 64);
        // For k = 0 the first sample is 3 * 64 = 192, for k = 2 it is 320, the start of the frame
        // written last.
        EXPECT_EQ(frames[k][0], double((3 + k) * 64)) << k;  // frames 0 to 2 were dropped
        EXPECT_EQ(frames[k][63], double((3 + k) * 64 + 63)) << k;
    }
    EXPECT_EQ(collector.tags(), std::vector<qint64>({0, 0, 0}));
}

TEST(DataThread, CopiesBySampleSize)
{
    for (const char* dtype : {"uint8", "float", "double"}) {
        MultiReadBuffer buffer(4);
        buffer.setNpointers(2);
        buffer.setDtype(dtype);
        buffer.setSize(1024);
        // The element type written must match the sample size that setDtype chose, or the thread
        // would read other values than those written. All values, 100 to 163, fit in a uint8_t.
        if (buffer.samplesize() == 1)
            writeFrames<uint8_t>(buffer, 64, 1, 100);
        else if (buffer.samplesize() == 4)
            writeFrames<float>(buffer, 64, 1, 100);
        else
            writeFrames<double>(buffer, 64, 1, 100);
        FrameCollector collector;
        DataThread thread;
        thread.setInbuff(&buffer);
        thread.setFramesize(64);
        thread.setOut(&collector);
        thread.start();
        ASSERT_TRUE(waitFor([&] { return collector.frames().size() == 1; })) << dtype;
        thread.stop();
        thread.wait();
        // Sample 1 is 100 + 1 and sample 63 is 100 + 63; a copy with the wrong element width would
        // already differ at sample 1.
        EXPECT_EQ(collector.frames()[0][1], 101.0) << dtype;
        EXPECT_EQ(collector.frames()[0][63], 163.0) << dtype;
    }
}

TEST(DataThread, WithoutAReceiverFramesAreConsumedUnread)
{
    MultiReadBuffer buffer(4);
    buffer.setNpointers(2);
    buffer.setSize(1024);
    writeFrames<float>(buffer, 64, 2, 0);
    DataThread thread;
    thread.setInbuff(&buffer);
    thread.setFramesize(64);
    thread.start();
    // With no receiver, the emptied read side of the buffer is the only sign that the frames were
    // taken.
    EXPECT_TRUE(waitFor([&] { return buffer.getByteSize(1) == 0; }));
    thread.stop();
    EXPECT_TRUE(thread.wait(5000));
}

TEST(DataThread, OutTakesOnlyReceptors)
{
    DataThread thread;
    int changes = 0;
    QObject::connect(&thread, &DataThread::outChanged, [&] { ++changes; });
    QObject plain;
    // Null stays null here, so no change is signalled. Later the same object replaces a valid
    // receiver, which clears it and counts as the second change.
    thread.setOut(&plain);
    EXPECT_EQ(thread.out(), nullptr);
    EXPECT_EQ(changes, 0);
    FrameCollector collector;
    thread.setOut(&collector);
    EXPECT_EQ(thread.out(), &collector);
    thread.setOut(&plain);
    EXPECT_EQ(thread.out(), nullptr);
    EXPECT_EQ(changes, 2);
}

TEST(DataThread, StopRightAfterStartAndDestructionWhileRunning)
{
    MultiReadBuffer buffer(4);
    buffer.setNpointers(2);
    // Repeated because stop() may land before or after the new thread has begun its work, and both
    // must end it.
    for (int i = 0; i < 20; ++i) {
        DataThread thread;
        thread.setInbuff(&buffer);
        thread.start();
        thread.stop();
        EXPECT_TRUE(thread.wait(5000)) << i;
    }
    auto* running = new DataThread;
    running->setInbuff(&buffer);
    running->start();
    // Gives the thread time to get going, so that the delete meets a running one.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    delete running;  // stops and waits; Qt would abort otherwise
}

TEST(DataThread, StopBeforeStartIsKept)
{
    MultiReadBuffer buffer(4);
    buffer.setNpointers(2);
    buffer.setSize(1024);
    writeFrames<float>(buffer, 64, 2, 0);
    DataThread thread;
    thread.setInbuff(&buffer);
    thread.setFramesize(64);
    thread.stop();
    thread.start();
    EXPECT_TRUE(thread.wait(5000)) << "a stop before start() was lost";
    EXPECT_EQ(buffer.getByteSize(1), 2 * 64 * 4);  // nothing taken
    // The stop is spent: the next start runs until stopped again.
    thread.start();
    EXPECT_TRUE(waitFor([&] { return buffer.getByteSize(1) == 0; }));
    // An empty buffer must not end the thread; only the stop below does.
    EXPECT_FALSE(thread.isFinished());
    thread.stop();
    EXPECT_TRUE(thread.wait(5000));
}

/* A frame size the buffer cannot be cut into is said once, in its own words,
 * and the thread takes frames again once the size fits. */
TEST(DataThread, FrameSizesThatDoNotFitAreSaidOnce)
{
    // 0 is no frame at all, 2048 and 4096 exceed the 1024 samples of the buffer, and 100 leaves 24
    // over. The 128 samples waiting would be enough for a frame of 100, so it is not refused for
    // want of data.
    for (uint framesize : {0u, 2048u, 4096u, 100u}) {
        MessageLog log;
        MultiReadBuffer buffer(4);
        buffer.setNpointers(2);
        buffer.setSize(1024);
        writeFrames<float>(buffer, 64, 2, 0);
        DataThread thread;
        thread.setInbuff(&buffer);
        thread.setFramesize(framesize);
        thread.start();
        ASSERT_TRUE(waitFor([&] { return !log.warnings().filter("DataThread: frames of").isEmpty(); }))
            << framesize;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // many polls
        EXPECT_EQ(log.warnings().filter("DataThread: frames of").size(), 1) << framesize;
        EXPECT_TRUE(log.criticals().isEmpty()) << framesize << ": " << log.criticals().join("; ").toStdString();
        EXPECT_EQ(buffer.getByteSize(1), 2 * 64 * 4) << framesize;
        // Changed while the thread runs: it has to pick up the new size without a restart, and
        // then both untouched frames are taken.
        thread.setFramesize(64);
        EXPECT_TRUE(waitFor([&] { return buffer.getByteSize(1) == 0; })) << framesize;
        thread.stop();
        EXPECT_TRUE(thread.wait(5000));
    }
}
