// The program over its published pseudo-terminal, with socat on the other end.
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>

namespace {

// Runs the real program with a simulated echo device for each test and talks to it in two ways:
// commands and replies over its standard streams, data through the published port.
class PortProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The name has to be stored before the program starts. The temporary object ends with this
        // statement and writes the value out.
        QSettings(QStringLiteral("Qor"), QStringLiteral("Serlane"))
            .setValue(QStringLiteral("PortName"), "COM9");
        m_trace = QDir(test::TestEnvironment::root()).filePath(QStringLiteral("trace.txt"));
        // A trace left by an earlier test would be added to the byte totals.
        QFile::remove(m_trace);
        m_serlane.start(
            test::TestEnvironment::program(QStringLiteral("serlane")),
            {QStringLiteral("--simulate"), QStringLiteral("echo"), QStringLiteral("--trace"), m_trace});
        ASSERT_TRUE(m_serlane.waitForStarted()) << m_serlane.errorString().toStdString();
        expectLine("published COM9");
    }

    void TearDown() override
    {
        // A test may have ended the program itself; then only its exit is checked.
        if (m_serlane.state() == QProcess::Running) {
            m_serlane.write("quit\n");
            m_serlane.waitForFinished(30000);
        }
        // An orderly end exits with 0; a sanitizer's findings change that.
        EXPECT_EQ(m_serlane.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_serlane.exitCode(), 0) << m_serlane.readAllStandardError().toStdString();
    }

    // Waits for a line of the program's output; no time is assumed.
    void expectLine(const QByteArray& wanted)
    {
        // Lines already received are used up first, since waitForReadyRead reports only new data.
        // Lines that do not match are dropped, so a test must expect lines in the order they are
        // printed. The limit applies to each wait for output, not to the whole search.
        for (;;) {
            while (m_serlane.canReadLine()) {
                if (m_serlane.readLine().trimmed() == wanted)
                    return;
            }
            ASSERT_TRUE(m_serlane.waitForReadyRead(30000)) << "no " << wanted.constData();
        }
    }

    // Returns once the program has confirmed the command: "unplug" is answered by "done unplug".
    // Output that follows the confirmation is left for the next expectLine.
    void command(const QByteArray& line)
    {
        m_serlane.write(line + "\n");
        expectLine("done " + line);
    }

    static QString port()
    {
        return QDir(qEnvironmentVariable("QOR_PORTS_DIR")).filePath(QStringLiteral("COM9"));
    }

    static QByteArray echo(const QByteArray& data) { return test::echoThrough(port(), data); }

    test::ChildProcess m_serlane;
    QString m_trace;
};

TEST_F(PortProgramTest, TwoHundredThousandBytesComeBackInTransfersOfAtMost1024)
{
    EXPECT_EQ(QFile(port() + QStringLiteral(".description")).exists(), true);
    QFile description(port() + QStringLiteral(".description"));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    EXPECT_EQ(description.readAll().trimmed(), "SERLANE");

    QByteArray data(200000, '\0');
    // The fixed seed gives the same data in every run, so a failure can be repeated.
    QRandomGenerator random(14);
    for (char& c : data)
        c = static_cast<char>(random.bounded(256));
    EXPECT_EQ(echo(data), data);

    QFile trace(m_trace);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    qint64 largest = 0;
    qint64 out = 0;
    while (!trace.atEnd()) {
        // A trace line holds a direction and a length, such as "OUT 1024". The largest length is
        // taken over all lines, the sum over OUT alone.
        const QList<QByteArray> fields = trace.readLine().trimmed().split(' ');
        ASSERT_EQ(fields.size(), 2);
        largest = std::max(largest, fields[1].toLongLong());
        if (fields[0] == "OUT")
            out += fields[1].toLongLong();
    }
    EXPECT_LE(largest, 1024);
    EXPECT_EQ(out, data.size());
}

TEST_F(PortProgramTest, UnplugRemovesThePortAndReplugBringsItBack)
{
    test::ChildProcess socat;
    // Raw mode without echo keeps the terminal layer from changing the bytes or sending them back
    // itself.
    socat.start(QStringLiteral("socat"), {QStringLiteral("-"), port() + QStringLiteral(",raw,echo=0")});
    ASSERT_TRUE(socat.waitForStarted());
    socat.write(QByteArray(50000, 'x'));
    ASSERT_TRUE(socat.waitForReadyRead(30000)); // bytes are moving
    command("unplug");
    expectLine("removed COM9");
    EXPECT_FALSE(QFileInfo::exists(port()));
    EXPECT_FALSE(QFileInfo::exists(port() + QStringLiteral(".description")));
    EXPECT_TRUE(socat.waitForFinished(30000)); // the terminal went away under it

    command("plug");
    expectLine("published COM9");
    EXPECT_EQ(echo("after the replug"), "after the replug");

    // Not sent through command, because here the test waits for the removal line and the program's
    // end instead of a confirmation.
    m_serlane.write("quit\n");
    expectLine("removed COM9");
    ASSERT_TRUE(m_serlane.waitForFinished(30000));
    EXPECT_FALSE(QFileInfo::exists(port()));
}

TEST_F(PortProgramTest, AStalledPipeRecoversThroughThePort)
{
    // The stall is set before any data is sent, so the text can come back only if the pipe
    // recovers.
    command("stall-in");
    EXPECT_EQ(echo("stalled once"), "stalled once");
}

} // namespace
