#pragma once

// One measuring input of a device: its settings and its live values.

#include "model/Read.h"
#include "model/Resource.h"

#include <QString>

#include <cstdint>
#include <optional>

struct SensorKind;

class CSensor : public CResource
{
public:
    // Reads the settings; without force only until they were read once.
    bool Read(bool force);
    // Reads the live values.
    bool Update() override;
    bool WriteOptionByte();
    // Bit 7 of the option byte as the device holds it, read or written alone.
    // NotAvailable when the element has no parameter; otherwise the code of the exchange.
    [[nodiscard]] model::Read<bool> ReadDisplayFlag() const;
    devlink::BusCode WriteDisplayFlag(bool shown);
    // Writes the flag bits; the code of the exchange (NoLink without a device,
    // NotAvailable where the sensor has no flag word, Ok where it needs none).
    [[nodiscard]] devlink::BusCode WriteFlagWord();
    // The live value that the shown value selects, with that value's decimals.
    [[nodiscard]] QString FormatValue() const;

    [[nodiscard]] Kind kind() const override { return Kind::Sensor; }

    // The flag word as the device holds it, and back.
    [[nodiscard]] static std::uint8_t unpackFlagWord(std::uint32_t word);
    [[nodiscard]] static std::uint16_t packFlagWord(std::uint8_t flagBits);

    double nominalValue = 0;
    double liveValue1 = 0;
    double liveValue2 = 0;
    double liveValue3 = 0;
    double liveValue4 = 0;       // the dynamic set-point's current value
    std::uint8_t sensorKind = 0; // 0: no sensor on this input
    std::uint16_t identifier = 0xFFFF;
    double slot32Value = 0; // slot parameter 32 / 10000
    std::uint32_t shownValue = 0;
    bool optionFlag = false;
    std::uint8_t flagBits = 0;
    const SensorKind* kindRecord = nullptr;
    QString defaultName;
    bool settingsRead = false;
    bool liveRead = false; // the live values were read at least once

    // Kept for the pages: how many open pages want the live values, and the
    // touch display's chart bounds.
    int useCount = 0;
    double chartLower = 0;
    double chartUpper = 0;

    // Clears everything the device reported (a new read-out).
    void resetSettings(std::uint8_t number);
};
