/*
 * Runs the qorsim process as the chip under test and supplies what surrounds it: chip definitions,
 * image files, a clock and a prompt. The constructor starts the process and waits for its "ready"
 * line. Whatever the process prints is gathered in one buffer, from which the fault flags are set;
 * the clock reads the silence flag and the prompt calls reset(). The flash and CR contents are
 * empty until stop() has ended the process and read them from disk.
 */
#include "BootRomSim.h"
#include "support/ChildProcess.h"

#include "burnlink/Messages.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

namespace test {

QString simChipDefinitions()
{
    // The entries differ in spelling so that the parser meets each form: keys in mixed case,
    // addresses with and without 0x, and a decimal LoadAddress (536870912 is 0x20000000). SIM-W
    // has two ranges, 0x20000 and 0x1000 bytes, which add up to its 132K.
    return QStringLiteral(
        "; Invented chips that match qorsim's boot ROM device.\r\n"
        "[SIM-W]\r\nDownloadFile=mctl_sim_w.bin\r\nLoadAddress=0x00800000\r\n"
        "StartAddress=00000000,00400000\r\nEndAddress=0001FFFF,00400FFF\r\nFlashSize=132K\r\n"
        "Clock=16MHz\r\nBaud=38400\r\n"
        "[SIM-L]\r\ndownloadfile=ctl_sim_l.bin\r\nLOADADDRESS=536870912\r\nStartAddress=08000000\r\n"
        "EndAddress=0803FFFF\r\nFlashSize=256K\r\nClock=8MHz,16MHz\r\nBaud=19200,38400\r\nBaud2=57600,"
        "115200\r\n"
        "[TQ32B410]\r\nDownloadFile=ctl_sim_l24.bin\r\nLoadAddress=0x1000\r\nStartAddress=0x0\r\n"
        "EndAddress=0xFFFF\r\nFlashSize=64K\r\nClock=8MHz\r\nBaud=38400\r\n");
}

void writeChipFolder(const QString& folder)
{
    QDir().mkpath(folder);
    auto put = [&folder](const char* name, const QByteArray& bytes) {
        QFile f(QDir(folder).filePath(QLatin1String(name)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    };
    put("CHIPDEF.INI", simChipDefinitions().toLatin1());
    put("mctl_sim_w.bin", QByteArray("invented control program for the windowed test chip\n").repeated(20));
    put("ctl_sim_l.bin", QByteArray("invented control program for the linear test chip\n").repeated(10));
    put("ctl_sim_l24.bin", QByteArray("invented control program, 3-byte addresses\n"));
    // The guard must be the one the constructor below passes with --guard, so both take it from
    // kSimGuard.
    put("Customize.ini", QByteArray("[Com]\r\nComNo=7\r\n[CR]\r\nGuard=") + kSimGuard + "\r\n");
}

BootRomSim::BootRomSim(const QString& device, int com, const QStringList& extra)
{
    // Gives each simulator its own folder, sim1, sim2 and so on, so that flash and trace files of
    // different tests do not mix.
    static int counter = 0;
    m_dir = QDir(TestEnvironment::root()).filePath(QStringLiteral("sim%1").arg(++counter));
    QDir().mkpath(m_dir);
    QStringList args{QStringLiteral("--device"), QStringLiteral("bootrom-") + device,
                     QStringLiteral("--com"),    QString::number(com),
                     QStringLiteral("--guard"),  QLatin1String(kSimGuard),
                     QStringLiteral("--flash"),  QDir(m_dir).filePath(QStringLiteral("flash.bin")),
                     QStringLiteral("--trace"),  QDir(m_dir).filePath(QStringLiteral("trace.txt"))};
    if (device == QLatin1String("linear"))
        args << QStringLiteral("--baud") << QStringLiteral("19200") << QStringLiteral("--baud2")
             << QStringLiteral("57600");
    // A test may pass another --flash here. stop() still looks for flash.bin in m_dir, so such a
    // test has to read its own file.
    args << extra;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readOutput(); });
    m_process.start(TestEnvironment::program(QStringLiteral("qorsim")), args);
    // waitForReadyRead emits the signal connected above, so m_output is up to date when the second
    // condition is checked. The 10 s limit applies to each wait, not to the whole start.
    while (m_process.waitForReadyRead(10000) && !m_output.contains("ready\n"))
        ;
    readOutput();
    m_started = m_output.contains("ready\n");
}

BootRomSim::~BootRomSim()
{
    // Does nothing after stop(). Otherwise the end of standard input is the request to finish, and
    // kill() follows after 5 s.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
}

void BootRomSim::readOutput()
{
    m_output += m_process.readAllStandardOutput();
    // The whole output is searched, not just the new piece, so a message split over two reads is
    // still found. "fault silence" sets both flags, and neither is ever cleared.
    m_faultStruck = m_faultStruck || m_output.contains("fault ");
    m_silent = m_silent || m_output.contains("fault silence");
}

void BootRomSim::reset()
{
    // An older acknowledgement must go first, or the loop would end before this reset was carried
    // out.
    m_output.replace("reset-done\n", "");
    m_process.write("reset\n");
    while (!m_output.contains("reset-done\n") && m_process.waitForReadyRead(5000))
        readOutput();
    m_output.replace("reset-done\n", "");
}

void BootRomSim::stop()
{
    m_process.closeWriteChannel();
    // The files are read only after this wait, when the process has had time to write them. A file
    // that cannot be opened leaves its member empty.
    m_process.waitForFinished(10000);
    readOutput();
    QFile flash(QDir(m_dir).filePath(QStringLiteral("flash.bin")));
    if (flash.open(QIODevice::ReadOnly))
        m_flash = flash.readAll();
    QFile cr(QDir(m_dir).filePath(QStringLiteral("flash.bin.cr")));
    if (cr.open(QIODevice::ReadOnly))
        m_cr = QString::fromLatin1(cr.readAll()).trimmed();
}

QStringList BootRomSim::trace() const
{
    QFile f(QDir(m_dir).filePath(QStringLiteral("trace.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

platform::TimePoint FastForwardClock::now() const
{
    return std::chrono::steady_clock::now() + m_skipped;
}

QDateTime FastForwardClock::localNow() const
{
    return QDateTime::currentDateTime().addMSecs(m_skipped.count());
}

void FastForwardClock::sleepFor(platform::Millis duration)
{
    // After silence a 60 s wait adds 60000 ms to both clocks and returns at once. The flag changes
    // only when readOutput() has run. Without a simulator the wait is real.
    if (m_sim != nullptr && m_sim->silent())
        m_skipped += duration;
    else
        std::this_thread::sleep_for(duration);
}

platform::Answer ResettingPrompt::ask(const platform::Message& message)
{
    if (message.id == burnlink::ask::ResetPrompt) {
        ++resetPrompts;
        // Returns after the simulator has acknowledged or a wait has run out, so the reset comes
        // before the answer.
        if (pressReset)
            m_sim.reset();
    }
    return script.ask(message);
}

QString writeImage(const QString& path, const QByteArray& bytes, std::uint32_t address, const QString& format)
{
    // The bytes go to srec_cat as a binary file, so that the image is made by
    // another program than the one that reads it.
    const QString bin = path + QStringLiteral(".bin");
    QFile f(bin);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // Closed here so that all bytes are on disk before srec_cat opens the file.
    f.close();
    ChildProcess p;
    p.start(QStringLiteral("srec_cat"), {bin, QStringLiteral("-binary"), QStringLiteral("-offset"),
                                         QStringLiteral("0x%1").arg(address, 0, 16), QStringLiteral("-o"),
                                         path, format, QStringLiteral("-obs=16")});
    p.waitForFinished(30000);
    return path;
}

QByteArray pattern(int size, int seed)
{
    QByteArray out(size, '\0');
    std::uint32_t x = std::uint32_t(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after short
        // periods. Unsigned arithmetic wraps, so a size and seed give the same bytes on every run.
        out[i] = char(x >> 16);
    }
    return out;
}

} // namespace test
