#pragma once

// One device on a controller's or doser's accessory bus, decoded from the raw
// record the device reports for it.

#include <QByteArray>
#include <QString>

#include <cstdint>

class CQorDevice;

class CQSBDeviceEntry
{
public:
    // Decodes a raw record into this (cleared) entry; shorter records fill less.
    int Decode(const QByteArray& raw);

    [[nodiscard]] QString GetTypeName() const;
    [[nodiscard]] bool HasSettings() const;
    [[nodiscard]] int GetImageIndex() const;

    // The configuration dialog of the entry's type: which one, by dialog number;
    // 0 when the type has none. The dialogs live with the accessory pages, which
    // run them; OpenSettingsDialog returns their end code through that hook.
    [[nodiscard]] int SettingsDialogId() const;

    std::uint32_t serialNumber = 0;
    std::uint16_t busAddress = 0;
    std::uint8_t type = 0;
    std::uint32_t firmwareVersion = 0; // hundredths
};

[[nodiscard]] QString QSBDeviceTypeName(int type);
[[nodiscard]] int QSBTypeFromSerialNumber(std::uint32_t serialNumber);
[[nodiscard]] bool IsAssignableQSBType(int type);
