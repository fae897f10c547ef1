// Lays the demonstration's firmware roads into its profile (./run --demo):
//   demoroads --usb-device NAME=COM --chip-com N --serlane-com N
//             --token3 TEXT --token4 TEXT --guard HEX8
//
// The profile is the one that XDG_DATA_HOME and XDG_CONFIG_HOME name. It gets
// a connection record for a controller on a serial line (the USB road), the
// boot loaders' erase tokens in Nerevo's settings, a firmware file for each
// simulated controller where the firmware dialog proposes it, and Burnlink's
// chip definitions, control program and CR guard, with its port set to the
// simulated chip of its own. Serlane publishes the chip behind the USB
// controller under the port number given.
//
// Every value and file here is invented for the demonstration: it matches
// qorsim's simulated boot loaders and chips and no real device.

#include "link/ConnectionArray.h"
#include "model/Vantorix.h"
#include "model/Vantorix4.h"
#include "platform/Folders.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr const char* kInvented =
    "Invented for the demonstration: it fits only the simulated devices of ./run --demo. "
    "Never use it with a real device.";

bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

// One S-record line: type, count, address, data and the one's complement checksum.
QByteArray sRecord(int type, quint32 address, int addressBytes, const QByteArray& data)
{
    QByteArray body(1, static_cast<char>(addressBytes + data.size() + 1));
    for (int i = addressBytes - 1; i >= 0; --i)
        body.append(static_cast<char>((address >> (8 * i)) & 0xFF));
    body.append(data);
    unsigned sum = 0;
    for (const char c : body)
        sum += static_cast<quint8>(c);
    body.append(static_cast<char>(~sum & 0xFF));
    return "S" + QByteArray::number(type) + body.toHex().toUpper() + "\r\n";
}

// A firmware image of 4 KiB from address 0 that says what it is, with
// 3-byte addresses, as the controllers' records and the chip's code flash take it.
QByteArray inventedFirmware(const QString& model)
{
    const QByteArray header = "INVENTED DEMO FIRMWARE " + model.toLatin1();
    QByteArray image = QByteArray(kInvented) + ' ' + header + '\n';
    image = image.repeated(4096 / image.size() + 1).left(4096);
    QByteArray out = sRecord(0, 0, 2, header);
    constexpr int kLine = 32;
    for (int at = 0; at < image.size(); at += kLine)
        out += sRecord(2, static_cast<quint32>(at), 3, image.mid(at, kLine));
    out += sRecord(8, 0, 3, {});
    return out;
}

QString firmwarePath(const CQorDevice& device)
{
    const QString relative =
        platform::fromStoredPath(device.firmwareFolder + QLatin1Char('\\') + device.firmwareFile);
    return QDir(platform::dataFolder()).filePath(relative);
}

// Burnlink's files in its data folder, which it reads before its program folder's.
bool writeProgrammerFiles(const QString& chip, int chipCom, const QString& guard, const QString& image)
{
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                               .filePath(QStringLiteral("Burnlink"));
    const QDir dir(folder);
    // The simulated chip: a code flash at 0 and a data flash at 0x400000, absolute addresses.
    const QByteArray chips = "; " + QByteArray(kInvented) + "\r\n[" + chip.toLatin1() +
                             "]\r\nDownloadFile=mctl_demo.bin\r\nLoadAddress=0x00800000\r\n"
                             "StartAddress=00000000,00400000\r\nEndAddress=0001FFFF,00400FFF\r\n"
                             "FlashSize=132K\r\nClock=16MHz\r\nBaud=38400\r\n";
    bool ok = write(dir.filePath(QStringLiteral("CHIPDEF.INI")), chips);
    ok = write(dir.filePath(QStringLiteral("mctl_demo.bin")),
               QByteArray(QByteArray("control program: ") + kInvented + '\n').repeated(16)) &&
         ok;
    // The user's own choices of an earlier run stay.
    const QString customize = dir.filePath(QStringLiteral("Customize.ini"));
    if (!QFile::exists(customize))
        ok = write(customize, "; The CR guard is " + QByteArray(kInvented) +
                                  "\r\n[Com]\r\nComNo=" + QByteArray::number(chipCom) +
                                  "\r\n[CR]\r\nGuard=" + guard.toLatin1() + "\r\n") &&
             ok;
    // Burnlink writes where a copy already lies: its results stay in this profile.
    const QString result = dir.filePath(QStringLiteral("MESSFILE.TXT"));
    if (!QFile::exists(result))
        ok = write(result, {}) && ok;
    const QString recent = dir.filePath(QStringLiteral("DATAFILE.TXT"));
    if (!QFile::exists(recent))
        ok = write(recent, "[Recent]\r\nCPU=0\r\nRATE=0\r\nWrite File=" + image.toUtf8() + "\r\n") && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Qor"));
    QCoreApplication::setApplicationName(QStringLiteral("Nerevo"));
    QString usbDevice, token3, token4, guard;
    int chipCom = 0, serlaneCom = 0;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& key = args[i];
        const QString& value = args[i + 1];
        if (key == QLatin1String("--usb-device"))
            usbDevice = value;
        else if (key == QLatin1String("--chip-com"))
            chipCom = value.toInt();
        else if (key == QLatin1String("--serlane-com"))
            serlaneCom = value.toInt();
        else if (key == QLatin1String("--token3"))
            token3 = value;
        else if (key == QLatin1String("--token4"))
            token4 = value;
        else if (key == QLatin1String("--guard"))
            guard = value;
    }
    const qsizetype eq = usbDevice.lastIndexOf(QLatin1Char('='));
    const int usbCom = usbDevice.mid(eq + 1).toInt();
    if (eq <= 0 || usbCom <= 0 || chipCom <= 0 || serlaneCom <= 0 || token3.size() != 5 ||
        token4.size() != 20 || guard.size() != 8) {
        std::fprintf(stderr, "demoroads: expected --usb-device NAME=COM --chip-com N --serlane-com N "
                             "--token3 (5 characters) --token4 (20 characters) --guard HEX8\n");
        return 2;
    }

    devlink::CConnectionArray list(platform::dataFolder());
    const QString name = usbDevice.left(eq);
    devlink::CConnection* record = list.FindByName(name);
    if (record == nullptr) {
        auto made = std::make_unique<devlink::CConnection>();
        made->name = name;
        made->deviceFamily = static_cast<std::uint8_t>(model::Family::Vantorix4);
        record = made.get();
        list.Add(std::move(made));
    }
    record->interfaceKind = static_cast<int>(devlink::Interface::Serial);
    record->comPort = usbCom;
    if (!list.Save()) {
        std::fprintf(stderr, "demoroads: %s\n", qPrintable(list.LastError()));
        return 1;
    }

    const QString section = QStringLiteral("Firmware");
    platform::setSetting(section, QStringLiteral("EraseTokenVantorix3"), token3);
    platform::setSetting(section, QStringLiteral("EraseTokenVantorix4"), token4);

    const CVantorix4 vantorix4;
    const CVantorix vantorix3;
    const QString image4 = firmwarePath(vantorix4);
    bool ok = write(image4, inventedFirmware(QStringLiteral("Vantorix 4")));
    ok = write(firmwarePath(vantorix3), inventedFirmware(QStringLiteral("Vantorix 3"))) && ok;
    ok = writeProgrammerFiles(vantorix4.flasherChip, chipCom, guard, image4) && ok;
    QSettings(QStringLiteral("Qor"), QStringLiteral("Serlane"))
        .setValue(QStringLiteral("PortName"), QStringLiteral("COM%1").arg(serlaneCom));
    if (!ok) {
        std::fprintf(stderr, "demoroads: cannot write the demonstration's firmware files\n");
        return 1;
    }
    return 0;
}
