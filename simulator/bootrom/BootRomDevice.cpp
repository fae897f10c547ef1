#include "bootrom/BootRomDevice.h"

#include "bootrom/BootRomChip.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

extern "C" int ioctl(int fd, unsigned long request, ...);

namespace bootrom {

namespace {

struct Options
{
    QString device;
    int com = 0;
    int baud = 38400;
    int baud2 = 0;
    QString pace;
    QByteArray guard = QByteArray::fromHex("5A3CC3A5"); // invented for the demonstration
    QByteArray cr = QByteArray::fromHex("A55A0F1E");
    QByteArray crBackup;
    QString flashFile;
    QString traceFile;
    std::vector<Fault> faults;
    unsigned seed = 0;
    bool usb = false; // behind a USB interface: the data arrive at no line speed
    int resetWhenIdleMs = 0;
};

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Fault parseFault(const QString& text, unsigned seed)
{
    Fault f;
    const int eq = text.indexOf(QLatin1Char('='));
    f.kind = eq < 0 ? text : text.left(eq);
    QString step = eq < 0 ? QString() : text.mid(eq + 1);
    const int at = step.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        f.occurrence = step.mid(at + 1).toInt();
        step = step.left(at);
    } else if (seed != 0) {
        f.occurrence = 1 + int(seed % 3); // repeatable for one seed
    }
    if (step.isEmpty())
        step =
            f.kind == QLatin1String("erase-error") ? QStringLiteral("erase") : QStringLiteral("write-block");
    f.step = step;
    return f;
}

bool parse(const QStringList& args, Options& o)
{
    std::vector<QString> faults;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&]() { return i + 1 < args.size() ? args[++i] : QString(); };
        if (a == QLatin1String("--device"))
            o.device = next();
        else if (a == QLatin1String("--com"))
            o.com = next().toInt();
        else if (a == QLatin1String("--baud"))
            o.baud = next().toInt();
        else if (a == QLatin1String("--baud2"))
            o.baud2 = next().toInt();
        else if (a == QLatin1String("--baud-pace"))
            o.pace = next();
        else if (a == QLatin1String("--guard"))
            o.guard = QByteArray::fromHex(next().toLatin1());
        else if (a == QLatin1String("--cr"))
            o.cr = QByteArray::fromHex(next().toLatin1());
        else if (a == QLatin1String("--cr-backup"))
            o.crBackup = QByteArray::fromHex(next().toLatin1());
        else if (a == QLatin1String("--flash"))
            o.flashFile = next();
        else if (a == QLatin1String("--trace"))
            o.traceFile = next();
        else if (a == QLatin1String("--fault"))
            faults.push_back(next());
        else if (a == QLatin1String("--seed"))
            o.seed = next().toUInt();
        else if (a == QLatin1String("--usb"))
            o.usb = true;
        else if (a == QLatin1String("--reset-when-idle"))
            o.resetWhenIdleMs = next().toInt();
        else
            return false;
    }
    for (const QString& f : faults)
        o.faults.push_back(parseFault(f, o.seed));
    if (o.baud2 == 0)
        o.baud2 = 2 * o.baud;
    if (o.crBackup.isEmpty())
        o.crBackup = o.cr;
    return o.com > 0 && o.cr.size() == 4 && o.crBackup.size() == 4 && o.guard.size() == 4;
}

int lineSpeed(int master)
{
    // The master side of a pseudo-terminal reports the settings of its slave.
    termios2 t{};
    if (ioctl(master, TCGETS2, &t) != 0)
        return 0;
    return int(t.c_ospeed);
}

class Device
{
public:
    explicit Device(const Options& o)
        : m_options(o), m_chip(chipClass(o.device.mid(8)), [this](const QByteArray& b) { transmit(b); })
    {}

    bool open()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return false;
        const QString slave = QString::fromLocal8Bit(ptsname(m_master));
        // Holding the slave open keeps the master from hanging up between the programmer's opens.
        m_slave = ::open(slave.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        termios2 t{};
        ioctl(m_slave, TCGETS2, &t);
        t.c_iflag = 0;
        t.c_oflag = 0;
        t.c_lflag = 0;
        ioctl(m_slave, TCSETS2, &t);
        const QByteArray dir = qgetenv("QOR_PORTS_DIR");
        const QString ports = !dir.isEmpty() ? QString::fromLocal8Bit(dir)
                                             : QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) +
                                                   QStringLiteral("/qor-ports");
        QDir().mkpath(ports);
        m_link = QDir(ports).filePath(QStringLiteral("COM%1").arg(m_options.com));
        QFile::remove(m_link);
        if (!QFile::link(slave, m_link))
            return false;
        QFile description(m_link + QStringLiteral(".description"));
        if (description.open(QIODevice::WriteOnly))
            description.write("Qor boot ROM (simulated)\n");
        m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { onData(); });
        return true;
    }

    void setUp()
    {
        m_chip.setGuard(m_options.guard);
        m_chip.setCr(m_options.cr, m_options.crBackup);
        m_chip.setFaults(m_options.faults);
        m_chip.setEventHandler([this](const QString& e) {
            say(e.toLatin1().constData());
            if (m_chip.dropped())
                drop();
        });
        if (!m_options.traceFile.isEmpty()) {
            m_trace.setFileName(m_options.traceFile);
            m_trace.open(QIODevice::WriteOnly | QIODevice::Truncate);
            m_chip.setTrace([this](const QString& line) { traceLine(line); });
        }
        QFile flash(m_options.flashFile);
        if (!m_options.flashFile.isEmpty() && flash.open(QIODevice::ReadOnly))
            m_chip.loadFlash(flash.readAll());
    }

    void save()
    {
        if (m_options.flashFile.isEmpty())
            return;
        QFile flash(m_options.flashFile);
        if (flash.open(QIODevice::WriteOnly | QIODevice::Truncate))
            flash.write(m_chip.flashContents());
        QFile cr(m_options.flashFile + QStringLiteral(".cr"));
        if (cr.open(QIODevice::WriteOnly | QIODevice::Truncate))
            cr.write(m_chip.cr().toHex().toUpper() + ' ' + m_chip.crBackup().toHex().toUpper() + '\n');
    }

    void close()
    {
        drop();
        QFile::remove(m_link);
        QFile::remove(m_link + QStringLiteral(".description"));
    }

    void reset() { m_chip.reset(); }

    void traceLine(const QString& line)
    {
        if (m_trace.isOpen()) {
            m_trace.write(line.toLatin1() + '\n');
            m_trace.flush();
        }
    }

private:
    [[nodiscard]] int expectedSpeed() const { return m_chip.running() ? m_options.baud2 : m_options.baud; }

    [[nodiscard]] int paceRate() const
    {
        if (m_options.pace.isEmpty())
            return 0;
        return m_options.pace == QLatin1String("line") ? expectedSpeed() : m_options.pace.toInt();
    }

    // Lets the wire time of `count` bytes pass on a paced line.
    void pace(qint64& freeAt, int count)
    {
        const int rate = paceRate();
        if (rate <= 0)
            return;
        if (!m_clock.isValid())
            m_clock.start();
        freeAt = std::max(freeAt, m_clock.nsecsElapsed()) + qint64(count) * 10 * 1000000000LL / rate;
        const qint64 wait = freeAt - m_clock.nsecsElapsed();
        if (wait > 0)
            QThread::usleep(unsigned(wait / 1000));
    }

    void onData()
    {
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            return;
        resetIfAsked(buffer[0]);
        // At the wrong line speed a UART sees only noise.
        if (!m_options.usb && lineSpeed(m_master) != expectedSpeed()) {
            traceLine(QStringLiteral("noise %1 at %2").arg(n).arg(lineSpeed(m_master)));
            return;
        }
        pace(m_rxFree, int(n));
        m_chip.receive(QByteArray(buffer, int(n)));
    }

    // Without a reset button to press: the sync byte of a new download, after
    // a pause and at the boot ROM's speed, finds the chip reset as the
    // programmer asked.
    void resetIfAsked(char first)
    {
        const qint64 quiet = m_idleClock.isValid() ? m_idleClock.restart() : (m_idleClock.start(), 0);
        if (m_options.resetWhenIdleMs <= 0 || !m_chip.running() || first != '\x18' ||
            quiet < m_options.resetWhenIdleMs)
            return;
        if (!m_options.usb && lineSpeed(m_master) != m_options.baud)
            return;
        traceLine(QStringLiteral("reset"));
        m_chip.reset();
    }

    void transmit(const QByteArray& bytes)
    {
        if (m_master < 0)
            return;
        pace(m_txFree, int(bytes.size()));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n < 0 && errno != EINTR && errno != EAGAIN)
                return;
            if (n > 0)
                done += n;
        }
    }

    void drop()
    {
        // The cable is pulled: both ends of the pseudo-terminal go.
        delete m_notifier;
        m_notifier = nullptr;
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
        m_slave = m_master = -1;
    }

    Options m_options;
    BootRomChip m_chip;
    int m_master = -1;
    int m_slave = -1;
    QString m_link;
    QSocketNotifier* m_notifier = nullptr;
    QFile m_trace;
    QElapsedTimer m_clock;
    QElapsedTimer m_idleClock; // since the last bytes arrived
    qint64 m_rxFree = 0;
    qint64 m_txFree = 0;
};

} // namespace

bool isBootRomDevice(const QString& device)
{
    return device.startsWith(QLatin1String("bootrom-")) && !chipClass(device.mid(8)).name.isEmpty();
}

int run(const QStringList& arguments)
{
    Options options;
    if (!parse(arguments, options) || !isBootRomDevice(options.device)) {
        std::fprintf(
            stderr,
            "qorsim: usage: --device bootrom-windowed|bootrom-linear|bootrom-linear24 --com N [--usb] ...\n");
        return 2;
    }
    Device device(options);
    if (!device.open()) {
        std::fprintf(stderr, "qorsim: cannot publish COM%d\n", options.com);
        return 1;
    }
    device.setUp();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, int(n));
        int nl = 0;
        while ((nl = int(pending.indexOf('\n'))) >= 0) {
            const QByteArray line = pending.left(nl).trimmed();
            pending.remove(0, nl + 1);
            if (line == "reset") {
                device.reset();
                say("reset-done");
            } else if (line == "quit") {
                QCoreApplication::quit();
            }
        }
    });
    say("ready");
    const int rc = QCoreApplication::exec();
    device.save();
    device.close();
    return rc;
}

} // namespace bootrom
