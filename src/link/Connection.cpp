/*
 * Stores the settings of a device connection in an archive and reads them back. The two Serialize
 * overloads must handle the same fields in the same order and under the same version limits.
 */
#include "link/Connection.h"

#include "platform/Archive.h"

#include <QCoreApplication>

namespace devlink {

CConnection::CConnection() : name(QCoreApplication::translate("CConnection", "Verbindung")) {}

QString CConnection::GetBaudText() const
{
    // A baud rate has meaning for the serial interface alone.
    if (interfaceKind != static_cast<int>(Interface::Serial))
        return QStringLiteral("---");
    return QString::number(baudRate);
}

void CConnection::Serialize(platform::ArchiveWriter& archive, std::uint8_t version) const
{
    archive.writeI32(comPort);
    archive.writeI32(baudRate);
    archive.writeI32(busAddress);
    archive.writeI32(interfaceKind);
    archive.writeI32(timeoutMs);
    archive.writeString(name);
    archive.writeString(ipAddress);
    archive.writeI32(tcpPort);
    // Fields added later are written from their version on, so an older format keeps its layout.
    if (version >= 1)
        archive.writeBool(smsModuleSearch);
    if (version >= 2)
        archive.writeBool(rs485Delay);
    if (version >= 3) {
        archive.writeI32(serialNumber);
        archive.writeU8(deviceFamily);
    }
    if (version >= 4)
        archive.writeU8(deviceTypeCode);
}

// Fields that the archive's version lacks keep the value they had before the call.
bool CConnection::Serialize(platform::ArchiveReader& archive, std::uint8_t version)
{
    comPort = archive.readI32();
    baudRate = archive.readI32();
    busAddress = archive.readI32();
    interfaceKind = archive.readI32();
    timeoutMs = archive.readI32();
    name = archive.readString();
    ipAddress = archive.readString();
    tcpPort = archive.readI32();
    if (version >= 1)
        smsModuleSearch = archive.readBool();
    if (version >= 2)
        rs485Delay = archive.readBool();
    if (version >= 3) {
        serialNumber = archive.readI32();
        deviceFamily = archive.readU8();
    }
    if (version >= 4)
        deviceTypeCode = archive.readU8();
    // Failure is checked once at the end; the members have been overwritten by then.
    return !archive.failed();
}

} // namespace devlink
