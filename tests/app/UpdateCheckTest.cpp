// The update check as the program makes it: the address from --updateurl, one
// GET answered by a loopback server of the test's own, the icons from the reply.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "QmlHost.h"
#include "QmlTypes.h"

namespace {

// Answers every request with one canned reply and remembers the request lines.
class VersionServer : public QObject {
public:
    VersionServer(int status, QByteArray body) : status(status), body(std::move(body))
    {
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                auto* request = new QByteArray;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                    request->append(socket->readAll());
                    if (!request->contains("\r\n\r\n"))
                        return;
                    requests.append(request->left(request->indexOf("\r\n")));
                    const QByteArray reason = this->status == 200 ? "OK" : "Not Found";
                    socket->write("HTTP/1.1 " + QByteArray::number(this->status) + " " + reason +
                                  "\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(this->body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + this->body);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, request] {
                    delete request;
                    socket->deleteLater();
                });
            }
        });
        server.listen(QHostAddress::LocalHost, 0);
    }

    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/versions").arg(server.serverPort());
    }

    QTcpServer server;
    QList<QByteArray> requests;
    int status;
    QByteArray body;
};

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

// The n-th piece of a reply's bytes; empty after the last.
using Pieces = std::function<std::string(std::uint64_t)>;

// A loopback HTTP server on a thread of its own. It answers the n-th request
// with the n-th reply (the last one over again after the last), written piece
// by piece at the pace the client takes it: a gigabyte costs it no memory, and
// none of its work falls on the GUI thread that the test watches.
class StreamingServer {
public:
    explicit StreamingServer(std::vector<Pieces> replies) : m_replies(std::move(replies))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    ~StreamingServer()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            if (m_listener >= 0)
                ::shutdown(m_listener, SHUT_RDWR);
            if (m_client >= 0)
                ::shutdown(m_client, SHUT_RDWR);
        }
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    bool listening() const { return m_port != 0; }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/versions").arg(m_port); }
    // The request lines that have come in.
    std::vector<std::string> requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    void serve()
    {
        for (;;) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stopping) {
                    ::close(client);
                    return;
                }
                m_client = client;
            }
            answer(client);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_client = -1;
            ::close(client);
        }
    }

    void answer(int client)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0 || request.size() > 65536)
                return;
            request.append(buffer, std::size_t(n));
        }
        const Pieces* reply = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            reply = &m_replies[std::min(m_requests.size(), m_replies.size() - 1)];
            m_requests.push_back(request.substr(0, request.find("\r\n")));
        }
        for (std::uint64_t i = 0;; ++i) {
            const std::string piece = (*reply)(i);
            if (piece.empty())
                break;
            for (std::size_t at = 0; at < piece.size();) {
                const ssize_t n = ::send(client, piece.data() + at, piece.size() - at, MSG_NOSIGNAL);
                if (n <= 0)
                    return;  // the client has gone
                at += std::size_t(n);
            }
        }
        // All sent: the client reads to the end and closes.
        ::shutdown(client, SHUT_WR);
        while (::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
    }

    const std::vector<Pieces> m_replies;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    int m_client = -1;
    bool m_stopping = false;
    std::vector<std::string> m_requests;
};

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;
constexpr std::uint64_t kGiB = 1024 * kMiB;

// A body of a prefix, count copies of one byte and a suffix, made as it is sent.
struct Body {
    std::string prefix;
    char fill = ' ';
    std::uint64_t count = 0;
    std::string suffix;

    std::uint64_t size() const { return prefix.size() + count + suffix.size(); }

    std::string slice(std::uint64_t at, std::uint64_t n) const
    {
        std::string out;
        const std::uint64_t end = std::min(at + n, size());
        for (std::uint64_t i = at; i < end;) {
            if (i < prefix.size()) {
                const std::uint64_t take = std::min<std::uint64_t>(end, prefix.size()) - i;
                out.append(prefix, std::size_t(i), std::size_t(take));
                i += take;
            } else if (i < prefix.size() + count) {
                const std::uint64_t take = std::min(end, prefix.size() + count) - i;
                out.append(std::size_t(take), fill);
                i += take;
            } else {
                const std::uint64_t from = i - prefix.size() - count;
                out.append(suffix, std::size_t(from), std::size_t(end - i));
                i = end;
            }
        }
        return out;
    }
};

// A gzip stream (one member) of the body, compressed as it is made.
Body gzipped(const Body& body)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_RLE);
    std::string out;
    char buffer[64 * 1024];
    for (std::uint64_t at = 0; at < body.size() || at == 0; at += kMiB) {
        std::string in = body.slice(at, kMiB);
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = uInt(in.size());
        const int flush = at + kMiB >= body.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return Body{out, ' ', 0, ""};
}

enum class Framing { Length, Close, Chunked };

// Status 200, the given headers, and the body framed by its length, by the
// end of the connection or in chunks; sent in pieces of 64 KiB.
Pieces reply(Body body, Framing framing, const std::string& headers = {})
{
    auto shared = std::make_shared<const Body>(std::move(body));
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + headers +
                       "Connection: close\r\n";
    if (framing == Framing::Length)
        head += "Content-Length: " + std::to_string(shared->size()) + "\r\n";
    if (framing == Framing::Chunked)
        head += "Transfer-Encoding: chunked\r\n";
    head += "\r\n";
    constexpr std::uint64_t kPiece = 64 * kKiB;
    const std::uint64_t pieces = (shared->size() + kPiece - 1) / kPiece;
    return [shared, head, framing, pieces](std::uint64_t i) -> std::string {
        if (i == 0)
            return head;
        if (i > pieces)
            return framing == Framing::Chunked && i == pieces + 1 ? "0\r\n\r\n" : "";
        const std::string data = shared->slice((i - 1) * kPiece, kPiece);
        if (framing != Framing::Chunked)
            return data;
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", data.size());
        return size + data + "\r\n";
    };
}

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

// A redirection to the given address.
Pieces redirectTo(const std::string& location)
{
    const std::string head = "HTTP/1.1 302 Found\r\nLocation: " + location +
                             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return [head](std::uint64_t i) { return i == 0 ? head : std::string(); };
}

struct ReplyCase {
    const char* name;
    std::function<Pieces()> reply;
    bool dropped;  // with a warning that says why
    bool offered = false;
    // Replies to successive requests, in place of the one reply.
    std::function<std::vector<Pieces>()> replies = nullptr;
    std::vector<std::string> requests = {"GET /versions HTTP/1.1"};
};

void PrintTo(const ReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

const ReplyCase replyCases[] = {
    {"1 GiB streamed to the end of the connection",
     [] { return reply(releasePaddedTo(kGiB), Framing::Close); }, true},
    {"1 GiB announced by its length", [] { return reply(releasePaddedTo(kGiB), Framing::Length); }, true},
    {"1 GiB in chunks", [] { return reply(releasePaddedTo(kGiB), Framing::Chunked); }, true},
    {"gzip bomb of 1 GiB",
     [] { return reply(gzipped(releasePaddedTo(kGiB)), Framing::Close, "Content-Encoding: gzip\r\n"); },
     true},
    {"gzip bomb smaller than the bound",
     [] { return reply(gzipped(releasePaddedTo(32 * kMiB)), Framing::Length, "Content-Encoding: gzip\r\n"); },
     true},
    {"one byte over 64 KiB", [] { return reply(releasePaddedTo(64 * kKiB + 1), Framing::Close); }, true},
    {"exactly 64 KiB", [] { return reply(releasePaddedTo(64 * kKiB), Framing::Close); }, false, true},
    {"20 MB link", [] { return reply(releaseWithLinkOf(20000000), Framing::Length); }, true},
    {"link over 2 KiB", [] { return reply(releaseWithLinkOf(2049), Framing::Length); }, false},
    {"link of 2 KiB", [] { return reply(releaseWithLinkOf(2048), Framing::Length); }, false, true},
    {"version not a list",
     [] {
         return reply(Body{R"j({"latestTessivane": {"version": {"length": 3, "0": 9, "1": 0, "2": 0},
                                                 "url": "https://example.com/t.exe"}})j",
                           ' ', 0, ""},
                      Framing::Length);
     },
     false},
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
     true},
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
     true},
    {"cut short",
     [] {
         const Pieces whole = reply(releasePaddedTo(300), Framing::Length);
         return Pieces([whole](std::uint64_t i) { return i == 0 ? whole(0) + whole(1).substr(0, 100) : ""; });
     },
     false},
    {"release in chunks", [] { return reply(releasePaddedTo(300), Framing::Chunked); }, false, true},
    {"release redirected", nullptr, false, true,
     [] { return std::vector<Pieces>{redirectTo("/v2"), reply(releasePaddedTo(300), Framing::Length)}; },
     {"GET /versions HTTP/1.1", "GET /v2 HTTP/1.1"}},
    {"endless redirections", nullptr, false, false, [] { return std::vector<Pieces>{redirectTo("/versions")}; },
     std::vector<std::string>(6, "GET /versions HTTP/1.1")},
    {"redirection to a file", nullptr, false, false,
     [] { return std::vector<Pieces>{redirectTo("file:///etc/passwd")}; }},
    {"32000 nested lists", [] { return reply(Body{std::string(32000, '['), ']', 32000, ""}, Framing::Length); },
     false},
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
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The longest time the GUI thread took to fire a 10-ms timer.
class GuiThreadWatch {
public:
    GuiThreadWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_timer.start(10);
    }

    qint64 longestGapMs() const { return std::max(m_longest, m_clock.elapsed() - m_last); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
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
    resetPeakMemory();
    const qint64 before = memoryKiB("VmRSS:");
    GuiThreadWatch watch;

    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->property("updateCheckDone").toBool(); }, 120000));
    const qint64 peak = memoryKiB("VmHWM:");
    const qint64 longestGap = watch.longestGapMs();
    qInstallMessageHandler(earlierHandler);
    droppedWarnings = nullptr;

    EXPECT_EQ(server.requests(), c.requests);
    ASSERT_GT(before, 0);
    EXPECT_LT(peak - before, kMemoryBoundKiB) << "resident memory rose from " << before << " KiB to " << peak;
    EXPECT_LT(longestGap, 1000) << "the GUI thread did not answer for " << longestGap << " ms";
    EXPECT_EQ(warnings.size(), c.dropped ? 1 : 0) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bar->property("newTessivaneAvailable").toBool(), c.offered);
    EXPECT_EQ(bar->property("nicons").toInt(), c.offered ? 1 : 0);
    if (!c.offered) {
        EXPECT_EQ(dialog->property("url").toString(), QString());
        EXPECT_EQ(dialog->property("version").toList(), (QVariantList{0, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, AnyReply, ::testing::ValuesIn(replyCases), caseName<ReplyCase>);

// The same over https, from a loopback server with a self-signed certificate
// for 127.0.0.1 (valid from 2000 to 2100) made for this test alone.
namespace {

const char kTestCertificate[] = R"pem(-----BEGIN CERTIFICATE-----
MIIBZzCCAQ2gAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABO7hVfxbDSj7zjvd
Fbteo+YsprU4NfPnrcQiOEF4BFVPCqOpafWDYVrSQWk3sH/J57ruFcVu+xU/1tdP
Y0V93HWjTjBMMA8GA1UdEwEB/wQFMAMBAf8wGgYDVR0RBBMwEYcEfwAAAYIJbG9j
YWxob3N0MB0GA1UdDgQWBBQsh8sNNo/9ERgFGn1DOBAluoMEKjAKBggqhkjOPQQD
AgNIADBFAiACWfNvOVBRIVtrL3tvW/16qT06cty2Oo+qmM+uCEL7agIhAKGHlq05
nE6QzHKPPLz/fSbHCM4Y/cm4DxW+ohao/2V5
-----END CERTIFICATE-----)pem";
const char kTestKey[] = R"pem(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgmQtzTpEuESbCuuxj
Yxubs0YWd5Q5QGydDutJoGbdwhShRANCAATu4VX8Ww0o+8473RW7XqPmLKa1ODXz
563EIjhBeARVTwqjqWn1g2Fa0kFpN7B/yee67hXFbvsVP9bXT2NFfdx1
-----END PRIVATE KEY-----)pem";

class TlsVersionServer : public QTcpServer {
public:
    explicit TlsVersionServer(QByteArray body) : m_body(std::move(body)) { listen(QHostAddress::LocalHost, 0); }

    QString address() const { return QStringLiteral("https://127.0.0.1:%1/versions").arg(serverPort()); }

    QList<QByteArray> requests;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(QSslCertificate(QByteArray(kTestCertificate)));
        socket->setPrivateKey(QSslKey(QByteArray(kTestKey), QSsl::Ec));
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            requests.append(request->left(request->indexOf("\r\n")));
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QByteArray m_body;
};

// Trusts the test's certificate while it lives, as a certificate authority.
class TrustTestCertificate {
public:
    TrustTestCertificate() : m_earlier(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_earlier;
        trusting.addCaCertificate(QSslCertificate(QByteArray(kTestCertificate)));
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustTestCertificate() { QSslConfiguration::setDefaultConfiguration(m_earlier); }

private:
    const QSslConfiguration m_earlier;
};

}  // namespace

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
