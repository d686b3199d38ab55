// The update check as the program makes it: the address from --updateurl, one
// GET answered by a loopback server of the test's own, the icons from the reply.
#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "QmlHost.h"
#include "QmlTypes.h"
#include "VersionServers.h"

using namespace versionservers;

namespace {

struct Case {
    const char* name;
    int status;
    const char* body;
    QVariantList fwversion;  // of the connected detector
    bool newProgram;
    bool newFirmware;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const QVariantList noDetector{255, 255, 255};
const QVariantList firmware110{1, 1, 0};

const Case cases[] = {
    {"newer program", 200,
     R"j({"latestTessivane": {"version": [1, 0, 1], "url": "https://example.com/tessivane.exe"}})j",
     noDetector, true, false},
    {"newer firmware", 200,
     R"j({"latestFirmware": {"version": [1, 2, 0], "url": "https://example.com/qrd80.img"}})j",
     firmware110, false, true},
    {"newer firmware, no detector", 200,
     R"j({"latestFirmware": {"version": [1, 2, 0], "url": "https://example.com/qrd80.img"}})j",
     noDetector, false, false},
    {"both newer", 200,
     R"j({"latestTessivane": {"version": [2, 0, 0], "url": "https://example.com/t.exe"},
         "latestFirmware": {"version": [1, 1, 1], "url": "http://example.com/f.img",
                            "newsUrl": "https://example.com/news"}})j",
     firmware110, true, true},
    {"equal versions", 200,
     R"j({"latestTessivane": {"version": [1, 0, 0], "url": "https://example.com/t.exe"},
         "latestFirmware": {"version": [1, 1, 0], "url": "https://example.com/f.img"}})j",
     firmware110, false, false},
    {"older versions", 200,
     R"j({"latestTessivane": {"version": [0, 9, 9], "url": "https://example.com/t.exe"},
         "latestFirmware": {"version": [1, 0, 255], "url": "https://example.com/f.img"}})j",
     firmware110, false, false},
    {"not JSON", 200, "<html><body>versions</body></html>", firmware110, false, false},
    {"JSON but no object", 200, "[1, 0, 1]", firmware110, false, false},
    {"version part out of range", 200,
     R"j({"latestTessivane": {"version": [1, 0, 256], "url": "https://example.com/t.exe"}})j",
     noDetector, false, false},
    {"link not on the web", 200,
     R"j({"latestTessivane": {"version": [2, 0, 0], "url": "javascript:alert(1)"},
         "latestFirmware": {"version": [2, 0, 0], "url": "file:///tmp/f.img"}})j",
     firmware110, false, false},
    {"status other than 200", 404,
     R"j({"latestTessivane": {"version": [2, 0, 0], "url": "https://example.com/t.exe"}})j",
     firmware110, false, false},
};

// A case's name with every character that is not a letter or digit as '_'.
template <typename C>
std::string caseName(const ::testing::TestParamInfo<C>& info)
{
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class UpdateCheck : public ::testing::TestWithParam<Case> {
public:
    static void SetUpTestSuite() { registerTypesOnce(); }

    static void registerTypesOnce()
    {
        static bool registered = false;
        if (!registered)
            registerQmlTypes();
        registered = true;
    }
};

}  // namespace

TEST_P(UpdateCheck, IconsFollowTheReply)
{
    const Case& c = GetParam();
    VersionServer server(c.status, c.body);
    ASSERT_TRUE(server.server.isListening());

    QmlHost host({QStringLiteral("--updateurl"), server.address()},
                 QStringLiteral("WarningsHost.qml"));
    ASSERT_EQ(host.errors(), "");
    QObject* root = host.root();
    auto* src = root->property("src").value<QObject*>();
    src->setProperty("fwversion", c.fwversion);
    auto* bar = root->property("warningsBar").value<QObject*>();

    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->property("updateCheckDone").toBool(); }, 20000));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests.first(), QByteArray("GET /versions HTTP/1.1"));
    EXPECT_EQ(bar->property("newTessivaneAvailable").toBool(), c.newProgram);
    EXPECT_EQ(bar->property("newFirmwareAvailable").toBool(), c.newFirmware);
    const int icons = int(c.newProgram) + int(c.newFirmware);
    EXPECT_EQ(bar->property("nicons").toInt(), icons);
    EXPECT_EQ(bar->property("visible").toBool(), icons > 0);

    // Unplugging the detector takes the firmware icon away.
    src->setProperty("fwversion", noDetector);
    EXPECT_FALSE(bar->property("newFirmwareAvailable").toBool());
}

INSTANTIATE_TEST_SUITE_P(Replies, UpdateCheck, ::testing::ValuesIn(cases), caseName<Case>);

// Replies of every size, framing and encoding, hostile ones among them: huge,
// compressed, endless headers, links too long, values not of their kind. The
// program reads at most 64 KiB of a body (16 KiB of headers), offers nothing
// from a reply it drops, and neither holds a reply in memory nor stalls its
// GUI thread.
namespace {

// The start of a list that offers a release, [9, 0, 0], once it is closed.
const std::string kReleaseOpen =
    R"j({"latestTessivane": {"version": [9, 0, 0], "url": "https://example.com/t.exe"})j";

// A list that offers the release, padded with blanks to the given size.
Body releasePaddedTo(std::uint64_t size)
{
    return Body{kReleaseOpen, ' ', size - kReleaseOpen.size() - 1, "}"};
}

// A release whose download link is the given length.
Body releaseWithLinkOf(std::uint64_t length)
{
    const std::string start = R"j({"latestTessivane": {"version": [9, 0, 0], "url": ")j";
    const std::string site = "https://example.com/";
    return Body{start + site, 'a', length - site.size(), "\"}}"};
}

// A reply of status 200 whose body, framed by its length, is followed by
// more bytes in the same piece.
Pieces replyWithBytesAfterItsBody(Body body, std::uint64_t after)
{
    const Pieces whole = reply(std::move(body), Framing::Length);
    return [whole, after](std::uint64_t i) {
        const std::string piece = whole(i);
        return i > 0 && whole(i + 1).empty() ? piece + std::string(std::size_t(after), 'x') : piece;
    };
}

struct ReplyCase {
    const char* name;
    std::function<Pieces()> reply;
    const char* dropped;  // null, or what the one warning says of why
    bool offered = false;
    // Replies to successive requests, in place of the one reply.
    std::function<std::vector<Pieces>()> replies = nullptr;
    std::vector<std::string> requests = {"GET /versions HTTP/1.1"};
};

void PrintTo(const ReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

const char kTooLong[] = "it is longer than 65536 bytes";
const char kCompressed[] = "it is compressed (gzip)";
const char kLongHeaders[] = "its headers are longer than 16384 bytes";

const ReplyCase replyCases[] = {
    {"1 GiB streamed to the end of the connection",
     [] { return reply(releasePaddedTo(kGiB), Framing::Close); }, kTooLong},
    {"1 GiB announced by its length", [] { return reply(releasePaddedTo(kGiB), Framing::Length); },
     "it announces 1073741824 bytes, more than 65536"},
    {"1 GiB in chunks", [] { return reply(releasePaddedTo(kGiB), Framing::Chunked); }, kTooLong},
    {"gzip bomb of 1 GiB",
     [] { return reply(gzipped(releasePaddedTo(kGiB)), Framing::Close, "Content-Encoding: gzip\r\n"); },
     kCompressed},
    {"gzip bomb smaller than the bound",
     [] { return reply(gzipped(releasePaddedTo(32 * kMiB)), Framing::Length, "Content-Encoding: gzip\r\n"); },
     kCompressed},
    {"gzip as the transfer encoding",
     [] { return reply(gzipped(releasePaddedTo(300)), Framing::Close, "Transfer-Encoding: gzip\r\n"); },
     "its transfer encoding is not supported (gzip)"},
    {"one byte over 64 KiB", [] { return reply(releasePaddedTo(64 * kKiB + 1), Framing::Close); }, kTooLong},
    {"exactly 64 KiB", [] { return reply(releasePaddedTo(64 * kKiB), Framing::Close); }, nullptr, true},
    {"exactly 64 KiB by its length, more bytes after it",
     [] { return replyWithBytesAfterItsBody(releasePaddedTo(64 * kKiB), 32 * kKiB); }, nullptr, true},
    {"20 MB link announced by its length", [] { return reply(releaseWithLinkOf(20000000), Framing::Length); },
     "it announces 20000054 bytes, more than 65536"},
    {"link of 60 KiB", [] { return reply(releaseWithLinkOf(60 * kKiB), Framing::Length); }, nullptr},
    {"link over 2 KiB", [] { return reply(releaseWithLinkOf(2049), Framing::Length); }, nullptr},
    {"link of 2 KiB", [] { return reply(releaseWithLinkOf(2048), Framing::Length); }, nullptr, true},
    {"version not a list",
     [] {
         return reply(Body{R"j({"latestTessivane": {"version": {"length": 3, "0": 9, "1": 0, "2": 0},
                                                 "url": "https://example.com/t.exe"}})j",
                           ' ', 0, ""},
                      Framing::Length);
     },
     nullptr},
    {"endless headers",
     [] {
         return Pieces([](std::uint64_t i) -> std::string {
             if (i == 0)
                 return "HTTP/1.1 200 OK\r\n";
             if (i > 16384)
                 return "";
             return "X-Padding-" + std::to_string(i) + ": " + std::string(64 * 1024, 'a') + "\r\n";
         });
     },
     kLongHeaders},
    {"one endless header",
     [] {
         return Pieces([](std::uint64_t i) -> std::string {
             if (i == 0)
                 return "HTTP/1.1 200 OK\r\nX-Padding: ";
             if (i > 16384)
                 return "";
             return std::string(64 * 1024, 'a');
         });
     },
     kLongHeaders},
    {"cut short",
     [] {
         const Pieces whole = reply(releasePaddedTo(300), Framing::Length);
         return Pieces([whole](std::uint64_t i) { return i == 0 ? whole(0) + whole(1).substr(0, 100) : ""; });
     },
     nullptr},
    {"release in chunks", [] { return reply(releasePaddedTo(300), Framing::Chunked); }, nullptr, true},
    {"release redirected", nullptr, nullptr, true,
     [] { return std::vector<Pieces>{redirectTo("/v2"), reply(releasePaddedTo(300), Framing::Length)}; },
     {"GET /versions HTTP/1.1", "GET /v2 HTTP/1.1"}},
    {"endless redirections", nullptr, nullptr, false, [] { return std::vector<Pieces>{redirectTo("/versions")}; },
     std::vector<std::string>(6, "GET /versions HTTP/1.1")},
    {"redirection to a file", nullptr, nullptr, false,
     [] { return std::vector<Pieces>{redirectTo("file:///etc/passwd")}; }},
    {"32000 nested lists", [] { return reply(Body{std::string(32000, '['), ']', 32000, ""}, Framing::Length); },
     nullptr},
};

class AnyReply : public ::testing::TestWithParam<ReplyCase> {
public:
    static void SetUpTestSuite() { UpdateCheck::registerTypesOnce(); }
};

// The process's resident memory now and at its peak since the last reset, in KiB.
qint64 memoryKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts a new peak of the resident memory at the present size.
bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && clear.write("5") == 1;
}

// The most processor time the GUI thread spent between two ticks of a 10-ms
// timer: the longest stretch of the program's own work there, which a busy
// machine that keeps the thread waiting does not lengthen.
class GuiThreadWork {
public:
    GuiThreadWork() : m_last(spentMs())
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = spentMs();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_timer.start(10);
    }

    // On the GUI thread.
    qint64 longestMs() const { return std::max(m_longest, spentMs() - m_last); }

private:
    // The calling thread's processor time.
    static qint64 spentMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }

    QTimer m_timer;
    qint64 m_last;
    qint64 m_longest = 0;
};

QStringList* droppedWarnings = nullptr;
QtMessageHandler earlierHandler = nullptr;

void keepDropWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && droppedWarnings && message.startsWith(QStringLiteral("update check: dropped")))
        droppedWarnings->append(message);
    if (earlierHandler)
        earlierHandler(type, context, message);
}

}  // namespace

TEST_P(AnyReply, StaysBoundedAndOffersOnlyASoundRelease)
{
    const ReplyCase& c = GetParam();
    StreamingServer server(c.replies ? c.replies() : std::vector<Pieces>{c.reply()});
    ASSERT_TRUE(server.listening());
    QStringList warnings;
    droppedWarnings = &warnings;
    earlierHandler = qInstallMessageHandler(keepDropWarnings);

    QmlHost host({QStringLiteral("--updateurl"), server.address()}, QStringLiteral("WarningsHost.qml"));
    ASSERT_EQ(host.errors(), "");
    auto* bar = host.root()->property("warningsBar").value<QObject*>();
    auto* dialog = bar->property("tessivaneDialog").value<QObject*>();
    // The request goes out once the event loop runs: from here on the reply
    // may cost the process at most this much resident memory.
    constexpr qint64 kMemoryBoundKiB = 64 * 1024;
    ASSERT_TRUE(resetPeakMemory()) << "the peak of resident memory cannot be reset";
    const qint64 before = memoryKiB("VmRSS:");
    GuiThreadWork work;

    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->property("updateCheckDone").toBool(); }, 120000));
    const qint64 peak = memoryKiB("VmHWM:");
    const qint64 longestWork = work.longestMs();
    qInstallMessageHandler(earlierHandler);
    droppedWarnings = nullptr;

    EXPECT_EQ(server.requests(), c.requests);
    ASSERT_GT(before, 0);
    EXPECT_LT(peak - before, kMemoryBoundKiB) << "resident memory rose from " << before << " KiB to " << peak;
    EXPECT_LT(longestWork, 1000) << "the GUI thread worked for " << longestWork << " ms without a break";
    EXPECT_EQ(warnings.size(), c.dropped ? 1 : 0) << warnings.join(QLatin1Char('\n')).toStdString();
    if (c.dropped && !warnings.isEmpty()) {
        EXPECT_TRUE(warnings.first().contains(QLatin1String(c.dropped))) << warnings.first().toStdString();
    }
    EXPECT_EQ(bar->property("newTessivaneAvailable").toBool(), c.offered);
    EXPECT_EQ(bar->property("nicons").toInt(), c.offered ? 1 : 0);
    if (!c.offered) {
        EXPECT_EQ(dialog->property("url").toString(), QString());
        EXPECT_EQ(dialog->property("version").toList(), (QVariantList{0, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, AnyReply, ::testing::ValuesIn(replyCases), caseName<ReplyCase>);

// A reply that stalls or drips keeps the GUI thread free: it reads what has
// come and goes back to its event loop. A thread that waits for the rest
// (a blocking read, a sleep) spends no processor time, so its work cannot
// show it; its event loop stops turning instead. The turns are counted as
// ticks of a short timer, against the same count with no request in the
// same run: a busy machine slows both alike, while a thread that waits or
// works for a second in a read gets almost none.
namespace {

using namespace std::chrono_literals;

// Each count's span, long enough for a drip of many pieces.
constexpr int kSpanMs = 2000;
// A stall outlasts the span; a thread blocked on it is still freed in the end.
constexpr std::chrono::milliseconds kStall = 10s;
constexpr std::chrono::milliseconds kDrip = 20ms;

// Ticks of a 10-ms timer while the GUI thread's event loop runs for the span.
int eventLoopTurns()
{
    int ticks = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    QEventLoop loop;
    QTimer::singleShot(kSpanMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    tick.start(10);
    loop.exec();
    return ticks;
}

// The bytes of a reply small enough to hold.
std::string bytesOf(const Pieces& pieces)
{
    std::string bytes;
    for (std::uint64_t i = 0;; ++i) {
        const std::string piece = pieces(i);
        if (piece.empty())
            return bytes;
        bytes += piece;
    }
}

// A small list that offers a release, with its headers made long by one of
// padding, framed by its length.
std::string smallRelease(std::size_t padding = 0)
{
    const std::string header = padding ? "X-Padding: " + std::string(padding, 'a') + "\r\n" : "";
    return bytesOf(reply(releasePaddedTo(300), Framing::Length, header));
}

std::size_t headLength(const std::string& bytes)
{
    return bytes.find("\r\n\r\n") + 4;
}

// The bytes in two pieces, cut after the first at (all of them in one when
// at is their length).
Pieces cutAfter(std::string bytes, std::size_t at)
{
    return [bytes = std::move(bytes), at](std::uint64_t i) -> std::string {
        return i == 0 ? bytes.substr(0, at) : i == 1 ? bytes.substr(at) : std::string();
    };
}

// The first `whole` bytes in one piece, then one byte a piece.
Pieces byteByByteAfter(const std::string& bytes, std::size_t whole)
{
    std::vector<std::string> pieces;
    if (whole > 0)
        pieces.push_back(bytes.substr(0, whole));
    for (std::size_t at = whole; at < bytes.size(); ++at)
        pieces.push_back(bytes.substr(at, 1));
    return [pieces = std::move(pieces)](std::uint64_t i) { return i < pieces.size() ? pieces[i] : std::string(); };
}

// The headers of a chunked reply in one piece, then a chunk of one byte a
// piece, then the last chunk.
Pieces chunkByChunk()
{
    const Body body = releasePaddedTo(300);
    const std::string text = body.slice(0, body.size());
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                             "Transfer-Encoding: chunked\r\n\r\n";
    return [head, text](std::uint64_t i) -> std::string {
        if (i == 0)
            return head;
        if (i <= text.size())
            return "1\r\n" + text.substr(i - 1, 1) + "\r\n";
        return i == text.size() + 1 ? "0\r\n\r\n" : "";
    };
}

// The given piece held back for the stall.
Pause stallBefore(std::uint64_t piece)
{
    return [piece](std::uint64_t i) { return i == piece ? kStall : 0ms; };
}

// Every piece after the first held back for the drip.
std::chrono::milliseconds dripped(std::uint64_t i)
{
    return i == 0 ? 0ms : kDrip;
}

struct SlowCase {
    const char* name;
    std::function<Pieces()> reply;
    Pause pause;
};

void PrintTo(const SlowCase& c, std::ostream* os)
{
    *os << c.name;
}

// A thread that waits for the reply as soon as it has asked fails the first;
// one that waits for more in a read fails the stalls within; one that waits
// or works a while in each read fails the drips.
const SlowCase slowCases[] = {
    {"stalls before it answers",
     [] {
         const std::string bytes = smallRelease();
         return cutAfter(bytes, bytes.size());
     },
     stallBefore(0)},
    {"stalls within its headers", [] { return cutAfter(smallRelease(), 30); }, stallBefore(1)},
    {"stalls within its body",
     [] {
         const std::string bytes = smallRelease();
         return cutAfter(bytes, headLength(bytes) + 40);
     },
     stallBefore(1)},
    // 500 bytes of headers at 20 ms a byte: the span ends within them.
    {"drips its headers", [] { return byteByByteAfter(smallRelease(500), 0); }, dripped},
    {"drips its body",
     [] {
         const std::string bytes = smallRelease();
         return byteByByteAfter(bytes, headLength(bytes));
     },
     dripped},
    {"drips its chunks", [] { return chunkByChunk(); }, dripped},
};

class SlowReply : public ::testing::TestWithParam<SlowCase> {
public:
    static void SetUpTestSuite() { UpdateCheck::registerTypesOnce(); }
};

}  // namespace

TEST_P(SlowReply, LeavesTheEventLoopTurning)
{
    const SlowCase& c = GetParam();
    // The turns of an idle GUI thread, on this machine as loaded now.
    const int idle = eventLoopTurns();
    ASSERT_GE(idle, 20) << "the event loop turned " << idle << " times in " << kSpanMs << " ms without a request";

    StreamingServer server({c.reply()}, c.pause);
    ASSERT_TRUE(server.listening());
    QmlHost host({QStringLiteral("--updateurl"), server.address()}, QStringLiteral("WarningsHost.qml"));
    ASSERT_EQ(host.errors(), "");
    auto* bar = host.root()->property("warningsBar").value<QObject*>();
    // The request goes out once the event loop runs.
    const int waiting = eventLoopTurns();

    EXPECT_EQ(server.requests(), std::vector<std::string>{"GET /versions HTTP/1.1"});
    EXPECT_FALSE(bar->property("updateCheckDone").toBool()) << "the reply was over within the span counted";
    // At least half as many: a GUI thread kept from its loop for more than
    // a second of the two falls short.
    EXPECT_GE(2 * waiting, idle) << "the event loop turned " << waiting << " times while the reply came, "
                                 << idle << " times without a request";
}

INSTANTIATE_TEST_SUITE_P(Replies, SlowReply, ::testing::ValuesIn(slowCases), caseName<SlowCase>);

TEST(UpdateCheckOverHttps, OffersTheReleaseOfATrustedServerOnly)
{
    UpdateCheck::registerTypesOnce();
    ASSERT_TRUE(QSslSocket::supportsSsl());
    TlsVersionServer server(
        R"j({"latestTessivane": {"version": [1, 0, 1], "url": "https://example.com/tessivane.exe"}})j");
    ASSERT_TRUE(server.isListening());
    for (const bool trusted : {true, false}) {
        SCOPED_TRACE(trusted ? "trusted" : "not trusted");
        std::unique_ptr<TrustTestCertificate> trust;
        if (trusted)
            trust = std::make_unique<TrustTestCertificate>();
        server.requests.clear();
        QmlHost host({QStringLiteral("--updateurl"), server.address()}, QStringLiteral("WarningsHost.qml"));
        ASSERT_EQ(host.errors(), "");
        auto* bar = host.root()->property("warningsBar").value<QObject*>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->property("updateCheckDone").toBool(); }, 20000));
        EXPECT_EQ(bar->property("newTessivaneAvailable").toBool(), trusted);
        // An untrusted server never sees the request.
        EXPECT_EQ(server.requests, trusted ? QList<QByteArray>{"GET /versions HTTP/1.1"} : QList<QByteArray>{});
    }
}
