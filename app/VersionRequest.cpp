/*
 * Fetches one text over HTTP or HTTPS with its own small HTTP/1.1 client, driven by socket
 * signals. get starts a request; readSome feeds each piece to readHead until the headers are
 * complete and to readBody after that, and closed judges a reply that the server ended. Sizes are
 * checked as the bytes arrive. The outcome is sent as received or failed after release has cleared
 * the state; a new get before that abandons the old request without a signal.
 */
#include "VersionRequest.h"

#include <QDebug>
#include <QList>
#include <QSslSocket>
#include <QTcpSocket>

#include <algorithm>

namespace {

/* Bytes taken from the socket at a time; also the socket's own buffer. */
constexpr qint64 kPiece = 16 * 1024;
/* A chunk's size line or a trailer line: a few hexadecimal digits or a short header. */
constexpr int kMaxLine = 1024;

/* The value of the first header of that name (case-insensitive), null when
 * there is none. */
QByteArray headerValue(const QList<QByteArray>& lines, const QByteArray& name)
{
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0 && lines[i].left(colon).trimmed().toLower() == name) {
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            // A header that is there but empty must not come back null, which means absent: an
            // empty Content-Length is then refused as no number instead of being ignored.
            return value.isNull() ? QByteArray("") : value;
        }
    }
    return QByteArray();
}

bool isRedirection(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

VersionRequest::VersionRequest(QObject* parent) : QObject(parent) {}

VersionRequest::~VersionRequest()
{
    release();
}

void VersionRequest::get(const QString& address)
{
    // Reset here and not in request, which redirections call too; the count has to survive from
    // hop to hop.
    m_redirects = 0;
    request(QUrl(address));
}

void VersionRequest::request(const QUrl& url)
{
    release();
    m_url = url;
    m_headDone = false;
    m_framing = Framing::Close;
    m_length = 0;
    m_chunkPart = ChunkPart::Size;
    m_chunkLeft = 0;
    m_trailerBytes = 0;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        fail(QStringLiteral("not a web address: ") + url.toString());
        return;
    }
    const bool secure = scheme == "https";
    QTcpSocket* socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    /* The socket stops reading from the network while this much waits. */
    socket->setReadBufferSize(kPiece);

    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    // A URL without a path gives an empty target or one such as ?a=1; the request line needs / or
    // /?a=1.
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    /* Only a body that can be bounded as it arrives: a compressed one of a
     * few kilobytes on the wire can stand for gigabytes. */
    const QByteArray head = "GET " + target + " HTTP/1.1\r\nHost: " + host +
                            "\r\nAccept: application/json\r\nAccept-Encoding: identity\r\n"
                            "Connection: close\r\n\r\n";
    // Written once the connection stands, for https only after the TLS handshake. The captures are
    // by value, as the locals are gone by then.
    auto send = [socket, head] { socket->write(head); };
    if (secure)
        connect(static_cast<QSslSocket*>(socket), &QSslSocket::encrypted, this, send);
    else
        connect(socket, &QAbstractSocket::connected, this, send);
    connect(socket, &QIODevice::readyRead, this, &VersionRequest::readSome);
    connect(socket, &QAbstractSocket::disconnected, this, &VersionRequest::closed);
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    connect(socket, &QAbstractSocket::errorOccurred, this, &VersionRequest::socketError);
#else
    connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QAbstractSocket::error), this,
            &VersionRequest::socketError);
#endif
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    if (secure)
        static_cast<QSslSocket*>(socket)->connectToHostEncrypted(url.host(), port);
    else
        socket->connectToHost(url.host(), port);
}

void VersionRequest::readSome()
{
    // Reads until nothing is left, as bytes left behind would bring no new readyRead by
    // themselves. When a handler returns false, the socket has been released or replaced by a
    // redirection's, so reading must stop.
    while (m_socket) {
        const QByteArray data = m_socket->read(kPiece);
        if (data.isEmpty())
            return;
        if (!(m_headDone ? readBody(data) : readHead(data)))
            return;
    }
}

bool VersionRequest::readHead(const QByteArray& data)
{
    // The blank line may be split between two reads, so the search goes back 3 bytes: with 100
    // bytes held, it starts at 97.
    const int from = std::max(0, m_head.size() - 3);
    m_head += data;
    const int end = m_head.indexOf("\r\n\r\n", from);
    if (end < 0 || end > kMaxHeadBytes) {
        if (m_head.size() <= kMaxHeadBytes)
            return true;
        drop(QStringLiteral("its headers are longer than %1 bytes").arg(kMaxHeadBytes));
        return false;
    }
    const QByteArray rest = m_head.mid(end + 4);
    QList<QByteArray> lines = m_head.left(end).split('\n');
    m_head = QByteArray();
    m_headDone = true;
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }

    const QList<QByteArray> statusLine = lines.first().split(' ');
    bool known = false;
    // HTTP/1.1 200 OK gives 200 here; value(1) is empty when that part is missing, and known turns
    // false.
    const int status = statusLine.value(1).toInt(&known);
    if (!statusLine.first().startsWith("HTTP/1.") || !known) {
        fail(QStringLiteral("not an HTTP reply"));
        return false;
    }
    const QByteArray location = headerValue(lines, "location");
    if (isRedirection(status) && !location.isEmpty()) {
        // A relative location is resolved against the current address. The count is raised before
        // the comparison, so exactly kMaxRedirects hops are allowed; going from http to https is
        // permitted, the reverse is not.
        const QUrl next = m_url.resolved(QUrl::fromEncoded(location));
        if (++m_redirects > kMaxRedirects)
            fail(QStringLiteral("more than %1 redirections").arg(kMaxRedirects));
        else if (m_url.scheme().toLower() == "https" && next.scheme().toLower() != "https")
            fail(QStringLiteral("a redirection from https to ") + next.scheme());
        else
            request(next);
        return false;
    }
    // Also reached by a redirection that names no location.
    if (status != 200) {
        fail(QStringLiteral("status %1").arg(status));
        return false;
    }
    const QByteArray encoding = headerValue(lines, "content-encoding").toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
        drop(QStringLiteral("it is compressed (%1)").arg(QString::fromLatin1(encoding.left(32))));
        return false;
    }
    const QByteArray transfer = headerValue(lines, "transfer-encoding").toLower();
    const QByteArray length = headerValue(lines, "content-length");
    // Chunked framing takes precedence when a length is given too. With neither, m_framing stays
    // Close and the body runs until the connection ends.
    if (!transfer.isNull()) {
        if (transfer != "chunked") {
            drop(QStringLiteral("its transfer encoding is not supported (%1)")
                     .arg(QString::fromLatin1(transfer.left(32))));
            return false;
        }
        m_framing = Framing::Chunks;
    } else if (!length.isNull()) {
        m_length = length.toLongLong(&known);
        if (!known || m_length < 0) {
            fail(QStringLiteral("its length is no number"));
            return false;
        }
        if (m_length > kMaxBytes) {
            drop(QStringLiteral("it announces %1 bytes, more than %2").arg(m_length).arg(kMaxBytes));
            return false;
        }
        m_framing = Framing::Length;
    }
    // Called even when rest is empty, since a Content-Length of 0 is complete at once and no
    // further data would come to show it.
    return readBody(rest);
}

bool VersionRequest::readBody(const QByteArray& data)
{
    if (m_framing == Framing::Chunks) {
        if (!readChunks(data))
            return false;
    } else {
        /* What follows a body of known length is no part of it. */
        m_body += m_framing == Framing::Length ? data.left(int(m_length - m_body.size())) : data;
        // Tested after appending, so the body can exceed the limit by at most one read before it
        // is dropped.
        if (m_body.size() > kMaxBytes) {
            drop(QStringLiteral("it is longer than %1 bytes").arg(kMaxBytes));
            return false;
        }
    }
    if (bodyComplete()) {
        succeed();
        return false;
    }
    return true;
}

// Works through m_pending as a state machine; true means that it needs more bytes or is done,
// false that the request has ended. The bytes 4 CRLF abcd CRLF 0 CRLF CRLF go through Size (4),
// Data (abcd), DataEnd, Size (0), Trailer and Done, wherever the reads cut them.
bool VersionRequest::readChunks(const QByteArray& data)
{
    m_pending += data;
    for (;;) {
        switch (m_chunkPart) {
        case ChunkPart::Size:
        case ChunkPart::Trailer: {
            const int end = m_pending.indexOf("\r\n");
            if (end < 0) {
                if (m_pending.size() <= kMaxLine)
                    return true;
                fail(QStringLiteral("a chunk line longer than %1 bytes").arg(kMaxLine));
                return false;
            }
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 2);
            if (m_chunkPart == ChunkPart::Trailer) {
                // The sum over the trailer lines is limited, so an endless run of short ones is
                // dropped too.
                m_trailerBytes += end + 2;
                if (m_trailerBytes > kMaxHeadBytes) {
                    drop(QStringLiteral("its trailers are longer than %1 bytes").arg(kMaxHeadBytes));
                    return false;
                }
                if (line.isEmpty())
                    m_chunkPart = ChunkPart::Done;
                break;
            }
            bool known = false;
            // Hexadecimal, with anything after a semicolon ignored: 1a;x=y means 26 bytes.
            const qint64 size = line.split(';').first().trimmed().toLongLong(&known, 16);
            if (!known || size < 0) {
                fail(QStringLiteral("a chunk without its size"));
                return false;
            }
            // Compared by subtraction, because adding a size near the top of qint64 to the bytes
            // held would overflow.
            if (size > kMaxBytes - m_body.size()) {
                drop(QStringLiteral("it is longer than %1 bytes").arg(kMaxBytes));
                return false;
            }
            m_chunkLeft = size;
            m_chunkPart = size == 0 ? ChunkPart::Trailer : ChunkPart::Data;
            break;
        }
        case ChunkPart::Data: {
            const int take = int(std::min<qint64>(m_chunkLeft, m_pending.size()));
            m_body += m_pending.left(take);
            m_pending.remove(0, take);
            m_chunkLeft -= take;
            if (m_chunkLeft > 0)
                return true;
            m_chunkPart = ChunkPart::DataEnd;
            break;
        }
        case ChunkPart::DataEnd:
            // The two bytes may come in separate reads, so one alone is no verdict yet.
            if (m_pending.size() < 2)
                return true;
            if (!m_pending.startsWith("\r\n")) {
                fail(QStringLiteral("a chunk longer than its size"));
                return false;
            }
            m_pending.remove(0, 2);
            m_chunkPart = ChunkPart::Size;
            break;
        case ChunkPart::Done:
            return true;
        }
    }
}

// With Close framing the bytes cannot show the end, so the answer is false and closed() decides.
bool VersionRequest::bodyComplete() const
{
    switch (m_framing) {
    case Framing::Length:
        return m_body.size() >= m_length;
    case Framing::Chunks:
        return m_chunkPart == ChunkPart::Done;
    case Framing::Close:
        break;
    }
    return false;
}

void VersionRequest::closed()
{
    /* What the socket still holds arrived before the close. */
    const QTcpSocket* socket = m_socket.data();
    readSome();
    // readSome may have finished the request or started a redirection's. The old socket is deleted
    // later, not at once, so a new one cannot have the same address.
    if (!m_socket || m_socket != socket)
        return;
    if (m_headDone && m_framing == Framing::Close)
        succeed();
    else
        fail(m_headDone ? QStringLiteral("the reply was cut short")
                        : QStringLiteral("the connection closed before a reply"));
}

void VersionRequest::socketError()
{
    /* The server's close ends a reply; closed() judges it. */
    if (!m_socket || m_socket->error() == QAbstractSocket::RemoteHostClosedError)
        return;
    fail(m_socket->errorString());
}

void VersionRequest::succeed()
{
    const QString text = QString::fromUtf8(m_body);
    release();
    emit received(text);
}

void VersionRequest::fail(const QString& why)
{
    qDebug().noquote() << "update check:" << why;
    release();
    emit failed();
}

void VersionRequest::drop(const QString& why)
{
    qWarning().noquote() << "update check: dropped the reply:" << why;
    release();
    emit failed();
}

void VersionRequest::release()
{
    if (QTcpSocket* socket = m_socket.data()) {
        // The pointer is cleared and the signals are cut before abort(), which could otherwise
        // call closed() from inside. deleteLater is needed because release can run within one of
        // this socket's own signals.
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_head = QByteArray();
    m_pending = QByteArray();
    m_body = QByteArray();
}
