#pragma once

// One saved, named way of reaching a device, and the list of all of them.
//
// The list (CConnectionArray, ConnectionArray.h) is owned by the application;
// it loads Connections.dat when made and saves it when destroyed; the
// application may save it earlier to show a failure.
// A connection's name is its identity: documents, navigation tabs and the
// command line find a connection by its exact, case-sensitive name.

#include <QString>

#include <cstdint>

class CQorDevice;
class QObject;

namespace platform {
class ArchiveReader;
class ArchiveWriter;
} // namespace platform

namespace devlink {

enum class Interface : int
{
    Serial = 0,
    Tcp = 1
};

class CConnection
{
public:
    CConnection();

    // The text of the list's baud column: "---" for TCP/IP, else the baud rate.
    [[nodiscard]] QString GetBaudText() const;

    // The stored fields of an archive of that version (0 to 4); fields of
    // later versions are absent. Reading is false when the archive ran short.
    void Serialize(platform::ArchiveWriter& archive, std::uint8_t version) const;
    bool Serialize(platform::ArchiveReader& archive, std::uint8_t version);

    int comPort = 0;       // COM n; 0 = find the port automatically ("<AUTO>")
    int baudRate = 38400;  //
    int busAddress = 1;    // 1 to 31
    int interfaceKind = 0; // 0 serial (RS232/USB), 1 TCP/IP; other values read as serial
    int timeoutMs = 3000;  // answer time-out per try
    QString name;          // the default name is the text "Verbindung"
    QString ipAddress = QStringLiteral("0.0.0.0"); // "0.0.0.0" = search the network
    int tcpPort = 10001;
    bool smsModuleSearch = false;
    bool rs485Delay = false;         // 10 ms pause before every frame
    std::int32_t serialNumber = -1;  // of the device last reached; -1 never
    std::uint8_t deviceFamily = 255; // 255 = none yet, or any family when probing
    std::uint8_t deviceTypeCode = 0; // 0 and 255 = none known

    // Not stored.
    CQorDevice* device = nullptr;      // the device object its document made; not owned
    QObject* navigationTree = nullptr; // the tree the navigation bar made for it; not owned
    bool noLinkReported = false;       // code 80 was shown once for this connection
    int tries = 6;                     // of every request; a test of failures may use fewer

    [[nodiscard]] bool isTcp() const { return interfaceKind == static_cast<int>(Interface::Tcp); }
};

} // namespace devlink
