#pragma once
// Loopback servers of the update check's tests, and the replies they send:
// a canned reply over http (VersionServer) and over https (TlsVersionServer,
// with a certificate made for the tests alone), and any reply, however large
// or hostile, streamed from a thread of its own (StreamingServer), at once or
// at a pace of the test's choosing.
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace versionservers {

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

// The n-th piece of a reply's bytes; empty after the last.
using Pieces = std::function<std::string(std::uint64_t)>;
// How long to hold the n-th piece back before it is sent.
using Pause = std::function<std::chrono::milliseconds(std::uint64_t)>;

// A loopback HTTP server on a thread of its own. It answers the n-th request
// with the n-th reply (the last one over again after the last), written piece
// by piece at the pace the client takes it: a gigabyte costs it no memory, and
// none of its work falls on the GUI thread that the test watches. With a
// pause, each piece is held back that long first (a reply that stalls or
// drips); the server's end cuts a pause short.
class StreamingServer {
public:
    explicit StreamingServer(std::vector<Pieces> replies, Pause pause = nullptr)
        : m_replies(std::move(replies)), m_pause(std::move(pause))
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
        m_wake.notify_all();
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
            if (m_pause && !rest(m_pause(i)))
                return;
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

    // Waits that long; false when the server ends meanwhile.
    bool rest(std::chrono::milliseconds pause)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return !m_wake.wait_for(lock, pause, [this] { return m_stopping; });
    }

    const std::vector<Pieces> m_replies;
    const Pause m_pause;
    std::condition_variable m_wake;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    int m_client = -1;
    bool m_stopping = false;
    std::vector<std::string> m_requests;
};

inline constexpr std::uint64_t kKiB = 1024;
inline constexpr std::uint64_t kMiB = 1024 * kKiB;
inline constexpr std::uint64_t kGiB = 1024 * kMiB;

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
inline Body gzipped(const Body& body)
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
inline Pieces reply(Body body, Framing framing, const std::string& headers = {})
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

// A redirection to the given address.
inline Pieces redirectTo(const std::string& location)
{
    const std::string head = "HTTP/1.1 302 Found\r\nLocation: " + location +
                             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return [head](std::uint64_t i) { return i == 0 ? head : std::string(); };
}

// The same over https, from a loopback server with a self-signed certificate
// for 127.0.0.1 (valid from 2000 to 2100) made for the tests alone.
inline const char kTestCertificate[] = R"pem(-----BEGIN CERTIFICATE-----
MIIBZzCCAQ2gAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABO7hVfxbDSj7zjvd
Fbteo+YsprU4NfPnrcQiOEF4BFVPCqOpafWDYVrSQWk3sH/J57ruFcVu+xU/1tdP
Y0V93HWjTjBMMA8GA1UdEwEB/wQFMAMBAf8wGgYDVR0RBBMwEYcEfwAAAYIJbG9j
YWxob3N0MB0GA1UdDgQWBBQsh8sNNo/9ERgFGn1DOBAluoMEKjAKBggqhkjOPQQD
AgNIADBFAiACWfNvOVBRIVtrL3tvW/16qT06cty2Oo+qmM+uCEL7agIhAKGHlq05
nE6QzHKPPLz/fSbHCM4Y/cm4DxW+ohao/2V5
-----END CERTIFICATE-----)pem";
inline const char kTestKey[] = R"pem(-----BEGIN PRIVATE KEY-----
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

}  // namespace versionservers
