// How fast Burnlink reads image files and programs a chip.
//
//   decode:  a 1 MiB image, as S-records and as Intel HEX made by srec_cat,
//            read by our decoder against srec_cat reading the same file in
//            the same run, less srec_cat's own start on a one-record file
//            (ratio at most 1.00)
//   program: Program & Verify of 32 KiB into the simulated boot ROM on a
//            line paced at 115200 baud, against the wire time of every byte
//            that went either way (ratio at most 1.10)
//
// Prints one line per figure with the ratio and its limit; exits 1 when a
// ratio is over its limit.
#include "burnlink/BurnlinkEngine.h"
#include "burnlink/ChipFile.h"
#include "burnlink/ComPort.h"
#include "burnlink/HexDecoder.h"
#include "burnlink/Messages.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// BENCH-D spans 0x08000000 to 0x080FFFFF, exactly the 1 MiB that the decode images fill. BENCH-L
// is the chip that gets programmed, and its two baud rates must match those given to the
// simulator. DownloadFile names the file that main writes beside this one.
const char* const kChips = "[BENCH-D]\r\nDownloadFile=ctl_bench.bin\r\nLoadAddress=0x1000\r\n"
                           "StartAddress=08000000\r\nEndAddress=080FFFFF\r\nFlashSize=1M\r\nClock=16MHz\r\n"
                           "Baud=57600\r\n"
                           "[BENCH-L]\r\nDownloadFile=ctl_bench.bin\r\nLoadAddress=0x1000\r\n"
                           "StartAddress=08000000\r\nEndAddress=0803FFFF\r\nFlashSize=256K\r\nClock=16MHz\r\n"
                           "Baud=57600\r\nBaud2=115200\r\n";
// Must equal Baud2 of BENCH-L: it sets the simulator's second rate and is the divisor of the wire
// time.
constexpr int kWorkingBaud = 115200;

// A linear congruential generator with a fixed seed, so every run works on the same bytes.
// Unsigned wrap-around is intended; bits 16 to 23 are taken because the lowest bits of such a
// generator repeat after a short period.
QByteArray pattern(int size)
{
    QByteArray out(size, '\0');
    std::uint32_t x = 12345;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        out[i] = char(x >> 16);
    }
    return out;
}

// A short write counts as failure. The file closes when f goes out of scope, so its content is
// flushed before srec_cat or a decoder opens it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Runs srec_cat; false when it failed.
bool srecCat(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("srec_cat"), arguments);
    // An srec_cat that cannot be started also ends here as false. The exit code means something
    // only after a normal exit, hence the order of the tests.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The best of five, in milliseconds.
template <typename F>
double best(F run)
{
    // The minimum is kept because other work on the machine can only lengthen a run. One failed
    // run gives -1 at once, which callers must test for before calculating with the result.
    double fastest = 1e12;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        if (!run())
            return -1;
        fastest = std::min(fastest, double(t.nsecsElapsed()) / 1e6);
    }
    return fastest;
}

// Returns 0 for a ratio at or under the limit and 1 above it, so that results can be joined with |
// into an exit code.
int report(const char* name, double ours, double reference, double limit, const char* unit)
{
    const double ratio = ours / reference;
    std::printf("%-28s ours %9.1f %s  reference %9.1f %s  ratio %.3f (limit %.2f)\n", name, ours, unit,
                reference, unit, ratio, limit);
    return ratio <= limit ? 0 : 1;
}

int decodeBench(const QDir& dir, const burnlink::CChipFile& chips)
{
    const burnlink::CChipDefinition chip = chips.definition(QStringLiteral("BENCH-D"));
    const QString bin = dir.filePath(QStringLiteral("image.bin"));
    if (!writeFile(bin, pattern(1 << 20)))
        return 1;
    int failed = 0;
    const QString tiny = dir.filePath(QStringLiteral("tiny.bin"));
    // Sixteen bytes fit one data record, so converting this file costs srec_cat little more than
    // starting up.
    if (!writeFile(tiny, QByteArray(16, '\x5A')))
        return 1;
    for (const auto& [name, format] :
         {std::pair{"decode 1 MiB S-records", "-motorola"}, std::pair{"decode 1 MiB Intel HEX", "-intel"}}) {
        // Skipping the dash turns the option into a file name: "-motorola" gives "motorola".
        const QString file = dir.filePath(QLatin1String(format + 1));
        const QString out = file + QStringLiteral(".out");
        // With 32 data bytes to a record, the 1 MiB image becomes 32768 data records, placed from
        // the start of BENCH-D's range.
        if (!srecCat({bin, QStringLiteral("-binary"), QStringLiteral("-offset"), QStringLiteral("0x08000000"),
                      QStringLiteral("-o"), file, QLatin1String(format), QStringLiteral("-obs=32")})) {
            std::printf("%s: srec_cat is missing or failed\n", name);
            return 1;
        }
        const QString small = file + QStringLiteral(".small");
        if (!srecCat({tiny, QStringLiteral("-binary"), QStringLiteral("-o"), small, QLatin1String(format)}))
            return 1;
        // format is a structured binding, which C++17 lambdas cannot capture directly; the
        // init-capture makes a copy of it.
        const double start = best([&, format = format] {
            return srecCat(
                {small, QLatin1String(format), QStringLiteral("-o"), out, QStringLiteral("-binary")});
        });
        burnlink::CFlashImage image;
        // DecodeHexFile returns something true on failure, so the result is negated to suit best.
        const double ours = best([&] { return !burnlink::DecodeHexFile(file, chip, 0xFF, image); });
        const double theirs = best([&, format = format] {
            return srecCat(
                {file, QLatin1String(format), QStringLiteral("-o"), out, QStringLiteral("-binary")});
        });
        // Tested before the subtraction below, where a -1 would pass for a time.
        if (ours < 0 || theirs < 0 || start < 0) {
            std::printf("%s: decoding failed\n", name);
            return 1;
        }
        // Joined with |= so that a miss in the first format still lets the second one be measured.
        failed |= report(name, ours, theirs - start, 1.00, "ms");
    }
    return failed;
}

// Counts the bytes that cross the line.
class CountingPort final : public burnlink::ISerialPort
{
public:
    burnlink::OpenFailure open(int number, int baud) override { return m_port.open(number, baud); }
    void close() override { m_port.close(); }
    [[nodiscard]] bool isOpen() const override { return m_port.isOpen(); }
    burnlink::OpenFailure setBaudRate(int baud) override { return m_port.setBaudRate(baud); }
    bool write(const QByteArray& bytes) override
    {
        sent += bytes.size();
        return m_port.write(bytes);
    }
    burnlink::PortStatus read(QByteArray& into, int count, platform::Millis timeout) override
    {
        // Only the growth of the buffer is counted, so a read that ends early adds just the bytes
        // that came, and bytes already in the buffer are not counted again.
        const qsizetype before = into.size();
        const burnlink::PortStatus s = m_port.read(into, count, timeout);
        received += into.size() - before;
        return s;
    }
    bool takeLineError() override { return m_port.takeLineError(); }
    void purge() override { m_port.purge(); }

    qint64 sent = 0;
    qint64 received = 0;

private:
    burnlink::CComPort m_port;
};

// Presses the simulator's reset button, then OK.
class ResetPrompt final : public platform::IPrompt
{
public:
    // Keeps a reference, so the process must outlive the prompt; programBench declares it first.
    explicit ResetPrompt(QProcess& sim) : m_sim(sim) {}
    platform::Answer ask(const platform::Message& m) override
    {
        if (m.id == burnlink::ask::ResetPrompt) {
            m_sim.write("reset\n");
            // The engine goes on only once the simulator has confirmed the reset. Output is
            // collected because the word may arrive in pieces; after 5 s of silence the default
            // answer is given anyway.
            QByteArray out;
            while (!out.contains("reset-done") && m_sim.waitForReadyRead(5000))
                out += m_sim.readAllStandardOutput();
        }
        return m.defaultAnswer;
    }
    std::optional<int> choose(const platform::Choice&) override { return std::nullopt; }
    std::optional<QString> enterText(const platform::TextRequest&) override { return std::nullopt; }

private:
    QProcess& m_sim;
};

int programBench(const QDir& dir, const burnlink::CChipFile& chips, const QString& qorsim)
{
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 5 and 57600 baud must agree with setPortNumber below and with Baud of BENCH-L.
    sim.start(qorsim, {QStringLiteral("--device"), QStringLiteral("bootrom-linear"), QStringLiteral("--com"),
                       QStringLiteral("5"), QStringLiteral("--baud"), QStringLiteral("57600"),
                       QStringLiteral("--baud2"), QString::number(kWorkingBaud),
                       QStringLiteral("--baud-pace"), QStringLiteral("line")});
    QByteArray out;
    while (!out.contains("ready\n") && sim.waitForReadyRead(10000))
        out += sim.readAllStandardOutput();
    if (!out.contains("ready\n")) {
        std::printf("program: qorsim did not start\n");
        return 1;
    }
    ResetPrompt prompt(sim);
    platform::ScopedPrompt scoped(prompt);
    CountingPort port;
    burnlink::CBurnlinkEngine engine(
        port, burnlink::CBurnlinkFolders(dir.path(), dir.filePath(QStringLiteral("data"))));
    engine.setAutomatic(true);
    engine.setShowProgress(false);
    engine.setChip(chips.definition(QStringLiteral("BENCH-L")));
    engine.setPortNumber(5);
    engine.setTiming({platform::Millis(0), platform::Millis(0)});
    const QString image = dir.filePath(QStringLiteral("program.mhx"));
    const QString bin = dir.filePath(QStringLiteral("program.bin"));
    // The 32 KiB occupy 0x08000000 to 0x08007FFF, well inside BENCH-L's range.
    if (!writeFile(bin, pattern(32 * 1024)) ||
        !srecCat({bin, QStringLiteral("-binary"), QStringLiteral("-offset"), QStringLiteral("0x08000000"),
                  QStringLiteral("-o"), image, QStringLiteral("-motorola")}))
        return 1;
    engine.setImagePath(image);
    // The two calls report in opposite ways: Download gives nonzero on failure, while the engine's
    // DecodeHexFile gives true on success, unlike the free function of that name used in
    // decodeBench.
    if (engine.Download(false) || !engine.DecodeHexFile(false, 0xFF)) {
        std::printf("program: the download failed\n");
        return 1;
    }
    // Cleared after the download, so the wire time covers the same traffic as the timer.
    port.sent = port.received = 0;
    QElapsedTimer t;
    t.start();
    const int result = engine.ProgramAndVerify(false);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    port.close();
    // Done before the result is looked at, so the simulator's input is closed on failure as well.
    sim.closeWriteChannel();
    sim.waitForFinished(10000);
    if (result != 0) {
        std::printf("program: Program & Verify failed (error %d)\n", engine.errorFlag());
        return 1;
    }
    // Each byte takes ten bit times (start, eight data, stop), and both directions are added as if
    // they never overlapped. The 32768 image bytes alone come to 32768 * 10 * 1000 / 115200, about
    // 2844 ms.
    const double wire = double(port.sent + port.received) * 10 * 1000 / kWorkingBaud;
    return report("program 32 KiB at 115200", ms, wire, 1.10, "ms");
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir ports;
    QTemporaryDir work;
    // Set before the simulator is started, which inherits the environment and so sees the same
    // ports folder.
    qputenv("QOR_PORTS_DIR", ports.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const QDir dir(work.path());
    // Both files must exist before chips.load and the engine look for them in this folder.
    if (!writeFile(dir.filePath(QStringLiteral("CHIPDEF.INI")), kChips) ||
        !writeFile(dir.filePath(QStringLiteral("ctl_bench.bin")), QByteArray("invented control program\n")))
        return 1;
    burnlink::CChipFile chips;
    chips.load(burnlink::CBurnlinkFolders(dir.path(), dir.path()));
    const QString qorsim = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qorsim"));
    // Both benchmarks run even when the first one misses its limit, so one call prints as many
    // figures as it can.
    const int decode = decodeBench(dir, chips);
    const int program = programBench(dir, chips, qorsim);
    std::fflush(stdout);
    return decode | program;
}
