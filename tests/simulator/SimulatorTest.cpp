// qorsim as the tests of the device link see it: literal frames in, literal
// answers out, over a socket and over the published pseudo-terminal.
#include "SimulatorProcess.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <termios.h>
#include <unistd.h>

using test::DeviceLink;
using test::SimulatorProcess;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QStringList traceLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList tcpArguments(const char* device, const QStringList& more = {})
{
    return QStringList{QStringLiteral("--device"), QString::fromLatin1(device), QStringLiteral("--tcp"),
                       QStringLiteral("0")} +
           more;
}

} // namespace

TEST(Simulator, AnswersReadsWritesAndBlocksWithLiteralFrames)
{
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("trace.txt"));
    SimulatorProcess sim(tcpArguments("vantorix4", {QStringLiteral("--trace"), trace}));
    ASSERT_TRUE(sim.ready());
    DeviceLink link(sim.readyValue(QStringLiteral("tcp")));
    ASSERT_TRUE(link.connected());

    // Firmware 743 in three nibbles: the answer is exactly the 12 bytes the engine demands.
    link.send(hex("015170c2024005 03ce04ffff"));
    EXPECT_EQ(link.answer(), hex("017051c2024037 3e32037004"));

    // A write is acknowledged after its poll frame, and the value is kept.
    link.send(test::writeFrame(1, 906, 9191) + test::pollFrame(1));
    EXPECT_EQ(link.answer(), hex("017051c20206038f04"));
    link.send(test::readFrame(1, 906));
    EXPECT_EQ(link.answer(), hex("017051c2024a4843373e3332033804"));

    // A negative setting travels as a signed 16-bit word: -5 as FFFB.
    link.send(test::writeFrame(1, 15, 0xFFFFFFFB) + test::pollFrame(1));
    EXPECT_EQ(link.answer(), hex("017051c20206038f04"));
    link.send(test::readFrame(1, 15));
    EXPECT_EQ(link.answer(), hex("017051c2024f3b3f3f3f03d004"));

    // A raw block, the description of channel 19, comes back as a raw block.
    link.send(hex("015170c20243484644242053756d700387 04ffff") + test::pollFrame(1));
    EXPECT_EQ(link.answer(), hex("017051c20206038f04"));
    link.send(test::readFrame(1, 18051));
    EXPECT_EQ(link.answer(), hex("017051c20243484644242053756d70038704"));

    // The same in nibble form, two nibbles a byte: "Ab" for channel 18.
    link.send(hex("015170c202424846443134323603 6a04ffff") + test::pollFrame(1));
    EXPECT_EQ(link.answer(), hex("017051c20206038f04"));
    link.send(test::readFrame(1, 18050));
    EXPECT_EQ(link.answer(), hex("017051c202424846442220416203 8204"));

    EXPECT_EQ(
        traceLines(trace),
        (QStringList{QStringLiteral("R 0"), QStringLiteral("W 906 9191"), QStringLiteral("R 906"),
                     QStringLiteral("W 15 -5"), QStringLiteral("R 15"), QStringLiteral("B 18051 53756d70"),
                     QStringLiteral("R 18051"), QStringLiteral("B 18050 4162"), QStringLiteral("R 18050")}));
}

TEST(Simulator, RefusesWhatItMustNotTakeAndIgnoresWhatItDoesNotKnow)
{
    SimulatorProcess sim(tcpArguments("vantorix4"));
    ASSERT_TRUE(sim.ready());
    DeviceLink link(sim.readyValue(QStringLiteral("tcp")));
    const QByteArray ack = hex("017051c20206038f04");

    // Refusals carry a reason: unknown parameter, fixed value, out of range.
    link.send(test::writeFrame(1, 65000, 1) + test::pollFrame(1));
    EXPECT_EQ(link.answer(), hex("017051c202153103cf04"));
    link.send(test::writeFrame(1, 10500, 3) + test::pollFrame(1));
    EXPECT_EQ(link.answer(), hex("017051c202153203d004"));
    link.send(test::writeFrame(1, 904, 10000) + test::pollFrame(1));
    EXPECT_EQ(link.answer(), hex("017051c202153303d104"));

    // An unknown parameter, another address or a damaged frame get no answer: the
    // next answer on the line is the one to the read of parameter 2.
    link.send(test::readFrame(1, 65000));
    link.send(test::readFrame(2, 0));
    link.send(hex("015170c2024005 03cf04ffff"));
    link.send(test::pollFrame(1)); // a poll with no write before it
    link.send(test::readFrame(1, 2));
    EXPECT_EQ(link.answer(), hex("017051c20242373130036304"));

    // The accessory-bus station at address 34 reports type code 10.
    link.send(test::readFrame(34, 2));
    EXPECT_EQ(link.answer(), hex("017072e302423a303003a704"));

    // Selecting an accessory decides which record parameter 10801 answers.
    link.send(test::writeFrame(1, 10805, 1) + test::pollFrame(1));
    EXPECT_EQ(link.answer(), ack);
    link.send(test::readFrame(1, 10801));
    EXPECT_EQ(link.answer().mid(5, 15), hex("41434a422920615901000 30c830000"));
    // Each accessory keeps its own settings.
    link.send(test::writeFrame(1, 58000, 7) + test::pollFrame(1));
    EXPECT_EQ(link.answer(), ack);
    link.send(test::writeFrame(1, 10805, 0) + test::pollFrame(1) + test::readFrame(1, 58000));
    EXPECT_EQ(link.answer(), ack);
    EXPECT_EQ(link.answer(), hex("017051c2024049424e3003d204"));
    link.send(test::writeFrame(1, 10805, 1) + test::pollFrame(1) + test::readFrame(1, 58000));
    EXPECT_EQ(link.answer(), ack);
    EXPECT_EQ(link.answer(), hex("017051c2024049424e3703d904"));
}

TEST(Simulator, PublishesItsPseudoTerminalAndAnswersOnIt)
{
    const QDir ports(QString::fromLocal8Bit(qgetenv("QOR_PORTS_DIR")));
    const QString link = ports.filePath(QStringLiteral("COM9"));
    {
        SimulatorProcess sim({QStringLiteral("--device"), QStringLiteral("kv6"), QStringLiteral("--com"),
                              QStringLiteral("9"), QStringLiteral("--address"), QStringLiteral("5")});
        ASSERT_TRUE(sim.ready());
        EXPECT_EQ(sim.readyLine(), QStringLiteral("ready com 9"));
        ASSERT_TRUE(QFileInfo(link).isSymLink());
        QFile description(link + QStringLiteral(".description"));
        ASSERT_TRUE(description.open(QIODevice::ReadOnly));
        EXPECT_TRUE(description.readAll().contains("Kelvra"));

        const int fd = ::open(QFile::encodeName(link).constData(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd, 0);
        termios settings{};
        ::tcgetattr(fd, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(fd, TCSANOW, &settings);
        // Type code 100 of a Kelvra KV 6000, at bus address 5.
        const QByteArray request = test::readFrame(5, 2);
        ASSERT_EQ(::write(fd, request.constData(), static_cast<size_t>(request.size())), request.size());
        QByteArray answer;
        while (!answer.endsWith('')) {
            pollfd p{fd, POLLIN, 0};
            ASSERT_EQ(::poll(&p, 1, 10000), 1);
            char buffer[64];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            ASSERT_GT(n, 0);
            answer.append(buffer, static_cast<qsizetype>(n));
        }
        EXPECT_EQ(answer, hex("017055c60242343630036d04"));
        ::close(fd);
        EXPECT_EQ(sim.stop(), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(link + QStringLiteral(".description")));
}

TEST(Simulator, DropsTheLinkAfterTheGivenNumberOfRequests)
{
    SimulatorProcess sim(tcpArguments("raror2", {QStringLiteral("--fault"), QStringLiteral("drop-after=2")}));
    ASSERT_TRUE(sim.ready());
    DeviceLink link(sim.readyValue(QStringLiteral("tcp")));
    link.send(test::readFrame(1, 0));
    EXPECT_FALSE(link.answer().isEmpty());
    link.send(test::readFrame(1, 2));
    EXPECT_FALSE(link.answer().isEmpty());
    link.send(test::readFrame(1, 6));
    EXPECT_TRUE(link.waitClosed());
    // The module takes the next connection again.
    DeviceLink again(sim.readyValue(QStringLiteral("tcp")));
    again.send(test::readFrame(1, 2));
    EXPECT_EQ(again.answer(), hex("017051c20242343330036204"));
}

TEST(Simulator, RefusesAndMutesNamedParameters)
{
    SimulatorProcess sim(
        tcpArguments("vantorix4", {QStringLiteral("--fault"), QStringLiteral("refuse=906"),
                                   QStringLiteral("--fault"), QStringLiteral("mute=20025")}));
    ASSERT_TRUE(sim.ready());
    DeviceLink link(sim.readyValue(QStringLiteral("tcp")));
    link.send(test::writeFrame(1, 906, 9000) + test::pollFrame(1));
    EXPECT_EQ(link.answer(), hex("017051c202153503d304"));
    link.send(test::readFrame(1, 20025)); // the sensor descriptor stays unanswered
    link.send(test::readFrame(1, 2));
    EXPECT_EQ(link.answer(), hex("017051c20242373130036304"));
}

// The same seed and the same traffic meet the same faults.
TEST(Simulator, SeededFaultsRepeat)
{
    auto run = [](const char* seed) {
        SimulatorProcess sim(
            tcpArguments("vantorix3", {QStringLiteral("--fault"), QStringLiteral("damage=0.5"),
                                       QStringLiteral("--seed"), QString::fromLatin1(seed)}));
        DeviceLink link(sim.readyValue(QStringLiteral("tcp")));
        QList<QByteArray> answers;
        // A damaged byte may be the end byte, so every answer is taken by its length.
        for (int i = 0; i < 12; ++i) {
            link.send(test::readFrame(1, 2));
            answers.append(link.bytes(12));
        }
        return answers;
    };
    const QList<QByteArray> first = run("7");
    EXPECT_EQ(run("7"), first);
    const QByteArray intact = hex("017051c202423c3030036704");
    const auto intactCount = first.count(intact);
    EXPECT_GT(intactCount, 0);
    EXPECT_LT(intactCount, first.size());
}

TEST(Simulator, AnswersTheModuleSearchOnLoopback)
{
    SimulatorProcess sim(tcpArguments("vantorix4", {QStringLiteral("--search-port"), QStringLiteral("0")}));
    ASSERT_TRUE(sim.ready());
    QUdpSocket socket;
    ASSERT_TRUE(socket.bind(QHostAddress::LocalHost, 0));
    const auto port = static_cast<quint16>(sim.readyValue(QStringLiteral("search")));
    QByteArray search(18, '\0');
    search[3] = static_cast<char>(0xF8);
    // Only the search datagram is answered: loopback keeps the order, so an answer
    // to the empty datagram would arrive before the second reply.
    socket.writeDatagram(QByteArray(18, '\0'), QHostAddress::LocalHost, port);
    for (int i = 0; i < 2; ++i) {
        socket.writeDatagram(search, QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForReadyRead(10000));
        const QNetworkDatagram reply = socket.receiveDatagram();
        EXPECT_EQ(reply.senderAddress(), QHostAddress(QHostAddress::LocalHost));
        EXPECT_TRUE(reply.data().startsWith(QByteArray("\x00\x00\x00\xF9", 4)));
    }
    EXPECT_FALSE(socket.hasPendingDatagrams());
}

// What `qorsim --list` tells of a device: who owns each number, and the
// layout of each block by its base.
struct Listing
{
    struct Block
    {
        int perBank = 0, banks = 0, stride = 0;
        QString role;
    };
    QMap<int, QString> owners;
    QMap<int, int> values;
    QMap<int, Block> blocks;
    int firmware = 0; // what parameter 0 reports
    bool ok = false;
};

Listing list(const char* device, const QStringList& more = {})
{
    QProcess process;
    process.start(
        test::TestEnvironment::program(QStringLiteral("qorsim")),
        QStringList{QStringLiteral("--device"), QString::fromLatin1(device), QStringLiteral("--list")} +
            more);
    Listing l;
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return l;
    for (const QString& line :
         QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() >= 7 && f.at(0) == QLatin1String("block")) {
            l.blocks.insert(f.at(1).toInt(), {f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt(),
                                              f.mid(6).join(QLatin1Char(' '))});
        } else if (f.size() >= 7) {
            l.owners.insert(f.at(0).toInt(), f.mid(6).join(QLatin1Char(' ')));
            l.values.insert(f.at(0).toInt(), f.at(2).toInt());
        }
    }
    l.firmware = l.owners.contains(0) ? l.values.value(0) : 0;
    l.ok = !l.blocks.isEmpty();
    return l;
}

// The numbers the program addresses in one element of a block, as slots of
// the block's first element: element i adds its offset to each.
struct ElementSpan
{
    const char* device = nullptr;
    int base = 0, first = 0, last = 0;
    int since = 0; // the first firmware that has them
};

const ElementSpan kSpans[] = {
    // A sensor's calibration, alarm word and settings: 10 to 33, the Vantorix 4
    // also its identifier at 34; its live values at 10000 to 10007.
    {"vantorix4", 25, 10, 33},
    {"vantorix4", 25, 34, 34, 707},
    {"vantorix3", 25, 10, 33},
    {"vazu", 25, 10, 33},
    {"halvaro", 25, 10, 33},
    {"vantorix4", 10000, 10000, 10007},
    {"vantorix3", 10000, 10000, 10007},
    {"vazu", 10000, 10000, 10005},
    // A timer's words and its eight switching times.
    {"vantorix4", 304, 304, 325},
    {"vantorix3", 474, 474, 494},
    {"vazu", 554, 554, 574},
    // A light channel's words, its points and the copy source after them.
    {"vantorix4", 4000, 4000, 4053},
    {"vantorix3", 202, 202, 229},
    {"vazu", 58, 58, 85},
    {"vazu", 1158, 1158, 1185},
    {"halvaro", 58, 58, 85},
    {"kv6", 10, 10, 59},
    {"kv7", 10, 10, 59},
    {"kv7", 1200, 1200, 1208},
    // Level controls and their inputs.
    {"vantorix4", 800, 800, 802},
    {"vantorix3", 927, 927, 929},
    {"vazu", 1044, 1044, 1046},
    // 1-10 V interfaces: lowest and highest voltage, function word.
    {"vantorix4", 757, 755, 757},
    {"vantorix3", 728, 726, 728},
    {"vazu", 640, 638, 640},
    // Logic gates: two inputs, function, time.
    {"vantorix4", 816, 816, 819},
    {"vantorix3", 950, 950, 953},
    // Current pump groups with their programs, and the pumps.
    {"vantorix4", 584, 584, 726},
    {"vantorix4", 732, 727, 731},
    {"vantorix3", 865, 863, 872},
    {"vantorix3", 883, 885, 889},
    {"vazu", 982, 980, 989},
    {"vazu", 1000, 1002, 1006},
    // Maintenance programs and their live state.
    {"vantorix4", 218, 218, 246},
    {"vantorix4", 10270, 10270, 10271},
    {"vantorix3", 790, 790, 816},
    // Reminders, dynamic set-points, feed pauses and feeders.
    {"vantorix4", 256, 256, 259},
    {"vantorix3", 426, 426, 429},
    {"vazu", 506, 506, 509},
    {"vantorix4", 4820, 4820, 4826},
    {"vantorix3", 4200, 4200, 4206},
    {"vantorix4", 861, 861, 862},
    {"vantorix3", 936, 936, 937},
    {"vazu", 750, 750, 751},
    {"vantorix4", 890, 890, 892},
    {"vantorix4", 10450, 10450, 10451},
    // Dosing pumps: word A to word B, and their values.
    {"vantorix4", 480, 480, 505},
    {"vantorix3", 988, 988, 989},
    {"raror2", 10, 10, 36},
    {"raror3", 10, 10, 44},
    // Stirrers.
    {"vantorix4", 863, 863, 866},
    {"vantorix3", 6000, 6000, 6003},
    {"raror2", 500, 500, 503},
    {"raror3", 742, 742, 745},
};

// Every device, at firmware numbers on both sides of its gates, lays out its
// blocks without overlap: the simulator refuses to start when two parameters
// fall on one number, and every element of a block owns all the numbers the
// program addresses in it, so that none of them is a neighbour's or another
// block's.
TEST(Simulator, EveryDeviceLaysOutItsBlocksWithoutOverlap)
{
    const QList<QPair<const char*, int>> cases = {
        {"vantorix4", 699}, {"vantorix4", 715}, {"vantorix4", 723}, {"vantorix4", 743},
        {"vantorix3", 600}, {"vantorix3", 607}, {"vantorix3", 650}, {"vazu", 101},
        {"vazu", 120},      {"halvaro", 106},   {"kv6", 116},       {"kv7", 108},
        {"kv7", 119},       {"raror2", 100},    {"raror2", 154},    {"raror3", 100}};
    int checked = 0;
    for (const auto& [device, firmware] : cases) {
        SimulatorProcess sim(tcpArguments(device, {QStringLiteral("--firmware"), QString::number(firmware)}));
        EXPECT_TRUE(sim.ready()) << device << " " << firmware;
        // The demonstration's profile, at the firmware it runs with, keeps the layouts.
        for (const bool aquarium : {false, true}) {
            QStringList options = {QStringLiteral("--firmware"), QString::number(firmware)};
            if (aquarium && firmware != list(device).firmware)
                continue;
            if (aquarium)
                options << QStringLiteral("--aquarium");
            const Listing l = list(device, options);
            ASSERT_TRUE(l.ok) << device << " " << firmware;
            for (const ElementSpan& span : kSpans) {
                if (qstrcmp(span.device, device) != 0 || !l.blocks.contains(span.base) ||
                    firmware < span.since)
                    continue;
                const Listing::Block& b = l.blocks.value(span.base);
                for (int i = 0; i < b.perBank * b.banks; ++i) {
                    const int offset = (i % b.perBank) * b.stride + (i / b.perBank) * 1000;
                    const QString owner = QStringLiteral("%1 %2").arg(b.role).arg(i);
                    for (int n = span.first; n <= span.last; ++n) {
                        EXPECT_EQ(l.owners.value(n + offset).toStdString(), owner.toStdString())
                            << device << " " << firmware << (aquarium ? " aquarium" : "") << ": number "
                            << n + offset << " of element " << i << " of the block at " << span.base;
                    }
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 80);
}

// The demonstration's profile names only what each device has.
TEST(Simulator, EveryDeviceStartsAsTheDemonstrationsAquarium)
{
    for (const char* device :
         {"vantorix3", "vantorix4", "vazu", "halvaro", "kv6", "kv7", "raror2", "raror3"}) {
        SimulatorProcess sim(tcpArguments(device, {QStringLiteral("--aquarium")}));
        EXPECT_TRUE(sim.ready()) << device;
    }
}

// The demonstration's texts fit the fields that hold them on the controllers:
// the descriptions that the device shows (of sensors, sockets, feed pauses,
// maintenance programs, flow meters, timers, stirrers and feeders, and the
// information lines) and the reminders' texts each hold 16 characters.
TEST(Simulator, TheDemonstrationsTextsFitTheirFields)
{
    constexpr int kDeviceTextLength = 16;
    for (const char* device : {"vantorix3", "vantorix4"}) {
        QProcess process;
        process.start(test::TestEnvironment::program(QStringLiteral("qorsim")),
                      {QStringLiteral("--device"), QString::fromLatin1(device), QStringLiteral("--list"),
                       QStringLiteral("--aquarium")});
        ASSERT_TRUE(process.waitForFinished(10000));
        int checked = 0;
        for (const QString& line :
             QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // number, kind, value, minimum, maximum, data in hex, owner
            const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (f.size() < 7 || f.at(1) != QLatin1String("block") || f.at(5) == QLatin1String("-"))
                continue;
            const int number = f.at(0).toInt();
            const bool deviceText = number >= 18000 && number < 18400;
            if (!deviceText && !f.at(6).startsWith(QLatin1String("reminders")))
                continue;
            QByteArray text = QByteArray::fromHex(f.at(5).toLatin1());
            text.truncate(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'));
            EXPECT_LE(text.size(), kDeviceTextLength)
                << device << " " << number << " \"" << text.constData() << "\"";
            ++checked;
        }
        EXPECT_GT(checked, 20) << device;
    }
}

TEST(Simulator, HelpNamesTheFaultKinds)
{
    test::ChildProcess process;
    process.start(test::TestEnvironment::program(QStringLiteral("qorsim")), {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString help = QString::fromLatin1(process.readAllStandardOutput());
    for (const char* kind : {"silence=", "refuse=", "mute=", "damage=", "late=", "drop-after="})
        EXPECT_TRUE(help.contains(QLatin1String(kind))) << kind;
}

// A running tank: the pH reading wanders from read to read, the same way for the same seed.
TEST(Simulator, LiveReadingsDriftRepeatablyWithTheSeed)
{
    auto readings = [](const char* seed) {
        SimulatorProcess sim(
            tcpArguments("vantorix4", {QStringLiteral("--seed"), QString::fromLatin1(seed)}));
        DeviceLink link(sim.readyValue(QStringLiteral("tcp")));
        QList<QByteArray> answers;
        for (int i = 0; i < 20; ++i) {
            link.send(test::readFrame(1, 10000));
            answers.append(link.answer());
        }
        return answers;
    };
    const QList<QByteArray> first = readings("3");
    EXPECT_EQ(readings("3"), first);
    EXPECT_GT(QSet<QByteArray>(first.begin(), first.end()).size(), 1);
}

// The controllers whose firmware reports the due reminders answer their
// mask: the reminders page asks for it every few ticks, and an unanswered
// read would hold the program up for the link's time-out each time.
TEST(Simulator, ControllersAnswerTheirDueRemindersMask)
{
    for (const char* device : {"vantorix4", "vantorix3", "vazu"}) {
        SimulatorProcess sim(tcpArguments(device));
        DeviceLink link(sim.readyValue(QStringLiteral("tcp")));
        link.send(test::readFrame(1, 10705));
        EXPECT_FALSE(link.answer().isEmpty()) << device;
    }
}
