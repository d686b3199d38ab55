// The update check as the program makes it: the address from --updateurl, one
// GET answered by a loopback server of the test's own, the icons from the reply.
#include <QByteArray>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cctype>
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
