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

// Draws each byte from the global generator, so the content differs from run to run; bounded(256)
// excludes its upper limit and yields 0 to 255. With n = 0 the result is an empty array.
QByteArray randomBytes(int n)
{
    QByteArray b(n, '\0');
    for (char& c : b)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return b;
}

// Runs a whole transfer: StartWrite sends the request, then SendNextBlock is called until it stops
// returning More or the client leaves Sending. `blocks` counts those calls, a failing last one
// included, and stays 0 when StartWrite fails. The reason for a failure remains in
// client.lastError().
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
    // A TFTP transfer ends with a block shorter than 512 bytes. An empty file therefore takes one
    // empty block, 512 bytes take a full block and an empty one, and 100000 = 195 * 512 + 160
    // takes 196.
    for (const Case c : {Case{0, 1}, Case{512, 2}, Case{100000, 196}}) {
        SCOPED_TRACE(c.size);
        const QByteArray content = randomBytes(c.size);
        const QString local = root.filePath(QStringLiteral("local-%1.bin").arg(c.size));
        QFile f(local);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing flushes QFile's buffer; the client opens the file by its path and would
        // otherwise find it short.
        f.close();
        const QByteArray name = QByteArray("upload-") + QByteArray::number(c.size) + ".bin";
        // The server creates files only where one may be written.
        QFile target(QDir(served).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.close();
        // Read and write for others let in a server process that runs under a different account
        // from the test.
        target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                              QFileDevice::WriteOther);

        TftpServer server(served);
        CTFTPClient client;
        int blocks = 0;
        // An assertion, because comparing the files below means nothing after a failed transfer.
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
    // A bound socket that never answers. Its port is given to the clients below, so a request sent
    // to loopback in spite of a refusal would wait here to be seen.
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));

    struct Case
    {
        QString host;
        QByteArray name;
        QString path;
        const char* error;
    };
    // Each case spoils one argument and keeps the others valid, so the error text shows which
    // check refused it. A host name counts as a bad address just like an octet out of range, and
    // so does 0.0.0.0.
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
    // A client without a StartWrite has no transfer to continue: the call has to fail with an
    // error of its own.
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

    // In TFTP the server answers the request from a new port, and that port identifies the
    // transfer. `request` takes the request, `transfer` plays the right port, and `stranger` has
    // the same address but the wrong port.
    QUdpSocket request, transfer, stranger;
    ASSERT_TRUE(request.bind(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(transfer.bind(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    int dataAtTransfer = 0;
    int dataAtStranger = 0;
    // The test has no thread and no event loop of its own, so these handlers run while the client
    // waits inside StartWrite or SendNextBlock.
    QObject::connect(&request, &QUdpSocket::readyRead, [&] {
        const QNetworkDatagram wrq = request.receiveDatagram();
        // ACK (opcode 4) of block 0. The length is passed explicitly because the literal starts
        // with a zero byte and would otherwise give an empty array.
        transfer.writeDatagram(QByteArray("\0\4\0\0", 4), wrq.senderAddress(), wrq.senderPort());
    });
    QObject::connect(&transfer, &QUdpSocket::readyRead, [&] {
        const QNetworkDatagram data = transfer.receiveDatagram();
        ++dataAtTransfer;
        // The stranger's ERROR (opcode 5, code 1) goes out before the real ACK, so a client that
        // listened to any port would meet it first and give up.
        stranger.writeDatagram(QByteArray("\0\5\0\1nope\0", 9), data.senderAddress(), data.senderPort());
        transfer.writeDatagram(QByteArray("\0\4\0\1", 4), data.senderAddress(), data.senderPort());
    });
    QObject::connect(&stranger, &QUdpSocket::readyRead, [&] {
        // The datagram has to be read even though its content is not used: QUdpSocket does not
        // emit readyRead again while one is left pending.
        stranger.receiveDatagram();
        ++dataAtStranger;
    });

    CTFTPClient client;
    client.setServerPort(request.localPort());
    ASSERT_EQ(client.StartWrite(local, "small.bin", QStringLiteral("127.0.0.1")), Result::More)
        << client.lastError().toStdString();
    // Three bytes fit into one short block, which is first and last at once, so a single call
    // finishes the transfer.
    EXPECT_EQ(client.SendNextBlock(), Result::Finished) << client.lastError().toStdString();
    EXPECT_EQ(dataAtTransfer, 1) << "the stranger's error did not cause a resend";
    EXPECT_EQ(dataAtStranger, 0);
    EXPECT_EQ(client.bytesSent(), 3);
}

namespace {

// A TFTP server of the test's own that loses or repeats packets on cue. It
// answers from a transfer port of its own, as a real server does, keeps each
// block once and acknowledges a repeated block again.
class LossyPeer
{
public:
    // Block numbers read from a packet are never negative, so -1 switches an entry off. The peer
    // sets an entry back to -1 once it has acted, which makes each loss or repetition happen a
    // single time.
    struct Script
    {
        int dropFirstAckOf = -1;      // the first ACK of this block is lost
        int ignoreFirstDataOf = -1;   // the first DATA of this block is lost
        int duplicateFirstAckOf = -1; // the first ACK of this block arrives twice
        bool silentOnData = false;    // no DATA is ever answered
        // Empty means the normal ACK of block 0.
        QByteArray answerToRequest{}; // in place of the ACK of block 0
    };

    explicit LossyPeer(Script script) : m_script(std::move(script))
    {
        m_request.bind(QHostAddress::LocalHost, 0);
        m_transfer.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&m_request, &QUdpSocket::readyRead, [this] { onRequest(); });
        QObject::connect(&m_transfer, &QUdpSocket::readyRead, [this] { onData(); });
    }
    [[nodiscard]] std::uint16_t port() const { return m_request.localPort(); }

    // Filled before the script is applied, so it shows what the client sent and not what the peer
    // accepted.
    QList<int> dataBlocks; // every DATA packet that reached the peer, lost ones too
    QByteArray file;

private:
    // Four bytes: opcode 4, then the block number with its high byte first. Block 300 (0x012C)
    // ends in 01 2C.
    static QByteArray ack(int block)
    {
        QByteArray p("\0\4", 2);
        p.append(static_cast<char>((block >> 8) & 0xFF)).append(static_cast<char>(block & 0xFF));
        return p;
    }
    void onRequest()
    {
        const QNetworkDatagram wrq = m_request.receiveDatagram();
        // The ACKs in onData go to the sender remembered here, so the request has to come before
        // the first DATA.
        m_client = wrq.senderAddress();
        m_clientPort = static_cast<std::uint16_t>(wrq.senderPort());
        m_transfer.writeDatagram(m_script.answerToRequest.isEmpty() ? ack(0) : m_script.answerToRequest,
                                 m_client, m_clientPort);
    }
    void onData()
    {
        // Several datagrams may be waiting behind one readyRead, hence the loop.
        while (m_transfer.hasPendingDatagrams()) {
            const QByteArray p = m_transfer.receiveDatagram().data();
            // The casts keep bytes from 0x80 up from being sign-extended where char is signed: 01
            // 90 gives 400, while a negative low byte would set all the high bits.
            const int block = (static_cast<std::uint8_t>(p[2]) << 8) | static_cast<std::uint8_t>(p[3]);
            dataBlocks.append(block);
            if (m_script.silentOnData)
                continue;
            // Comes before the block is stored, so m_expected does not move and the resend is
            // taken as new.
            if (block == m_script.ignoreFirstDataOf) {
                m_script.ignoreFirstDataOf = -1;
                continue;
            }
            if (block == m_expected) {
                // The payload starts after the 4 bytes of opcode and block number.
                file.append(p.mid(4));
                ++m_expected;
            } else if (block != m_expected - 1) {
                // Neither the next block nor the last one stored: no ACK. A repeat of the last one
                // passes this point and is acknowledged without being stored again; with
                // m_expected at 3 that is block 2.
                continue;
            }
            // Here the block is already in `file`; just its ACK is lost, and the client's resend
            // must not add the data twice.
            if (block == m_script.dropFirstAckOf) {
                m_script.dropFirstAckOf = -1;
                continue;
            }
            m_transfer.writeDatagram(ack(block), m_client, m_clientPort);
            if (block == m_script.duplicateFirstAckOf) {
                m_script.duplicateFirstAckOf = -1;
                m_transfer.writeDatagram(ack(block), m_client, m_clientPort);
            }
        }
    }

    Script m_script;
    QUdpSocket m_request;
    QUdpSocket m_transfer;
    QHostAddress m_client;
    std::uint16_t m_clientPort = 0;
    // DATA starts at block 1; number 0 belongs to the ACK of the request.
    int m_expected = 1;
};

} // namespace

// Lost and repeated packets over a lossy peer; the waits pass on a manual clock.
TEST(TftpClient, LostPacketsAreSentAgainAndRepeatedAcksCostOneResend)
{
    test::TestEnvironment env;
    platform::ManualClock manual;
    platform::ScopedClock clock(manual);
    // 512 + 512 + 76 bytes: the short third block ends the transfer.
    const QByteArray content = randomBytes(1100); // blocks 1, 2 and 3
    const QString local = QDir(test::TestEnvironment::root()).filePath(QStringLiteral("lossy.bin"));
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();

    struct Case
    {
        const char* what;
        LossyPeer::Script script;
        Result result;
        // The block numbers the peer should log, resends included.
        QList<int> blocks;
        QString error;
    };
    // A lost ACK and a lost DATA look the same to the client, so both give 1, 2, 2, 3. In the
    // repeated case the peer acknowledges both copies of block 2, and the spare ACK then upsets
    // block 3 in the same way. Without an answer block 1 goes out four times before the client
    // fails. The last two cases fail in StartWrite, so no DATA is logged.
    const Case cases[] = {
        {"a lost ACK", {.dropFirstAckOf = 2}, Result::Finished, {1, 2, 2, 3}, {}},
        {"a lost DATA", {.ignoreFirstDataOf = 2}, Result::Finished, {1, 2, 2, 3}, {}},
        // The repeated ACK of block 1 is taken for a failed wait of block 2, and
        // every block after that goes twice.
        {"a repeated ACK", {.duplicateFirstAckOf = 1}, Result::Finished, {1, 2, 2, 3, 3}, {}},
        {"no answer to DATA",
         {.silentOnData = true},
         Result::Failed,
         {1, 1, 1, 1},
         QStringLiteral("No answer.")},
        {"an ERROR to the request",
         {.answerToRequest = QByteArray("\0\5\0\1Zugriff verweigert\0", 24)},
         Result::Failed,
         {},
         QStringLiteral("#1:Zugriff verweigert")},
        {"a padded ACK to the request",
         {.answerToRequest = QByteArray("\0\4\0\0\0", 5)},
         Result::Failed,
         {},
         QStringLiteral("No ACK found.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new peer for each case, since the script is used up and m_expected and `file` grow
        // during a transfer.
        LossyPeer peer(c.script);
        CTFTPClient client;
        int blocks = 0;
        // `blocks` is not checked here: it counts calls, while the packets, resends among them,
        // are in peer.dataBlocks.
        EXPECT_EQ(sendAll(client, local, "lossy.bin", peer.port(), blocks), c.result);
        EXPECT_EQ(peer.dataBlocks, c.blocks);
        if (c.result == Result::Finished) {
            EXPECT_EQ(peer.file, content);
            EXPECT_EQ(client.bytesSent(), content.size());
        } else {
            EXPECT_EQ(client.lastError(), c.error);
        }
    }
}
