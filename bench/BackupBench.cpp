// How much the settings backup and the restore add to the time on the wire:
// the whole settings list of a Vantorix 4, as the program ships and loads it,
// saved from the simulated controller over a pseudo-terminal paced at 38400
// baud and written back from that file.
//
// The floor of each is worked out from the frames the two exchange:
//
//   backup   for each entry a read request and its answer, whose length
//            depends on the value (the fewest value nibbles that hold it, or
//            the text's or block's bytes)
//   restore  the read of the device's firmware, then for each entry but the
//            device's identity a write frame (texts and blocks as two nibbles
//            a byte), a poll and the acknowledgement, and the closing write
//            of the restore; before every write the bus leaves its 10 ms gap
//
// A frame counts from its start byte to its end byte, as the paced line of
// the simulator carries it; the two fill bytes after a request are not timed.
//
// Two runs: the simulator's own settings (short texts), and every text at
// the 16 characters a device keeps and every byte block at the 20 bytes of the
// longest light-bar block a page writes (or longer, when the device's is).
//
// Prints the number of entries of each family's list, then each figure with
// its limit; exits 1 when one is over it or a transfer did not complete.
#include "link/BusFrame.h"
#include "model/ParameterArray.h"
#include "model/SettingsBackup.h"
#include "model/Vantorix4.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kBaud = 38400;
constexpr int kCom = 7;
constexpr double kLimit = 1.10;
constexpr double kWriteGap = 0.010; // seconds before each write's first frame
constexpr int kTextLength = 16;
constexpr int kBlockLength = 20;
// Written with 0 at the end of a restore.
constexpr std::uint32_t kAfterRestore = 10456;

// One list of each family, by the name of one of its definition files.
struct FamilyList
{
    const char* family;
    const char* suffix;
};
constexpr FamilyList kFamilies[] = {
    {"Vantorix 3", "_Vantorix3.def"},       {"Vantorix 4", "_Vantorix4.def"},
    {"Vantorix Vazu", "_VantorixMini.def"}, {"Halvaro", "_HalvaroZLC.def"},
    {"Kelvra KV6", "_KelvraKV6.def"},       {"Kelvra KV7", "_KelvraKV7.def"},
    {"Raror 2", "_QorDoser2.def"},          {"Raror 3", "_QorDoser3.def"},
    {"SMS module", "_SMS-Module.def"},
};

QString definitionFile(const char* suffix)
{
    const QDir folder(QDir(platform::programFolder()).filePath(QStringLiteral("ParaDefs")));
    const QStringList found =
        folder.entryList({QStringLiteral("ParaList_V*") + QLatin1String(suffix)}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : folder.filePath(found.last());
}

// Nibbles of an unsigned number: as many as hold it, at least one.
int nibbles(std::uint32_t n)
{
    int count = 1;
    while (n >>= 4)
        ++count;
    return count;
}

// The fewest value nibbles from which the value reads back with its sign.
int signedNibbles(double value)
{
    const auto v = static_cast<std::int64_t>(value);
    int count = 1;
    if (v >= 0) {
        while (count < 8 && (v >> (4 * count - 1)) != 0)
            ++count;
    } else {
        while (count < 8 && v < -(std::int64_t{1} << (4 * count - 1)))
            ++count;
    }
    return count;
}

// The bytes a text or block entry carries on the bus.
QByteArray payload(const CParameter& e)
{
    if (e.kind == CParameter::Kind::Bytes)
        return e.bytes;
    QString plain = e.text;
    if (plain.size() >= 2 && plain.startsWith(u'"') && plain.endsWith(u'"'))
        plain = plain.mid(1, plain.size() - 2);
    return platform::toWindows1252(plain);
}

// A read request (SOH, two addresses, checksum, STX, number, ENQ, ETX,
// checksum, EOT) and its answer (header with STX, echo, value, ETX, checksum,
// EOT; at least 12 bytes), in bytes.
int readBytes(const CParameter& e)
{
    const int number = nibbles(e.number);
    const int request = 9 + number;
    int value = 0;
    if (e.kind == CParameter::Kind::Number)
        value = std::max(signedNibbles(e.value), 12 - 8 - number);
    else
        value = 2 + static_cast<int>(payload(e).size()); // count nibbles and raw bytes
    return request + 8 + number + value;
}

// A write frame, its poll (5 bytes) and the acknowledgement (9), in bytes.
int writeBytes(const CParameter& e)
{
    const int number = nibbles(e.number);
    int value = 0;
    if (e.kind == CParameter::Kind::Number) {
        value = nibbles(devlink::frame::wireValue(e.value));
    } else {
        // An empty text goes as its end mark alone.
        const auto size = static_cast<int>(payload(e).size());
        value = 2 * (e.kind == CParameter::Kind::Text ? std::max(size, 1) : size);
    }
    return 8 + number + value + 5 + 9;
}

double seconds(int bytes)
{
    return bytes * 10.0 / kBaud;
}

bool startSimulator(QProcess& sim, const QStringList& presets)
{
    QStringList args = {QStringLiteral("--device"), QStringLiteral("vantorix4"),   QStringLiteral("--com"),
                        QString::number(kCom),      QStringLiteral("--baud-pace"), QString::number(kBaud)};
    for (const QString& preset : presets)
        args << QStringLiteral("--set") << preset;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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

// Long texts and blocks in place of the device's own, from a backup of them.
QStringList longPresets(const CParameterArray& saved)
{
    QStringList presets;
    for (int i = 0; i < saved.GetSize(); ++i) {
        const CParameter& e = saved.at(i);
        if (e.kind == CParameter::Kind::Number)
            continue;
        const int wanted = e.kind == CParameter::Kind::Text ? kTextLength : kBlockLength;
        const int length = std::max(wanted, static_cast<int>(payload(e).size()));
        QString fill;
        for (int j = 0; j < length; ++j)
            fill += QChar(u'A' + (e.number + j) % 26);
        presets << QStringLiteral("%1=%2").arg(e.number).arg(fill);
    }
    return presets;
}

struct Run
{
    const char* what = "";
    const char* tag = "";
    bool ok = false;
    QString failure;
    int entries = 0;
    int longEntries = 0; // texts and blocks
    int writes = 0;
    double backup = 0;
    double backupWire = 0;
    double restore = 0;
    double restoreWire = 0; // with the gaps
    double restoreLine = 0; // the frames alone
    CParameterArray saved;
};

QString unexpected(const platform::ScriptedPrompt& prompt)
{
    QStringList ids;
    for (const int id : prompt.askedIds()) {
        if (id != 184 && id != 243) // the success message and the file dialogs
            ids << QString::number(id);
    }
    return ids.isEmpty() ? QString() : QStringLiteral("messages ") + ids.join(QLatin1Char(' '));
}

void measure(Run& run, const QString& shipped, const QStringList& presets, const QString& folder)
{
    QProcess sim;
    if (!startSimulator(sim, presets)) {
        run.failure = QStringLiteral("the simulator did not start");
        return;
    }
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt usePrompt(prompt);
    devlink::CConnection connection;
    connection.comPort = kCom;
    connection.baudRate = kBaud;
    CVantorix4 device;
    connection.device = &device;
    auto finish = [&](const QString& failure) {
        run.failure = failure;
        device.Disconnect();
        sim.kill();
        sim.waitForFinished();
    };
    if (!device.Connect(&connection)) {
        finish(QStringLiteral("no connection"));
        return;
    }
    // The backup must work from the list that ships with the program.
    const auto name = model::definitionFileName(device.typeCode, device.firmware);
    if (!name || shipped.isEmpty() ||
        QFileInfo(model::definitionFilePath(*name)).canonicalFilePath() !=
            QFileInfo(shipped).canonicalFilePath()) {
        finish(QStringLiteral("the program would not load ") + shipped);
        return;
    }
    const QString file = QDir(folder).filePath(QStringLiteral("%1.par").arg(QLatin1String(run.tag)));
    prompt.pickFile(file);
    auto start = Clock::now();
    const bool saved = model::SaveSettingsToFile(device);
    run.backup = std::chrono::duration<double>(Clock::now() - start).count();
    if (!saved || !run.saved.LoadFromFile(file) || !unexpected(prompt).isEmpty()) {
        finish(QStringLiteral("the backup did not complete ") + unexpected(prompt));
        return;
    }
    prompt.clear();
    prompt.pickFile(file);
    start = Clock::now();
    const bool restored = model::RestoreSettingsFromFile(device);
    run.restore = std::chrono::duration<double>(Clock::now() - start).count();
    if (!restored || !unexpected(prompt).isEmpty()) {
        finish(QStringLiteral("the restore did not complete ") + unexpected(prompt));
        return;
    }
    finish(QString());

    // The floors, from the values that crossed the line.
    CParameter version;
    version.number = 0;
    version.value = device.firmware;
    CParameter closing;
    closing.number = static_cast<std::uint16_t>(kAfterRestore);
    int backupBytes = 0;
    int restoreBytes = readBytes(version) + writeBytes(closing);
    run.writes = 1;
    run.entries = run.saved.GetSize();
    for (int i = 0; i < run.saved.GetSize(); ++i) {
        const CParameter& e = run.saved.at(i);
        backupBytes += readBytes(e);
        if (e.kind != CParameter::Kind::Number)
            ++run.longEntries;
        if (!e.isIdentity()) {
            restoreBytes += writeBytes(e);
            ++run.writes;
        }
    }
    run.backupWire = seconds(backupBytes);
    run.restoreLine = seconds(restoreBytes);
    run.restoreWire = run.restoreLine + run.writes * kWriteGap;
    run.ok = true;
}

bool report(const Run& run)
{
    if (!run.ok) {
        std::printf("%s: %s\n", run.what, qPrintable(run.failure));
        return false;
    }
    const double backupRatio = run.backup / run.backupWire;
    const double restoreRatio = run.restore / run.restoreWire;
    std::printf("backup of %d entries (%d texts and blocks, %s) at %d baud: %.2f s, wire %.2f s, "
                "ratio %.3f (limit %.2f)%s\n",
                run.entries, run.longEntries, run.what, kBaud, run.backup, run.backupWire, backupRatio,
                kLimit, backupRatio <= kLimit ? "" : " OVER");
    std::printf("restore of %d writes (%s) at %d baud: %.2f s, wire with the gaps %.2f s (frames %.2f s), "
                "ratio %.3f (limit %.2f)%s\n",
                run.writes, run.what, kBaud, run.restore, run.restoreWire, run.restoreLine, restoreRatio,
                kLimit, restoreRatio <= kLimit ? "" : " OVER");
    return backupRatio <= kLimit && restoreRatio <= kLimit;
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

    bool listsOk = true;
    std::printf("entries of the settings lists:");
    for (const FamilyList& f : kFamilies) {
        CParameterArray list;
        const QString path = definitionFile(f.suffix);
        if (path.isEmpty() || !list.LoadFromFile(path)) {
            std::printf(" %s missing;", f.family);
            listsOk = false;
            continue;
        }
        std::printf(" %s %d;", f.family, list.GetSize());
    }
    std::printf("\n");
    std::fflush(stdout);

    const QString shipped = definitionFile("_Vantorix4.def");
    Run own;
    own.what = "the device's own settings";
    own.tag = "own";
    measure(own, shipped, {}, root.path());
    bool ok = report(own);
    std::fflush(stdout);
    if (own.ok) {
        Run hard;
        hard.what = "long texts and blocks";
        hard.tag = "long";
        measure(hard, shipped, longPresets(own.saved), root.path());
        ok = report(hard) && ok;
    }
    std::fflush(stdout);
    return ok && listsOk ? 0 : 1;
}
