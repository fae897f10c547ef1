// How much a settings backup adds to the time on the wire: 5,000 entries read
// from the simulated controller over a pseudo-terminal paced at 38400 baud,
// against the wire time of the requests and answers. Prints the ratio and its
// limit; exits 1 when it is over the limit.
#include "link/BusFrame.h"
#include "model/SettingsBackup.h"
#include "model/Vantorix4.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kEntries = 5000;
constexpr int kFirst = 30000; // numbers the simulated controller has no other use for
constexpr int kBaud = 38400;
constexpr int kCom = 7;
constexpr double kLimit = 1.10;

// The answer to a read of a parameter with four number nibbles and the value
// 0: header (5), echo (4), one value nibble, trailer (3).
constexpr int kAnswerBytes = 5 + 4 + 1 + 3;

bool startSimulator(QProcess& sim)
{
    QStringList args = {QStringLiteral("--device"), QStringLiteral("vantorix4"),   QStringLiteral("--com"),
                        QString::number(kCom),      QStringLiteral("--baud-pace"), QString::number(kBaud)};
    for (int i = 0; i < kEntries; ++i)
        args << QStringLiteral("--set") << QStringLiteral("%1=0").arg(kFirst + i);
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/qorsim"), args);
    if (!sim.waitForStarted(5000))
        return false;
    while (sim.waitForReadyRead(10000)) {
        while (sim.canReadLine()) {
            if (sim.readLine().startsWith("ready"))
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    qputenv("QOR_PORTS_DIR", root.filePath(QStringLiteral("ports")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    QDir().mkpath(root.filePath(QStringLiteral("ports")));
    QCoreApplication app(argc, argv);

    QProcess sim;
    if (!startSimulator(sim)) {
        std::printf("backup at 38400 baud: the simulator did not start\n");
        return 1;
    }
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt usePrompt(prompt);
    devlink::CConnection connection;
    connection.comPort = kCom;
    connection.baudRate = kBaud;
    CVantorix4 device;
    connection.device = &device;
    if (!device.Connect(&connection)) {
        std::printf("backup at 38400 baud: no connection\n");
        return 1;
    }
    QStringList definition = {QStringLiteral("[STARTBLOCK]"), QStringLiteral("BLOCKCOUNT=%1").arg(kEntries),
                              QStringLiteral("%1, \"Wert\", 0").arg(kFirst), QStringLiteral("[ENDBLOCK]")};
    const QString defs = QDir(root.filePath(QStringLiteral("data/Nerevo/ParaDefs"))).absolutePath();
    QDir().mkpath(defs);
    QFile file(defs + QStringLiteral("/ParaList_V%1_Vantorix4.def").arg(device.firmware));
    if (!file.open(QIODevice::WriteOnly) || file.write(platform::textFileBytes(definition)) < 0)
        return 1;
    file.close();
    const QString saved = root.filePath(QStringLiteral("backup.par"));
    prompt.pickFile(saved);

    const auto start = Clock::now();
    const bool ok = model::SaveSettingsToFile(device);
    const double measured = std::chrono::duration<double>(Clock::now() - start).count();
    device.Disconnect();
    sim.kill();
    sim.waitForFinished();

    // A request counts from its start byte to its end byte, as the paced line
    // of the simulator carries it; the two fill bytes after it are not timed.
    const QByteArray frame = devlink::frame::readRequest(1, 0x70, kFirst);
    const auto request = frame.lastIndexOf('\x04') + 1;
    const double wire = kEntries * (static_cast<double>(request) + kAnswerBytes) * 10.0 / kBaud;
    const double ratio = measured / wire;
    const bool complete = ok && platform::readTextFile(saved).value_or(QStringList()).size() == kEntries;
    std::printf("backup of %d entries at %d baud: %.2f s, wire %.2f s, ratio %.3f (limit %.2f)%s\n", kEntries,
                kBaud, measured, wire, ratio, kLimit, complete ? "" : " INCOMPLETE");
    std::fflush(stdout);
    return ratio <= kLimit && complete ? 0 : 1;
}
