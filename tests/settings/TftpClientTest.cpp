// The TFTP client against the system's TFTP server on loopback, and against a
// peer of the test's own for the answers a server should not give.
#include "support/TestEnvironment.h"
#include "support/TftpServer.h"

#include "settings/network/TFTPClient.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRandomGenerator>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using test::TftpServer;

using Result = CTFTPClient::Result;

QByteArray randomBytes(int n)
{
    QByteArray b(n, '\0');
    for (char& c : b)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return b;
}

Result sendAll(CTFTPClient& client, const QString& path, const QByteArray& name, std::uint16_t port,
               int& blocks)
{
    client.setServerPort(port);
    Result r = client.StartWrite(path, name, QStringLiteral("127.0.0.1"));
    blocks = 0;
    while (r == Result::More && client.state() == CTFTPClient::State::Sending) {
        r = client.SendNextBlock();
        ++blocks;
    }
    return r;
}

} // namespace

TEST(TftpClient, FilesArriveIdenticalAtTheServer)
{
    test::TestEnvironment env;
    const QDir root(test::TestEnvironment::root());
    root.mkpath(QStringLiteral("served"));
    const QString served = root.filePath(QStringLiteral("served"));
    struct Case
    {
        int size;
        int blocks;
    };
    for (const Case c : {Case{0, 1}, Case{512, 2}, Case{100000, 196}}) {
        SCOPED_TRACE(c.size);
        const QByteArray content = randomBytes(c.size);
        const QString local = root.filePath(QStringLiteral("local-%1.bin").arg(c.size));
        QFile f(local);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        const QByteArray name = QByteArray("upload-") + QByteArray::number(c.size) + ".bin";
        // The server creates files only where one may be written.
        QFile target(QDir(served).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.close();
        target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                              QFileDevice::WriteOther);

        TftpServer server(served);
        CTFTPClient client;
        int blocks = 0;
        ASSERT_EQ(sendAll(client, local, name, server.port, blocks), Result::Finished)
            << client.lastError().toStdString();
        EXPECT_EQ(blocks, c.blocks);
        EXPECT_EQ(client.bytesSent(), c.size);
        QFile arrived(target.fileName());
        ASSERT_TRUE(arrived.open(QIODevice::ReadOnly));
        EXPECT_EQ(arrived.readAll(), content);
    }
}

TEST(TftpClient, RefusesWhatCannotBeSent)
{
    test::TestEnvironment env;
    const QString local = QDir(test::TestEnvironment::root()).filePath(QStringLiteral("f.bin"));
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));

    struct Case
    {
        QString host;
        QByteArray name;
        QString path;
        const char* error;
    };
    const Case cases[] = {
        {QStringLiteral("999.1.1.1"), "a", local, "Bad host address."},
        {QStringLiteral("tank.local"), "a", local, "Bad host address."},
        {QStringLiteral("0.0.0.0"), "a", local, "Bad host address."},
        {QStringLiteral("127.0.0.1"), "a", local + QStringLiteral(".missing"), "Can't open file."},
        {QStringLiteral("127.0.0.1"), QByteArray(513, 'n'), local, "Can't create read req."},
    };
    for (const Case& c : cases) {
        CTFTPClient client;
        client.setServerPort(peer.localPort());
        EXPECT_EQ(client.StartWrite(c.path, c.name, c.host), Result::Failed);
        EXPECT_EQ(client.lastError().toStdString(), c.error);
    }
    EXPECT_FALSE(peer.hasPendingDatagrams()) << "nothing was sent";
    CTFTPClient idle;
    EXPECT_EQ(idle.SendNextBlock(), Result::Failed);
    EXPECT_EQ(idle.lastError(), QStringLiteral("Not connected."));
}

// Another port of the same machine answers in the device's place: ignored.
TEST(TftpClient, OnlyTheDevicesTransferPortIsHeard)
{
    test::TestEnvironment env;
    const QString local = QDir(test::TestEnvironment::root()).filePath(QStringLiteral("small.bin"));
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();

    QUdpSocket request, transfer, stranger;
    ASSERT_TRUE(request.bind(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(transfer.bind(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    int dataAtTransfer = 0;
    int dataAtStranger = 0;
    QObject::connect(&request, &QUdpSocket::readyRead, [&] {
        const QNetworkDatagram wrq = request.receiveDatagram();
        transfer.writeDatagram(QByteArray("\0\4\0\0", 4), wrq.senderAddress(), wrq.senderPort());
    });
    QObject::connect(&transfer, &QUdpSocket::readyRead, [&] {
        const QNetworkDatagram data = transfer.receiveDatagram();
        ++dataAtTransfer;
        stranger.writeDatagram(QByteArray("\0\5\0\1nope\0", 9), data.senderAddress(), data.senderPort());
        transfer.writeDatagram(QByteArray("\0\4\0\1", 4), data.senderAddress(), data.senderPort());
    });
    QObject::connect(&stranger, &QUdpSocket::readyRead, [&] {
        stranger.receiveDatagram();
        ++dataAtStranger;
    });

    CTFTPClient client;
    client.setServerPort(request.localPort());
    ASSERT_EQ(client.StartWrite(local, "small.bin", QStringLiteral("127.0.0.1")), Result::More)
        << client.lastError().toStdString();
    EXPECT_EQ(client.SendNextBlock(), Result::Finished) << client.lastError().toStdString();
    EXPECT_EQ(dataAtTransfer, 1) << "the stranger's error did not cause a resend";
    EXPECT_EQ(dataAtStranger, 0);
    EXPECT_EQ(client.bytesSent(), 3);
}
