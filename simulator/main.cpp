// qorsim: a simulated Qor device for tests, benchmarks and the demo. It speaks
// the device side of the bus protocol on a loopback socket or a pseudo-terminal.
#include "AquariumProfile.h"
#include "bootrom/BootRomDevice.h"
#include "Families.h"
#include "LayoutBuilder.h"
#include "Options.h"
#include "PseudoTerminal.h"
#include "SearchResponder.h"
#include "SimulatedDevice.h"
#include "TcpListener.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QSocketNotifier>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

// Faults added while the device runs: each line "fault KIND[=ARG]" on standard
// input adds one, counting from then on, and is answered "armed" (or the error)
// on standard output once it holds. "clock +SECONDS" moves the device's clock
// on and is answered "clock MINUTE DAY" (its minute of the day and its day).
// A terminal or standard input at its end is left alone.
void takeFaultsFromInput(QCoreApplication& app, CSimulatedDevice& device)
{
    if (::isatty(STDIN_FILENO) != 0)
        return;
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier, pending, &device] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            notifier->setEnabled(false);
            return;
        }
        pending->append(buffer, static_cast<qsizetype>(n));
        for (qsizetype end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
            const QString line = QString::fromLatin1(pending->left(end)).trimmed();
            pending->remove(0, end + 1);
            if (line.isEmpty())
                continue;
            QString error = QStringLiteral("unknown command: ") + line;
            QString answer = QStringLiteral("armed");
            if (line.startsWith(QLatin1String("fault "))) {
                error = device.faults().add(line.mid(6).trimmed());
            } else if (line.startsWith(QLatin1String("clock "))) {
                bool ok = false;
                const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
                error = ok ? QString() : QStringLiteral("bad clock step: ") + line;
                if (ok) {
                    device.clock().advance(seconds);
                    answer = QStringLiteral("clock %1 %2")
                                 .arg(device.clock().minuteOfDay())
                                 .arg(device.clock().day());
                }
            }
            std::printf("%s\n", error.isEmpty() ? qPrintable(answer) : qPrintable(error));
            std::fflush(stdout);
        }
    });
}

// Ends the event loop on SIGINT and SIGTERM, so that the published port is removed.
void quitOnSignals(QCoreApplication& app)
{
    if (::pipe(g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
}

QByteArray searchReply(const DeviceProfile& profile, int tcpPort)
{
    // Answer code, a module address made from the serial number, the TCP port, the model.
    QByteArray reply("\x00\x00\x00\xF9", 4);
    reply.append("\x00\x20\x4A", 3);
    for (int shift : {16, 8, 0})
        reply.append(static_cast<char>((profile.serial >> shift) & 0xFF));
    const int port = tcpPort > 0 ? tcpPort : 10001;
    reply.append(static_cast<char>(port >> 8));
    reply.append(static_cast<char>(port & 0xFF));
    reply.append(profile.description.toLatin1());
    return reply;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "qorsim: %s\n", qPrintable(message));
    return 1;
}

// One line a parameter: number, kind, value, limits, a block's data in hex and the owner (a
// single, a text, or "ROLE N", element N of a block); then one line a block:
// base, elements per bank, banks, stride, first slot and role.
void printTable(const DeviceProfile& profile, const CParameterTable& table)
{
    static const char* const kinds[] = {"setting", "live",     "fixed",     "command",
                                        "block",   "selector", "accessory", "accessory-setting"};
    for (auto it = table.all().constBegin(); it != table.all().constEnd(); ++it) {
        const Parameter& p = it.value();
        const QString owner = table.ownerOf(it.key());
        std::printf("%d %s %lld %lld %lld %s %s\n", it.key(), kinds[static_cast<int>(p.kind)],
                    static_cast<long long>(p.value), static_cast<long long>(p.minimum),
                    static_cast<long long>(p.maximum), p.data.isEmpty() ? "-" : p.data.toHex().constData(),
                    owner.isEmpty() ? "set" : qPrintable(owner));
    }
    for (const BlockSpec& b : profile.blocks) {
        if (profile.firmware >= b.since && profile.firmware <= b.until)
            std::printf("block %d %d %d %d %d %s\n", b.base, b.perBank, b.banks, b.stride,
                        b.firstSlot >= 0 ? b.firstSlot : b.base, qPrintable(b.role));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The boot ROM of a chip in its flash loader is a device of its own kind.
    const QStringList args = QCoreApplication::arguments();
    const qsizetype kind = args.indexOf(QStringLiteral("--device"));
    if (kind >= 0 && kind + 1 < args.size() && bootrom::isBootRomDevice(args[kind + 1]))
        return bootrom::run(args);
    Options options;
    int exitCode = 0;
    if (!parseOptions(QCoreApplication::arguments(), options, exitCode))
        return exitCode;

    DeviceProfile profile = *families::profile(options.device);
    if (options.firmware >= 0)
        profile.firmware = options.firmware;
    if (options.values.contains(0))
        profile.firmware = static_cast<int>(options.values.value(0));
    for (const QString& entry : options.accessories) {
        const QStringList f = entry.split(QLatin1Char(':'));
        profile.accessories.append({f.at(0).toUInt(), static_cast<quint16>(f.at(1).toUInt()),
                                    static_cast<quint8>(f.at(2).toUInt()),
                                    static_cast<quint16>(f.at(3).toUInt())});
    }
    if (options.smsModule) {
        // The controllers pass the module's values on from 60000 and its texts from 63000.
        profile.accessories.append(AccessoryRecord{4120512, 34, 4, 301});
        if (profile.name == QLatin1String("vantorix3") || profile.name == QLatin1String("vantorix4")) {
            // The window shows one accessory: with the module there, the touch
            // display's settings give way where the two share numbers.
            const QList<SingleSpec> module = families::smsModule(60000, 63000, 1);
            QSet<qint64> taken;
            for (const SingleSpec& single : module)
                taken.insert(single.number);
            profile.singles.erase(
                std::remove_if(profile.singles.begin(), profile.singles.end(),
                               [&](const SingleSpec& single) { return taken.contains(single.number); }),
                profile.singles.end());
            profile.singles += module;
        } else {
            profile.hasStation34 = true;
        }
    }
    if (options.aquarium)
        aquarium::shape(profile);
    // Parameter 0 reports the firmware whose layout is built.
    for (SingleSpec& single : profile.singles) {
        if (single.number == 0)
            single.value = profile.firmware;
    }
    CLayoutBuilder builder(profile, profile.firmware, options.values);
    CParameterTable table = builder.build();
    if (!table.clashes().isEmpty()) {
        const QStringList& clashes = table.clashes();
        const QString message = QStringLiteral("%1 parameters defined twice, among them %2")
                                    .arg(clashes.size())
                                    .arg(clashes.mid(0, 12).join(QLatin1Char(' ')));
        // A clash in the built-in layout is a fault of the simulator; one caused by --set is the caller's
        // choice.
        bool overridden = false;
        for (int number : options.values.keys())
            overridden = overridden || number >= CLayoutBuilder::kDescriptorOffset;
        if (!overridden)
            return fail(message);
        std::fprintf(stderr, "qorsim: warning: %s\n", qPrintable(message));
    }
    if (options.aquarium) {
        const QString error = aquarium::settle(profile, table);
        if (!error.isEmpty())
            return fail(error);
    }
    for (auto it = options.texts.constBegin(); it != options.texts.constEnd(); ++it) {
        Parameter text;
        text.kind = ParameterKind::Block;
        text.data = it.value();
        table.put(it.key(), text);
    }

    if (options.list) {
        printTable(profile, table);
        return 0;
    }
    CSimulatedDevice device(profile, std::move(table), options.busAddress, options.seed);
    device.setBootOptions(
        {options.bootToken, profile.name == QLatin1String("vantorix4"), options.bootFaults});
    device.setBootRomQuiet(std::chrono::milliseconds(options.bootRomQuietMs));
    for (const QString& fault : options.faults) {
        const QString error = device.faults().add(fault);
        if (!error.isEmpty())
            return fail(error);
    }
    if (!options.hostile.isEmpty()) {
        const QString error = device.hostile().enable(options.hostile);
        if (!error.isEmpty())
            return fail(error);
    }
    if (!options.tracePath.isEmpty() && !device.trace().open(options.tracePath))
        return fail(QStringLiteral("cannot write the trace ") + options.tracePath);
    device.trace().showAddresses(options.traceAddresses);
    quitOnSignals(app);

    QString ready = QStringLiteral("ready");
    std::unique_ptr<CTcpListener> tcp;
    if (options.tcpPort >= 0) {
        tcp = std::make_unique<CTcpListener>(device, options.baud);
        if (!tcp->listen(QHostAddress::LocalHost, static_cast<quint16>(options.tcpPort)))
            return fail(QStringLiteral("cannot listen on TCP port ") + QString::number(options.tcpPort));
        ready += QStringLiteral(" tcp %1").arg(tcp->serverPort());
    }
    std::unique_ptr<CPseudoTerminal> terminal;
    if (options.comNumber >= 0) {
        terminal = std::make_unique<CPseudoTerminal>(device, options.comNumber, options.baud);
        const QString error = terminal->open();
        if (!error.isEmpty())
            return fail(error);
        ready += QStringLiteral(" com %1").arg(options.comNumber);
    }
    std::unique_ptr<CSearchResponder> search;
    if (options.searchPort >= 0) {
        search = std::make_unique<CSearchResponder>(searchReply(profile, tcp ? tcp->serverPort() : 0),
                                                    [&device] { device.trace().text("SEARCH"); });
        if (!search->listen(static_cast<quint16>(options.searchPort)))
            return fail(QStringLiteral("cannot listen on UDP port ") + QString::number(options.searchPort));
        ready += QStringLiteral(" search %1").arg(search->port());
    }
    std::printf("%s\n", qPrintable(ready));
    std::fflush(stdout);
    takeFaultsFromInput(app, device);
    return QCoreApplication::exec();
}
