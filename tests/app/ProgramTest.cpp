#include "support/ChildProcess.h"
#include "support/Simulator.h"
#include "support/XServer.h"

#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

namespace {

// The real program under its own X server, driven by real mouse and key events.
TEST(NerevoProgram, ConnectsTheNamedConnectionDisconnectsReconnectsAndEndsThroughItsMenu)
{
    test::Simulator sim;
    ASSERT_TRUE(sim.start(QStringLiteral("vantorix4"))) << sim.error().toStdString();
    {
        devlink::CConnectionArray list(platform::dataFolder());
        // The program starts on this one connection, whatever an earlier test saved.
        while (list.GetCount() > 0)
            list.RemoveAt(0);
        auto c = std::make_unique<devlink::CConnection>();
        c->name = QStringLiteral("Aquarium");
        c->interfaceKind = static_cast<int>(devlink::Interface::Tcp);
        c->ipAddress = QStringLiteral("127.0.0.1");
        c->tcpPort = sim.tcpPort();
        c->deviceFamily = 8;
        ASSERT_TRUE(list.Add(std::move(c)));
        ASSERT_TRUE(list.Save());
    }
    platform::setSetting(QStringLiteral("Settings"), QStringLiteral("Language"), 0);
    platform::setSetting(QStringLiteral("Tip"), QStringLiteral("StartUp"), 1);
    test::XServer x;
    ASSERT_TRUE(x.ready());
    test::ChildProcess run;
    run.setProcessEnvironment(x.environment());
    run.setProcessChannelMode(QProcess::SeparateChannels);
    run.setReadChannel(QProcess::StandardOutput);
    const QString bin = QCoreApplication::applicationDirPath();
    // The trace file is the simulator's; the script watches it for the start page.
    run.start(QStringLiteral(NEREVO_SOURCE_DIR "/tests/app/drive-nerevo.sh"),
              {bin + QStringLiteral("/nerevo"), sim.traceFile(), QStringLiteral("Aquarium")});
    while (!run.canReadLine() && run.waitForReadyRead(20000)) {
    }
    ASSERT_TRUE(run.canReadLine());
    const qint64 program = run.readLine().trimmed().toLongLong();
    ASSERT_GT(program, 0);
    const bool finished = run.waitForFinished(60000);
    if (!finished) {
        ::kill(static_cast<pid_t>(program), SIGKILL);
        run.kill();
        run.waitForFinished(5000);
    }
    ASSERT_TRUE(finished) << run.readAllStandardError().toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    // It read the start page twice and wrote nothing but the accessory
    // selections of reading the bus devices.
    EXPECT_GE(sim.trace().filter(QRegularExpression(QStringLiteral("^R 906$"))).size(), 2);
    EXPECT_EQ(sim.trace().filter(QRegularExpression(QStringLiteral("^[WB] (?!10805 )"))), QStringList());
    // The command line switched automatic connecting on for good.
    EXPECT_EQ(platform::setting(QStringLiteral("Settings"), QStringLiteral("AutoConnect")).toInt(), 1);
    devlink::CConnectionArray after(platform::dataFolder());
    ASSERT_EQ(after.GetCount(), 1);
    EXPECT_EQ(after.GetAt(0)->deviceFamily, 8);
}

} // namespace
