// The update check as the program makes it: the address from --updateurl, one
// GET answered by a loopback server of the test's own, the icons from the reply.
#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>

#include "QmlHost.h"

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

class UpdateCheck : public ::testing::TestWithParam<Case> {};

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

INSTANTIATE_TEST_SUITE_P(Replies, UpdateCheck, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });
