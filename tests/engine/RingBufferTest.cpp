#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <atomic>
#include <chrono>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "SmallDisk.h"
#include "RingBuffer.h"
#include "WaitFor.h"

namespace {

/* A buffer of float samples with n pointers, size samples and the given
 * frame length (used as its framesize). */
template <typename Buffer>
std::unique_ptr<Buffer> makeBuffer(uint pointers, qint64 size, int framesize)
{
    auto b = std::make_unique<Buffer>(4);
    b->setNpointers(pointers);
    b->setFramesize(framesize);
    b->setSize(size);
    return b;
}

/* Moves pointer pid over k frames of n samples; gives how many it got. */
int advance(RingBuffer& b, uint pid, int n, int k)
{
    int got = 0;
    for (int i = 0; i < k; ++i) {
        if (!b.requestFrame(pid, n))
            break;
        b.commitFrame(pid);
        ++got;
    }
    return got;
}

/* Records the order of a buffer's change signals. */
QStringList recordSignals(RingBuffer& b, QStringList& log)
{
    QObject::connect(&b, &RingBuffer::sizeChanged, [&] { log << "size"; });
    QObject::connect(&b, &RingBuffer::bsizeChanged, [&] { log << "bsize"; });
    QObject::connect(&b, &RingBuffer::samplesizeChanged, [&] { log << "samplesize"; });
    QObject::connect(&b, &RingBuffer::npointersChanged, [&] { log << "npointers"; });
    QObject::connect(&b, &RingBuffer::framesizeChanged, [&] { log << "framesize"; });
    QObject::connect(&b, &RingBuffer::datalossCountChanged, [&] { log << "dataloss"; });
    return log;
}

} // namespace

TEST(RingBuffer, NewBufferHasOnePointerAnd1024Samples)
{
    RingBuffer b(4);
    EXPECT_EQ(b.npointers(), 1u);
    EXPECT_EQ(b.size(), 1024);
    EXPECT_EQ(b.bsize(), 4096);
    EXPECT_EQ(b.framesize(), 256);
    EXPECT_EQ(b.dtype(), "float");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b.storeStart()) % 64, 0u);
    EXPECT_EQ(b.getByteSize(0), 4096);
}

TEST(RingBuffer, ChainWriterWaitsForLastReader)
{
    auto b = makeBuffer<RingBuffer>(2, 3 * 256, 256);
    EXPECT_EQ(advance(*b, 0, 256, 5), 3);  // three frames, then nothing
    EXPECT_EQ(advance(*b, 1, 256, 1), 1);
    EXPECT_EQ(advance(*b, 0, 256, 5), 1);
    b->seekFromHead(1, 0);
    EXPECT_EQ(b->getByteSize(1), 0);
    EXPECT_EQ(b->getByteSize(0), b->bsize());
    EXPECT_EQ(advance(*b, 0, 256, 5), 3);
}

TEST(RingBuffer, AvailabilityForEachPointerOrder)
{
    // Absolute positions in frames of 256 float samples (1024 bytes) of a
    // four-pointer buffer of 8 frames; availability in frames per pointer.
    struct Row {
        int w, r1, r2, r3;
        int chain[4];
        int multi[4];
    } rows[] = {
        {0, 0, 0, 0, {8, 0, 0, 0}, {8, 0, 0, 0}},
        {5, 3, 1, 0, {3, 2, 2, 1}, {8, 2, 4, 5}},
        {8, 8, 8, 8, {8, 0, 0, 0}, {8, 0, 0, 0}},
        {12, 10, 6, 4, {0, 2, 4, 2}, {8, 2, 6, 8}},
        {21, 20, 19, 18, {5, 1, 1, 1}, {8, 1, 2, 3}},
    };
    for (const Row& row : rows) {
        auto chain = makeBuffer<RingBuffer>(4, 8 * 256, 256);
        auto multi = makeBuffer<MultiReadBuffer>(4, 8 * 256, 256);
        const int pos[4] = {row.w, row.r1, row.r2, row.r3};
        for (RingBuffer* b : {static_cast<RingBuffer*>(chain.get()), static_cast<RingBuffer*>(multi.get())}) {
            b->seekTo(0, qint64(pos[0]) * 256);
            for (uint p = 1; p < 4; ++p)
                b->seekTo(p, qint64(pos[p]) * 256);
        }
        for (uint p = 0; p < 4; ++p) {
            EXPECT_EQ(chain->getByteSize(p), qint64(row.chain[p]) * 1024) << "chain, writer " << row.w << ", pointer " << p;
            EXPECT_EQ(multi->getByteSize(p), qint64(row.multi[p]) * 1024) << "multi, writer " << row.w << ", pointer " << p;
        }
    }
}

TEST(RingBuffer, MultiReadWriterNeverWaitsAndLappedReaderSeesMore)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    EXPECT_EQ(advance(*b, 0, 256, 6), 6);  // a buffer and a half
    EXPECT_EQ(b->getByteSize(1), b->bsize() * 3 / 2);
    EXPECT_NE(b->requestFrame(1, 256), nullptr);
    EXPECT_TRUE(b->isLapped(1));
}

TEST(RingBuffer, CommitAtTheEndWrapsAndSetsFilled)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    advance(*b, 0, 256, 3);
    EXPECT_FALSE(b->filled());
    EXPECT_EQ(b->fill(), 768);
    ASSERT_EQ(advance(*b, 0, 256, 1), 1);
    EXPECT_EQ(b->storeOffset(0), 0);
    EXPECT_EQ(b->lapCount(0), 1);
    EXPECT_TRUE(b->filled());
    EXPECT_EQ(b->fill(), 1024);
    // A reader wraps the same way.
    advance(*b, 1, 256, 3);
    EXPECT_EQ(b->lapCount(1), 0);
    ASSERT_EQ(advance(*b, 1, 256, 1), 1);
    EXPECT_EQ(b->storeOffset(1), 0);
    EXPECT_EQ(b->lapCount(1), 1);
}

TEST(RingBuffer, ReservedPointerGetsNoSecondFrame)
{
    MessageLog log;
    auto b = makeBuffer<RingBuffer>(1, 1024, 256);
    void* first = b->requestFrame(0, 256);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(b->requestFrame(0, 256), nullptr);
    EXPECT_TRUE(log.warnings().contains(" requesting new frame while frame is already > 0"));
    EXPECT_EQ(b->reservation(0), 1024);
    EXPECT_EQ(b->releaseFrame(0), 1024);
    EXPECT_EQ(b->requestFrame(0, 256), first);
}

TEST(RingBuffer, FrameThatDoesNotDivideTheStoreIsRefused)
{
    MessageLog log;
    auto b = makeBuffer<RingBuffer>(1, 1024, 256);
    EXPECT_EQ(b->requestFrame(0, 300), nullptr);
    EXPECT_EQ(b->requestFrame(0, 0), nullptr);
    EXPECT_EQ(b->reservation(0), 0);
    EXPECT_TRUE(log.criticals().contains("framesize doesn't divide buffer size:  300 ,  1024"));
    log.clear();
    b->setFramesize(300);
    EXPECT_EQ(b->framesize(), 300);
    EXPECT_TRUE(log.warnings().contains("set framesize that doesn't divide buffer size"));
}

/* An empty or oversized frame says what it is, not that it fails to divide. */
TEST(RingBuffer, EmptyAndOversizedFramesSayWhatTheyAre)
{
    const struct {
        int n;
        int samplesize;
        const char* message;
    } rows[] = {
        {0, 0, "ringbuffer: empty frame requested at pointer 0 : 0 samples of 4 bytes"},
        {-256, 0, "ringbuffer: empty frame requested at pointer 0 : -256 samples of 4 bytes"},
        {256, -4, "ringbuffer: empty frame requested at pointer 0 : 256 samples of -4 bytes"},
        {2048, 0, "ringbuffer: frame of 2048 samples of 4 bytes at pointer 0 is larger than the buffer of 4096 bytes"},
        {1024, 8, "ringbuffer: frame of 1024 samples of 8 bytes at pointer 0 is larger than the buffer of 4096 bytes"},
        {1 << 30, 0, "ringbuffer: frame of 1073741824 samples of 4 bytes at pointer 0 is larger than the buffer of 4096 bytes"},
    };
    for (const auto& row : rows) {
        MessageLog log;
        auto b = makeBuffer<RingBuffer>(1, 1024, 256);
        EXPECT_EQ(b->requestFrame(0, row.n, row.samplesize), nullptr) << row.message;
        EXPECT_EQ(b->reservation(0), 0) << row.message;
        EXPECT_EQ(log.criticals(), QStringList({row.message}));
        EXPECT_NE(b->requestFrame(0, 256), nullptr) << row.message;
    }
}

/* A request while the GUI thread reshapes the buffer gets nothing and is told
 * why, once per reshape: the caller polls, and must not fill the log. */
TEST(RingBuffer, RequestDuringAResizeIsTold)
{
    MessageLog log;
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    const QString told = QStringLiteral("ringbuffer: frame requested at pointer 0 while the buffer is being resized");
    for (qint64 size : {8 * 256, 4 * 256}) {
        advance(*b, 0, 256, 2);
        ASSERT_NE(b->requestFrame(1, 256), nullptr);
        b->setSize(size);  // waits for pointer 1's frame
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(b->requestFrame(0, 256), nullptr);
        b->commitFrame(1);
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return !b->reshaping();
        }));
        EXPECT_EQ(b->size(), size);
    }
    EXPECT_EQ(log.warnings().filter(told).size(), 2);
}

TEST(RingBuffer, InvalidPointerIds)
{
    MessageLog log;
    auto b = makeBuffer<MultiReadBuffer>(2, 1024, 256);
    EXPECT_EQ(b->requestFrame(2, 256), nullptr);
    EXPECT_EQ(b->commitFrame(2), 0);
    EXPECT_EQ(b->releaseFrame(5), 0);
    EXPECT_EQ(b->getByteSize(2), -1);
    EXPECT_EQ(b->getOverflow(3), 0);
    EXPECT_EQ(log.criticals(), QStringList({"invalid pid  2", "invalid pointer  2", "invalid pointer  5"}));
    EXPECT_EQ(log.warnings(), QStringList({"invalid pointer  2  >=  2", "requested overflows of nonexestant pointer  3"}));
}

TEST(RingBuffer, AbsolutePositionCountsLapsAndResetsToZero)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    advance(*b, 0, 256, 4 * 3 + 2);  // three wraps and two frames
    EXPECT_EQ(b->getAbsolutePosition(0), 3 * 1024 + 512);
    EXPECT_EQ(b->lapCount(0), 3);
    b->reset();
    EXPECT_EQ(b->getAbsolutePosition(0), 0);
    EXPECT_EQ(b->lapCount(0), 0);
    EXPECT_FALSE(b->filled());
    EXPECT_EQ(b->fill(), 0);
}

TEST(RingBuffer, Seeks)
{
    auto b = makeBuffer<MultiReadBuffer>(3, 4 * 256, 256);
    advance(*b, 0, 256, 6);  // writer at 1536
    struct Row {
        const char* what;
        bool fromHead;
        qint64 arg;
        qint64 absolute;
    } rows[] = {
        {"seekTo a whole number of buffers", false, 1024 * 1000003LL, 1024 * 1000003LL},
        {"seekTo back from the writer", false, -512, 1024},
        {"seekTo an absolute position", false, 768, 768},
        {"seekFromHead to the writer", true, 0, 1536},
        {"seekFromHead behind the writer", true, -1280, 256},
    };
    for (const Row& row : rows) {
        if (row.fromHead)
            b->seekFromHead(1, row.arg);
        else
            b->seekTo(1, row.arg);
        EXPECT_EQ(b->getAbsolutePosition(1), row.absolute) << row.what;
        EXPECT_EQ(b->lapCount(1), row.absolute / 1024) << row.what;
        EXPECT_EQ(b->storeOffset(1), (row.absolute % 1024) * 4) << row.what;
        EXPECT_EQ(b->getSize(1), 1536 - row.absolute) << row.what;
    }
}

TEST(RingBuffer, SeekOffTheFrameGridWarnsAndNeverPassesTheEnd)
{
    MessageLog log;
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    advance(*b, 0, 256, 8);
    b->seekTo(1, 1024 + 900);  // 124 samples before the store's end
    EXPECT_TRUE(log.warnings().contains("seeking to not a multiple of framesize"));
    b->seekFromHead(1, -100);
    EXPECT_TRUE(log.warnings().contains("seeking not a multiple of framesize"));
    b->seekTo(1, 1024 + 900);
    EXPECT_EQ(b->requestFrame(1, 256), nullptr);
    EXPECT_EQ(b->reservation(1), 0);
    // A frame that fits before the end is still handed out.
    void* frame = b->requestFrame(1, 4);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(static_cast<char*>(frame) - b->storeStart(), 900 * 4);
}

TEST(RingBuffer, DtypeChangeResizesToTheSameSampleCount)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 10 * 1024 * 1024, 256);
    advance(*b, 0, 256, 3);
    QStringList log;
    recordSignals(*b, log);
    b->setDtype("double");
    EXPECT_EQ(b->bsize(), 80LL * 1024 * 1024);
    EXPECT_EQ(b->size(), 10 * 1024 * 1024);
    EXPECT_EQ(b->samplesize(), 8);
    EXPECT_EQ(b->storeOffset(0), 0);
    EXPECT_EQ(log, QStringList({"size", "bsize", "samplesize"}));
    log.clear();
    b->setDtype("double");
    EXPECT_TRUE(log.isEmpty());
    MessageLog messages;
    b->setDtype("half");
    EXPECT_EQ(b->samplesize(), 8);
    EXPECT_TRUE(messages.warnings().contains("Unknown dtype  \"half\""));
}

TEST(RingBuffer, ResizeEmptiesTheBufferAndKeepsLaps)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    advance(*b, 0, 256, 6);
    ASSERT_TRUE(b->filled());
    b->setSize(8 * 256);
    EXPECT_FALSE(b->filled());
    EXPECT_EQ(b->fill(), 0);
    EXPECT_EQ(b->storeOffset(0), 0);
    EXPECT_EQ(b->lapCount(0), 1);
    EXPECT_EQ(b->getByteSize(1), 8 * 256 * 4);  // the reader is still on lap 0
}

/* A reshape asked for while a reader holds a frame (the render thread may
 * hold one across a slow GPU call) is made once the frame is given back,
 * however long that takes, and never dropped. Meanwhile the buffer keeps its
 * old shape and hands out no frame. Here the thread that holds the frame
 * asks for the change itself: a change that waited for the frame could not
 * return at all. */
TEST(RingBuffer, ReshapeWaitsForAHeldFrameAndIsMadeOnceItIsGivenBack)
{
    struct Row {
        const char* what;
        std::function<void(RingBuffer&)> change;
        qint64 size;
        int samplesize;
        uint npointers;
        QStringList told;
    } rows[] = {
        {"a new size", [](RingBuffer& b) { b.setSize(8 * 256); }, 8 * 256, 4, 2, {"size", "bsize"}},
        {"float to double", [](RingBuffer& b) { b.setDtype("double"); }, 4 * 256, 8, 2, {"size", "bsize", "samplesize"}},
        {"double, then a new size while the first waits",
         [](RingBuffer& b) {
             b.setDtype("double");
             b.setSize(8 * 256);
         },
         8 * 256, 8, 2, {"size", "bsize", "samplesize"}},
        {"a new size, then a new type while the first waits",
         [](RingBuffer& b) {
             b.setSize(8 * 256);
             b.setDtype("double");
         },
         8 * 256, 8, 2, {"size", "bsize", "samplesize"}},
        {"more pointers", [](RingBuffer& b) { b.setNpointers(3); }, 4 * 256, 4, 3, {"npointers"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MessageLog log;
        auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
        advance(*b, 0, 256, 2);
        ASSERT_NE(b->requestFrame(1, 256), nullptr);
        const char* store = b->storeStart();
        QStringList told;
        recordSignals(*b, told);
        row.change(*b);

        EXPECT_TRUE(b->reshaping());
        EXPECT_EQ(b->size(), 4 * 256);
        EXPECT_EQ(b->samplesize(), 4);
        EXPECT_EQ(b->npointers(), 2u);
        EXPECT_EQ(b->storeStart(), store);
        EXPECT_TRUE(told.isEmpty());
        EXPECT_EQ(b->requestFrame(0, 256), nullptr) << "a frame handed out while the change waits";
        EXPECT_EQ(log.warnings().filter("pointer 1 holds a frame; the buffer is reshaped once it is given back").size(), 1);
        /* However long the frame is held, the change still waits. */
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until)
            QCoreApplication::processEvents();
        EXPECT_TRUE(b->reshaping());

        b->commitFrame(1);
        EXPECT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return !b->reshaping();
        }));
        EXPECT_EQ(b->size(), row.size);
        EXPECT_EQ(b->samplesize(), row.samplesize);
        EXPECT_EQ(b->npointers(), row.npointers);
        EXPECT_EQ(told, row.told);
        EXPECT_NE(b->requestFrame(0, 256), nullptr);
        EXPECT_TRUE(log.criticals().isEmpty()) << log.criticals().join('\n').toStdString();
    }
}

/* A change asked back to what the buffer is, while it waits, leaves nothing
 * to wait for: frames are handed out again at once. */
TEST(RingBuffer, AWaitingReshapeAskedBackEndsAtOnce)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    advance(*b, 0, 256, 2);
    ASSERT_NE(b->requestFrame(1, 256), nullptr);
    QStringList told;
    recordSignals(*b, told);
    b->setDtype("double");
    ASSERT_TRUE(b->reshaping());
    b->setDtype("float");
    EXPECT_FALSE(b->reshaping());
    EXPECT_NE(b->requestFrame(0, 256), nullptr);
    EXPECT_EQ(b->dtype(), "float");
    EXPECT_EQ(b->size(), 4 * 256);
    EXPECT_TRUE(told.isEmpty());
}

/* A reader that moves while a reshape waits does not move: the reshape puts
 * every pointer at the start of the new store, on its own lap, and a seek
 * made meanwhile (a trigger position far ahead, say) would carry the reader
 * laps away from the writer. */
TEST(RingBuffer, ReadersDoNotMoveWhileAReshapeWaits)
{
    auto b = makeBuffer<MultiReadBuffer>(3, 4 * 256, 256);
    advance(*b, 0, 256, 6);  // the writer at 1536, lap 1
    ASSERT_NE(b->requestFrame(1, 256), nullptr);
    b->setSize(8 * 256);
    ASSERT_TRUE(b->reshaping());
    b->seekTo(2, 5 * 1024);
    b->seekFromHead(2, -256);
    EXPECT_FALSE(b->skipToNewest(2, 0, 256));
    EXPECT_EQ(b->getAbsolutePosition(2), 0);
    b->commitFrame(1);
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return !b->reshaping();
    }));
    EXPECT_EQ(b->getAbsolutePosition(0), 8 * 256);  // lap 1 of the new store
    EXPECT_EQ(b->getAbsolutePosition(2), 0);
    EXPECT_EQ(b->getSize(2), 8 * 256);
}

/* The render thread moves its readers while the GUI thread reshapes: no
 * reader may land on a position reckoned from the old store (it would sit
 * ahead of the writer, and see no data for laps). */
TEST(RingBuffer, SeeksNeverInterleaveWithAReshape)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    std::atomic<bool> pause{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            if (pause) {
                paused = true;
                while (pause && !done)
                    std::this_thread::yield();
                paused = false;
                continue;
            }
            b->seekFromHead(1, 0);
        }
    });
    int ahead = 0;
    /* A race: given a few seconds of tries, it shows nearly every time. */
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int i = 0; std::chrono::steady_clock::now() < until && ahead == 0; ++i) {
        /* The writer away from the store's start, so that the old store's
         * positions differ from the new one's. */
        pause = true;
        while (!paused)
            std::this_thread::yield();
        advance(*b, 0, 256, 3);
        pause = false;
        b->setSize(i % 2 ? 4 * 256 : 8 * 256);
        pause = true;
        while (!paused)
            std::this_thread::yield();
        if (b->getByteSize(1) < 0)
            ++ahead;
        pause = false;
    }
    done = true;
    pause = false;
    reader.join();
    EXPECT_EQ(ahead, 0) << "a reader left ahead of the writer by a seek during a resize";
}

/* No memory for the new store: the buffer keeps its shape and says why. */
TEST(RingBuffer, AReshapeWithoutMemoryIsToldAndKeepsTheShape)
{
    MessageLog log;
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    QStringList told;
    QObject::connect(b.get(), &RingBuffer::reshapeFailed, [&](const QString& message) { told << message; });
    b->setSize(1LL << 50);
    b->setDtype("double");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], QString("no memory for a buffer of %1 samples (%2 bytes)").arg(1LL << 50).arg(1LL << 52));
    EXPECT_FALSE(b->reshaping());
    EXPECT_EQ(b->size(), 4 * 256);
    EXPECT_EQ(b->dtype(), "double");  // a change that fits is still made
}

TEST(RingBuffer, ResizeWaitsForAFrameGivenBackSoon)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    advance(*b, 0, 256, 2);
    ASSERT_NE(b->requestFrame(1, 256), nullptr);
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        b->commitFrame(1);
    });
    b->setSize(8 * 256);
    reader.join();
    EXPECT_EQ(b->size(), 8 * 256);
}

TEST(RingBuffer, FailedAllocationKeepsThePreviousStore)
{
    MessageLog log;
    auto b = makeBuffer<RingBuffer>(1, 1024, 256);
    const char* store = b->storeStart();
    EXPECT_FALSE(b->setBsize(1LL << 52));
    EXPECT_TRUE(log.criticals().contains("ringbuffer: malloc failed"));
    EXPECT_EQ(b->bsize(), 4096);
    EXPECT_EQ(b->storeStart(), store);
}

TEST(RingBuffer, EmptyStoreHandsOutNothing)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 1024, 256);
    EXPECT_TRUE(b->setBsize(0));
    EXPECT_EQ(b->size(), 0);
    EXPECT_EQ(b->requestFrame(0, 256), nullptr);
    EXPECT_EQ(b->requestFrame(1, 256), nullptr);
    EXPECT_EQ(b->fill(), 0);
}

TEST(RingBuffer, NpointersMakesFreshPointers)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 1024, 256);
    advance(*b, 0, 256, 5);
    b->countDataLoss();
    QStringList log;
    recordSignals(*b, log);
    b->setNpointers(4);
    EXPECT_EQ(log, QStringList({"npointers"}));
    for (uint p = 0; p < 4; ++p) {
        EXPECT_EQ(b->getAbsolutePosition(p), 0);
        EXPECT_EQ(b->getOverflow(p), 0);
    }
    EXPECT_TRUE(b->filled());  // the filled flag stays
    b->setNpointers(4);
    EXPECT_EQ(log.size(), 1);
}

TEST(RingBuffer, DataLossCountAndReset)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 1024, 256);
    QStringList log;
    recordSignals(*b, log);
    b->resetOverflows();
    EXPECT_TRUE(log.isEmpty());
    b->countDataLoss();
    b->countDataLoss();
    EXPECT_EQ(b->datalossCount(), 2u);
    EXPECT_EQ(b->getOverflow(0), 2);
    EXPECT_EQ(log, QStringList({"dataloss", "dataloss"}));
    b->resetOverflows();
    EXPECT_EQ(b->datalossCount(), 0u);
    EXPECT_EQ(log.size(), 3);
}

TEST(RingBuffer, ResetWithAReservationWarnsAndDropsIt)
{
    MessageLog log;
    auto b = makeBuffer<MultiReadBuffer>(2, 1024, 256);
    advance(*b, 0, 256, 2);
    ASSERT_NE(b->requestFrame(1, 256), nullptr);
    b->reset();
    EXPECT_TRUE(log.warnings().contains("ringbuffer: resetting buffer while frame reserved"));
    EXPECT_EQ(b->reservation(1), 0);
}

TEST(RingBuffer, RateHoldsWholeNumbers)
{
    RingBuffer b(4);
    int changes = 0;
    QObject::connect(&b, &RingBuffer::rateChanged, [&] { ++changes; });
    b.setRate(80e6 + 0.7);
    EXPECT_EQ(b.rate(), 80e6);
    b.setRate(80e6 + 0.2);
    EXPECT_EQ(changes, 1);
}

TEST(RingBuffer, LappedReaderSkipsToTheNewestWholeFrames)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 8 * 256, 256);
    advance(*b, 0, 256, 9);  // writer at 9 frames, reader at 0
    ASSERT_TRUE(b->isLapped(1));
    EXPECT_TRUE(b->skipToNewest(1, 2 * 256, 256));
    EXPECT_EQ(b->getAbsolutePosition(1), 7 * 256);
    EXPECT_FALSE(b->isLapped(1));
    // Keeping more than the buffer holds stops at the oldest safe frame.
    b->seekTo(1, 0);
    ASSERT_NE(b->requestFrame(0, 256), nullptr);  // the writer is on frame 9
    EXPECT_TRUE(b->skipToNewest(1, 100 * 256, 256));
    EXPECT_EQ(b->getAbsolutePosition(1), 2 * 256);
    EXPECT_FALSE(b->isLapped(1));
    b->commitFrame(0);
    // A reader at the writer is not moved.
    b->seekFromHead(1, 0);
    EXPECT_FALSE(b->skipToNewest(1, 0, 256));
}

TEST(RingBuffer, ReaderLappedWhileTheWriterHoldsItsFrame)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 4 * 256, 256);
    advance(*b, 0, 256, 4);  // exactly one buffer ahead: nothing overwritten yet
    EXPECT_FALSE(b->isLapped(1));
    ASSERT_NE(b->requestFrame(0, 256), nullptr);  // now it writes over frame 0
    EXPECT_TRUE(b->isLapped(1));
}

/* A save says whether the file got the samples, to C++ and to QML alike,
 * and why not. */
TEST(RingBuffer, SaveReportsSuccessOrWhatFailed)
{
    QTemporaryDir dir;
    const bool haveFull = QFile::exists("/dev/full");
    if (haveFull) {
        ASSERT_TRUE(QFile::link("/dev/full", dir.filePath("full.npy")));
    }
    auto b = makeBuffer<MultiReadBuffer>(2, 1 << 16, 256);
    advance(*b, 0, 256, 255);
    int changes = 0;
    QObject::connect(b.get(), &RingBuffer::saveErrorChanged, [&] { ++changes; });
    const struct {
        QString name;
        bool ok;
        const char* why;
    } rows[] = {
        {"saved.npy", true, nullptr},
        {"no/such/folder/a.npy", false, "No such file or directory"},
        {"no/such/folder/a.txt", false, "No such file or directory"},
        {"full.npy", false, "No space left on device"},
        {"saved.txt", true, nullptr},
    };
    for (const auto& row : rows) {
        if (row.name.startsWith("full") && !haveFull)
            continue;
        MessageLog log;
        const QUrl url = QUrl::fromLocalFile(dir.filePath(row.name));
        bool ok = !row.ok;
        ASSERT_TRUE(QMetaObject::invokeMethod(b.get(), "save", Q_RETURN_ARG(bool, ok), Q_ARG(QUrl, url)));
        EXPECT_EQ(ok, row.ok) << row.name.toStdString();
        const QString error = b->property("saveError").toString();
        if (row.ok) {
            EXPECT_TRUE(error.isEmpty()) << row.name.toStdString() << ": " << error.toStdString();
        } else {
            EXPECT_TRUE(error.contains(row.why)) << row.name.toStdString() << ": " << error.toStdString();
            EXPECT_TRUE(error.contains(dir.filePath(row.name))) << error.toStdString();
        }
    }
    EXPECT_EQ(b->save(QUrl::fromLocalFile(dir.filePath("again.npy"))), true);
    EXPECT_EQ(changes, haveFull ? 4 : 2);  // failed, (full,) saved
}

/* A save of 2 MiB over a 1 MiB file on a disk with 256 KiB free fails with
 * its reason and leaves the file as it was, and nothing beside it. (Every
 * form does: the array file's own test goes through them.) */
TEST(RingBuffer, AFailedSaveKeepsTheFileItWouldReplace)
{
    auto b = makeBuffer<MultiReadBuffer>(2, 1 << 19, 256);
    advance(*b, 0, 256, 2048);  // wrapped: a full buffer of 2 MiB
    SmallDisk disk(1280 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.why());
    const QByteArray old = disk.put("run.npy", 1024 * 1024);
    ASSERT_FALSE(old.isEmpty());
    MessageLog log;
    EXPECT_FALSE(b->save(QUrl::fromLocalFile(disk.filePath("run.npy"))));
    const QString error = b->property("saveError").toString();
    EXPECT_TRUE(error.contains("No space left on device")) << error.toStdString();
    EXPECT_TRUE(error.contains(disk.filePath("run.npy"))) << error.toStdString();
    EXPECT_EQ(disk.contents("run.npy"), old);
    EXPECT_EQ(disk.entries(), QStringList({"run.npy"}));
}
