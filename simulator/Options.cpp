#include "Options.h"

#include "Families.h"
#include "FaultPlan.h"
#include "HostileAnswers.h"

#include <cstdio>
#include <QCommandLineParser>

namespace {

QString helpText()
{
    QStringList lines = {
        QStringLiteral("Simulates one Qor device on the bus protocol, on loopback only."),
        QString(),
        QStringLiteral("Devices: ") + families::deviceNames().join(QStringLiteral(", ")),
        QString(),
        QStringLiteral(
            "Prints 'ready' once it listens, followed by 'tcp PORT', 'com N' and 'search PORT' for"),
        QStringLiteral(
            "what it opened. Reads are answered at once; writes after their poll frame. A read of a"),
        QStringLiteral(
            "parameter the device does not know is not answered; a write of one is refused (NAK), as"),
        QStringLiteral(
            "are writes of fixed values (identity, counts, layout) and values outside a parameter's"),
        QStringLiteral(
            "range. Written settings are kept; live values move with seeded noise or the day's light."),
        QStringLiteral(
            "Controllers also answer at bus address 34 as an SMS module of their own: 2056 = 1 there hands"),
        QStringLiteral(
            "the link to its GSM modem (echo, OK to AT, ERROR else) until ESC; 3 = 0 there resets"),
        QStringLiteral("the module's settings and leaves the controller's."),
        QStringLiteral(
            "With --sms-module an SMS module (type 4) joins the accessory bus: the controllers pass its"),
        QStringLiteral(
            "values on as 60000 + n and its texts as 63000 + n, a pump's module answers at bus address 34."),
        QStringLiteral(
            "The Vantorix 4 has a memory window: 19010 sets the address, each read of 19012 answers and"),
        QStringLiteral("each block written to 19014 stores 32 bytes there, and both move the address on."),
        QString(),
        QStringLiteral(
            "--set VALUE may be a number (decimal, 0x hex, negative) or a text for a text parameter."),
        QStringLiteral("Setting a block descriptor (block base + 20000) reshapes that block's elements."),
        QString(),
        QStringLiteral("The trace has one line per request addressed to the device, before any fault:"),
        QStringLiteral("  R <number>   W <number> <signed value>   B <number> <data bytes in hex>"),
        QStringLiteral("With --trace-addresses each of these lines begins with its bus address: @34 R 0."),
        QString(),
        QStringLiteral(
            "The Vantorix 3 and 4 start their boot loader on 65001 = 1: it echoes the --boot-token and"),
        QStringLiteral(
            "erases, answers each record ZW; the Vantorix 4 also echoes SYNC and the link test behind it."),
        QStringLiteral("65001 = 0 restarts a device into its chip's boot ROM: the link goes quiet (with"),
        QStringLiteral(
            "--boot-rom-quiet MS until the line has been quiet that long: the power cycle). A controller"),
        QStringLiteral("runs its firmware again after its boot loader took an end record. Controllers relay"),
        QStringLiteral("to an accessory's boot loader after 10415 = 0 and 10416 = 0x1000A + 256 x target."),
        QStringLiteral(
            "Trace lines of the boot loaders: SYNC, LINKTEST <n>, TOKEN <text>, ERASE, REC <hex>,"),
        QStringLiteral("QSB <frame hex>. --boot-fault: erase-silent, erase-wrong, nak=N (record N and its"),
        QStringLiteral("repeats answered wrongly), drop=EVENT (request, sync, linktest, erase, record, open, "
                       "block, close)."),
        QString(),
        QStringLiteral("Faults (--fault KIND[=ARG], seeded by --seed, repeatable for the same traffic):"),
    };
    lines += CFaultPlan::help();
    lines += QString();
    lines += CHostileAnswers::help();
    return lines.join(QLatin1Char('\n'));
}

bool toInt(const QString& text, int& out, int minimum, int maximum)
{
    bool ok = false;
    out = text.toInt(&ok, 0);
    return ok && out >= minimum && out <= maximum;
}

bool toValue(const QString& text, qint64& out)
{
    bool ok = false;
    const bool negative = text.startsWith(QLatin1Char('-'));
    out = (negative ? text.mid(1) : text).toLongLong(&ok, 0);
    if (negative)
        out = -out;
    return ok && out >= -0x80000000LL && out <= 0xFFFFFFFFLL;
}

} // namespace

bool parseOptions(const QStringList& arguments, Options& options, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(helpText());
    parser.addHelpOption();
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("The device to be."),
                                    QStringLiteral("name"));
    const QCommandLineOption firmware(
        QStringLiteral("firmware"),
        QStringLiteral("Firmware number (743 = 7.43); decides which blocks exist."),
        QStringLiteral("number"));
    const QCommandLineOption tcp(QStringLiteral("tcp"),
                                 QStringLiteral("Listen on this TCP port; 0 picks a free one."),
                                 QStringLiteral("port"));
    const QCommandLineOption com(
        QStringLiteral("com"),
        QStringLiteral("Open a pseudo-terminal and publish it as COM<n> in the port directory."),
        QStringLiteral("n"));
    const QCommandLineOption search(
        QStringLiteral("search-port"),
        QStringLiteral("Answer the network module search on this UDP port; 0 picks one."),
        QStringLiteral("port"));
    const QCommandLineOption pace(
        QStringLiteral("baud-pace"),
        QStringLiteral("Pace answers as a line of this baud rate (10 bits a byte); the "
                       "answer also waits for the request's own time on the line."),
        QStringLiteral("baud"));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("The device's bus address (default 1)."),
                                     QStringLiteral("n"));
    const QCommandLineOption set(QStringLiteral("set"), QStringLiteral("Preset a parameter."),
                                 QStringLiteral("NUMBER=VALUE"));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Write the request trace to this file."),
                                   QStringLiteral("file"));
    const QCommandLineOption traceAddresses(
        QStringLiteral("trace-addresses"),
        QStringLiteral("Begin each request line of the trace with its bus address: @34 R 0."));
    const QCommandLineOption fault(QStringLiteral("fault"), QStringLiteral("Add a fault (see above)."),
                                   QStringLiteral("KIND[=ARG]"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the noise and the faults."),
                                  QStringLiteral("n"));
    const QCommandLineOption sms(QStringLiteral("sms-module"),
                                 QStringLiteral("An SMS module hangs on the accessory bus."));
    const QCommandLineOption bootToken(QStringLiteral("boot-token"),
                                       QStringLiteral("The erase token of the controller's boot loader."),
                                       QStringLiteral("text"));
    const QCommandLineOption bootFault(QStringLiteral("boot-fault"),
                                       QStringLiteral("A fault of the boot loaders (see above)."),
                                       QStringLiteral("KIND[=ARG]"));
    const QCommandLineOption bootRomQuiet(
        QStringLiteral("boot-rom-quiet"),
        QStringLiteral("After 65001 = 0, a line quiet this long finds the device back in its firmware "
                       "(the power cycle that ends an update); without it the device stays in its boot ROM."),
        QStringLiteral("ms"));
    const QCommandLineOption accessory(QStringLiteral("accessory"),
                                       QStringLiteral("Add a device to the accessory bus."),
                                       QStringLiteral("SERIAL:ADDRESS:TYPE:VERSION"));
    const QCommandLineOption aquarium(
        QStringLiteral("aquarium"),
        QStringLiteral("Be the device of a reef tank as its owner set it up (the demonstration): "
                       "sensors at work, sockets with their functions, a running clock, days of "
                       "measurements. The plain profile is the tests'."));
    const QCommandLineOption list(QStringLiteral("list"),
                                  QStringLiteral("Print the device's parameters and blocks, then end."));
    const QCommandLineOption hostile(QStringLiteral("hostile"),
                                     QStringLiteral("Answer reads with seeded random values (see above)."),
                                     QStringLiteral("SEED[:N,...]"));
    parser.addOptions(
        {device, firmware, tcp, com,       search,    pace,         address,   set,  trace,   traceAddresses,
         fault,  seed,     sms, bootToken, bootFault, bootRomQuiet, accessory, list, hostile, aquarium});

    auto fail = [&](const QString& message) {
        std::fprintf(stderr, "qorsim: %s\n", qPrintable(message));
        exitCode = 2;
        return false;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        exitCode = 0;
        return false;
    }
    options.device = parser.value(device);
    if (!families::deviceNames().contains(options.device))
        return fail(QStringLiteral("--device must be one of ") +
                    families::deviceNames().join(QStringLiteral(", ")));
    if (parser.isSet(firmware) && !toInt(parser.value(firmware), options.firmware, 0, 65535))
        return fail(QStringLiteral("bad --firmware"));
    if (parser.isSet(tcp) && !toInt(parser.value(tcp), options.tcpPort, 0, 65535))
        return fail(QStringLiteral("bad --tcp"));
    if (parser.isSet(com) && !toInt(parser.value(com), options.comNumber, 0, 255))
        return fail(QStringLiteral("bad --com"));
    if (parser.isSet(search) && !toInt(parser.value(search), options.searchPort, 0, 65535))
        return fail(QStringLiteral("bad --search-port"));
    if (parser.isSet(pace) && !toInt(parser.value(pace), options.baud, 1, 10'000'000))
        return fail(QStringLiteral("bad --baud-pace"));
    if (parser.isSet(address) && !toInt(parser.value(address), options.busAddress, 0, 175))
        return fail(QStringLiteral("bad --address"));
    if (parser.isSet(seed)) {
        bool ok = false;
        options.seed = parser.value(seed).toUInt(&ok, 0);
        if (!ok)
            return fail(QStringLiteral("bad --seed"));
    }
    options.list = parser.isSet(list);
    if (!options.list && options.tcpPort < 0 && options.comNumber < 0 && options.searchPort < 0)
        return fail(QStringLiteral("give --tcp, --com or --search-port"));
    options.tracePath = parser.value(trace);
    options.traceAddresses = parser.isSet(traceAddresses);
    for (const QString& entry : parser.values(set)) {
        int number = 0;
        qint64 value = 0;
        const QString valueText = entry.section(QLatin1Char('='), 1);
        if (!entry.contains(QLatin1Char('=')) ||
            !toInt(entry.section(QLatin1Char('='), 0, 0), number, 0, 0xFFFF))
            return fail(QStringLiteral("bad --set ") + entry);
        if (toValue(valueText, value))
            options.values.insert(number, value);
        else
            options.texts.insert(number, valueText.toLatin1());
    }
    options.faults = parser.values(fault);
    options.hostile = parser.value(hostile);
    options.smsModule = parser.isSet(sms);
    options.aquarium = parser.isSet(aquarium);
    options.bootToken = parser.value(bootToken).toLatin1();
    options.bootFaults = parser.values(bootFault);
    if (parser.isSet(bootRomQuiet) &&
        !toInt(parser.value(bootRomQuiet), options.bootRomQuietMs, 1, 3'600'000))
        return fail(QStringLiteral("bad --boot-rom-quiet"));
    options.accessories = parser.values(accessory);
    for (const QString& entry : options.accessories) {
        if (entry.split(QLatin1Char(':')).size() != 4)
            return fail(QStringLiteral("bad --accessory ") + entry);
    }
    return true;
}
