// Serial ports on a pseudo-terminal, the port directory, the archive codec,
// Windows-1252 text and safe file replacement.
#include "platform/Archive.h"
#include "platform/PortDirectory.h"
#include "platform/SafeFile.h"
#include "platform/SerialPort.h"
#include "platform/Wait.h"
#include "platform/Windows1252.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Owns both ends of a pseudo-terminal. A test plays the device on `master`, while the port under
// test opens the terminal by `path`. The slave stays open here too, so the line outlives each open
// and close of the port.
struct Pty
{
    Pty()
    {
        char name[256] = {};
        ::openpty(&master, &slave, name, nullptr, nullptr);
        // A raw line, as a device's: a cooked one would echo what the master
        // writes, whenever its line discipline gets to it.
        termios t{};
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
        path = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        ::close(master);
        ::close(slave);
    }
    int master = -1;
    int slave = -1;
    QString path;
};

} // namespace

TEST(SerialPort, OpensAPseudoTerminalFlushedAndLockedAgainstASecondOpener)
{
    Pty pty;
    // Left over from an earlier user of the line. The kernel hands bytes from
    // the master to the slave later, on a work queue: under load they could
    // arrive after the flush of the open and look like new ones, so the test
    // waits until they are there.
    ASSERT_EQ(::write(pty.master, "old", 3), 3);
    pollfd arrived{pty.slave, POLLIN, 0};
    ASSERT_EQ(::poll(&arrived, 1, 5000), 1);
    // poll() only tells that something has arrived; the count shows that all three bytes are there
    // before the port is opened.
    int queued = 0;
    ASSERT_EQ(::ioctl(pty.slave, FIONREAD, &queued), 0);
    ASSERT_EQ(queued, 3);
    auto port = platform::makeSerialPort(pty.path);
    ASSERT_TRUE(port->open()) << port->errorText().toStdString();
    EXPECT_TRUE(port->setLine({}));
    EXPECT_TRUE(port->setDataTerminalReady(true));
    EXPECT_TRUE(port->setRequestToSend(true));
    // The three bytes counted above are gone, so the open has discarded them.
    EXPECT_EQ(port->bytesAvailable(), 0);

    auto second = platform::makeSerialPort(pty.path);
    // The lock lasts as long as the first port is open: the same object opens successfully at the
    // end, after the close.
    EXPECT_FALSE(second->open());

    ASSERT_EQ(::write(pty.master, "new", 3), 3);
    ASSERT_TRUE(platform::waitForBytes(*port, 3, 5000ms));
    // Asking for more than has arrived returns what is there, without waiting for ten bytes.
    EXPECT_EQ(port->read(10), QByteArray("new"));

    EXPECT_EQ(port->write("out"), 3);
    char buffer[8] = {};
    // The read on the master below would block if nothing had been sent, so the port's output has
    // to drain first.
    ASSERT_TRUE(platform::waitUntil([&] { return port->bytesToWrite() == 0; }, 5000ms));
    ASSERT_EQ(::read(pty.master, buffer, sizeof buffer), 3);
    EXPECT_EQ(QByteArray(buffer, 3), QByteArray("out"));
    port->close();
    EXPECT_TRUE(second->open());
}

TEST(PortDirectory, LinksNameThePortsAndDeadLinksAreIgnored)
{
    Pty pty;
    const QDir dir(platform::portDirectory());
    ASSERT_TRUE(platform::publishComPort(7, pty.path, QStringLiteral("SERLANE")));
    // COM9 has a proper name but no target, COM1A a live target but no proper name. Neither may
    // show up in the list, which leaves COM7 alone.
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/tty"), dir.filePath(QStringLiteral("COM9"))));
    ASSERT_TRUE(QFile::link(pty.path, dir.filePath(QStringLiteral("COM1A"))));

    EXPECT_EQ(platform::comPortDevice(7), pty.path);
    EXPECT_FALSE(platform::comPortDevice(9).has_value());
    // With the directory set, the machine's own terminals are not used.
    EXPECT_FALSE(platform::comPortDevice(1).has_value());
    const auto ports = platform::listComPorts();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports.front().number, 7);
    EXPECT_EQ(ports.front().description, QStringLiteral("SERLANE"));

    platform::withdrawComPort(7);
    platform::withdrawComPort(9);
    // Not a port name, so no port number could withdraw it; the test removes the link itself.
    QFile::remove(dir.filePath(QStringLiteral("COM1A")));
    EXPECT_TRUE(platform::listComPorts().empty());
}

TEST(PortDirectory, ComNames)
{
    EXPECT_EQ(platform::parseComName(QStringLiteral("com12")), 12);
    EXPECT_EQ(platform::parseComName(QStringLiteral("COM3")), 3);
    // The whole text has to match: a missing number, a trailing blank or a trailing letter each
    // give no value, not a partial one.
    for (const char* bad : {"COM", "COM1 ", "COM3A", "LPT1", ""})
        EXPECT_FALSE(platform::parseComName(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Archive, IntegersAndStringsRoundTripAndShortDataFails)
{
    platform::ArchiveWriter w;
    w.writeU16(0x0401);
    w.writeI32(-2);
    w.writeString(QStringLiteral("Kühl"));
    w.writeString(QString(70000, QLatin1Char('z')));
    // Little-endian: 0x0401 is stored as 01 04, and -2 as FE FF FF FF.
    EXPECT_EQ(w.data().left(6), QByteArray::fromHex("0104FEFFFFFF"));
    // FF FE FF marks UTF-16 text and 04 counts its units, not its bytes. Four units take eight
    // bytes, so the next string starts at 6 + 4 + 8 = 18.
    EXPECT_EQ(w.data().mid(6, 4 + 8),
              QByteArray::fromHex("FFFEFF04") + QByteArray::fromHex("4B00FC0068006C00"));
    // 70000 units need the u32 length: FF FE FF FF FF FF 70 11 01 00.
    EXPECT_EQ(w.data().mid(18, 10), QByteArray::fromHex("FFFEFFFFFFFF70110100"));

    platform::ArchiveReader r(w.data());
    EXPECT_EQ(r.readU16(), 0x0401);
    EXPECT_EQ(r.readI32(), -2);
    EXPECT_EQ(r.readString(), QStringLiteral("Kühl"));
    EXPECT_EQ(r.readString().size(), 70000);
    EXPECT_FALSE(r.failed());
    // All data has been consumed, so this read runs past the end: it returns 0 and only the
    // failure flag tells it from a stored zero.
    EXPECT_EQ(r.readU8(), 0);
    EXPECT_TRUE(r.failed());

    // 8-bit text without the marker is Windows-1252.
    platform::ArchiveReader ansi(QByteArray::fromHex("0380E441"));
    // 03 is the length in bytes; 80, E4 and 41 are the euro sign, ä and A.
    EXPECT_EQ(ansi.readString(), QStringLiteral("\u20ac\u00e4A"));
    // FF announces a 16-bit length, here 10 00 = 16, but only three bytes follow. The reader
    // returns no partial text.
    platform::ArchiveReader tooLong(QByteArray::fromHex("FF1000414141"));
    EXPECT_TRUE(tooLong.readString().isEmpty());
    EXPECT_TRUE(tooLong.failed());
}

TEST(Windows1252, TextFilesUseCrLf)
{
    // U+4E00 has no Windows-1252 code and becomes a question mark; the bullet becomes 0x95.
    EXPECT_EQ(platform::toWindows1252(QStringLiteral("\u20ac\u00fc\u2022\u4e00")),
              QByteArray("\x80\xfc\x95?"));
    // Windows-1252 assigns no character to 0x81; it maps to U+0081, so the byte is not lost.
    EXPECT_EQ(platform::fromWindows1252(QByteArray("\x80\x81\x9f")), QStringLiteral("\u20ac\u0081\u0178"));
    EXPECT_EQ(platform::textFileBytes({QStringLiteral("a"), QStringLiteral("ü")}),
              QByteArray("a\r\n\xfc\r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    // Mixed line ends and a last line without one: each still gives a clean entry, with no
    // carriage return left on "one".
    ASSERT_TRUE(platform::replaceFile(path, QByteArray("one\r\ntwo\nthree")));
    EXPECT_EQ(platform::readTextFile(path),
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_FALSE(platform::readTextFile(dir.filePath(QStringLiteral("missing"))).has_value());
}

TEST(SafeFile, ReplacesWholeAndSetsDamagedFilesAside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.dat"));
    ASSERT_TRUE(platform::replaceFile(path, "first"));
    QString aside;
    ASSERT_TRUE(platform::setAside(path, &aside));
    EXPECT_EQ(aside, path + QStringLiteral(".damaged"));
    // A second file of the same name must not overwrite the first one set aside, so it gets a
    // number, starting at 2.
    ASSERT_TRUE(platform::replaceFile(path, "second"));
    ASSERT_TRUE(platform::setAside(path, &aside));
    EXPECT_EQ(aside, path + QStringLiteral(".damaged-2"));
    EXPECT_FALSE(QFile::exists(path));
    // With the file already gone there is nothing to move, which counts as success.
    EXPECT_TRUE(platform::setAside(path));

    // f.dat.damaged is a regular file by now, so nothing can be created beneath it. This makes the
    // write fail without relying on file permissions.
    const platform::FileResult failed =
        platform::replaceFile(dir.filePath(QStringLiteral("f.dat.damaged/x")), "y");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
}
