#ifndef VERSIONREQUEST_H
#define VERSIONREQUEST_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTcpSocket;

/*
 * One HTTP/1.1 GET of the update check's version list, over http or https,
 * read on the GUI thread in small pieces and never held beyond fixed bounds:
 * a reply whose headers pass kMaxHeadBytes, whose body announces or delivers
 * more than kMaxBytes, or that comes compressed or in a transfer encoding
 * other than chunks (the request asks for neither) is dropped at once, with
 * one warning that says why.
 * received() hands over the body of a whole reply of status 200; failed()
 * ends every other outcome. Up to kMaxRedirects redirections are followed,
 * never from https to http. There is no time-out.
 */
class VersionRequest : public QObject {
    Q_OBJECT

public:
    /* The version list is a few hundred bytes: room for a hundred times that. */
    static constexpr int kMaxBytes = 64 * 1024;
    /* Status line and headers: a real server's take a few hundred bytes. */
    static constexpr int kMaxHeadBytes = 16 * 1024;
    static constexpr int kMaxRedirects = 5;

    explicit VersionRequest(QObject* parent = nullptr);
    ~VersionRequest() override;

    /* Starts the request; one that is still running is given up first. */
    Q_INVOKABLE void get(const QString& address);

signals:
    void received(const QString& text);
    void failed();

private:
    enum class Framing { Length, Chunks, Close };
    enum class ChunkPart { Size, Data, DataEnd, Trailer, Done };

    void request(const QUrl& url);
    void readSome();
    bool readHead(const QByteArray& data);
    /* Takes the part of the body that has arrived; false once the request has ended. */
    bool readBody(const QByteArray& data);
    bool readChunks(const QByteArray& data);
    bool bodyComplete() const;
    void closed();
    void socketError();
    void succeed();
    /* Ends the request without a reply: quietly for an ordinary failure
     * (unreachable, another status, a reply cut short), with a warning for
     * a reply too long or in an encoding not read. */
    void fail(const QString& why);
    void drop(const QString& why);
    void release();

    QPointer<QTcpSocket> m_socket;
    QUrl m_url;
    int m_redirects = 0;
    bool m_headDone = false;
    QByteArray m_head;
    Framing m_framing = Framing::Close;
    qint64 m_length = 0;
    ChunkPart m_chunkPart = ChunkPart::Size;
    qint64 m_chunkLeft = 0;
    int m_trailerBytes = 0;
    QByteArray m_pending;  // chunk framing not yet read whole
    QByteArray m_body;
};

#endif // VERSIONREQUEST_H
