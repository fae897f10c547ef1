#pragma once

// One illumination channel: its light program (points of minute and
// intensity), mode flags, simulation options, colour and lamp data, time
// shifts and curve copying. The channel reads and writes itself in three
// parts (1 settings, 2 points, 4 options) with one layout per family.

#include "model/ChannelColour.h"
#include "model/Read.h"
#include "model/Resource.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct LampEfficiency
{
    bool mwPerW = false; // false lm/W, true mW/W
    double value = 0;

    [[nodiscard]] std::uint16_t Encode() const;
    [[nodiscard]] static LampEfficiency Decode(std::uint16_t word);
};

class CIlluminationPara : public CResource
{
public:
    enum Part : std::uint8_t
    {
        Settings = 1,
        Points = 2,
        Options = 4,
        All = 255
    };

    bool Read(bool force, std::uint8_t parts);
    bool Write(std::uint8_t parts);
    // The device has told where this channel's parameters lie: without that,
    // Read and Write fail before anything is asked, and no one has told the user.
    [[nodiscard]] bool IsAddressable() const;
    // The code of the last exchange Write made (Refused: the device did not take it).
    devlink::BusCode lastWriteCode = devlink::BusCode::Ok;
    [[nodiscard]] QString GetDisplayName(std::uint16_t parts) const;
    [[nodiscard]] Kind kind() const override { return Kind::Illumination; }

    void SortPoints();
    bool AddPoint(std::uint16_t time, double value);
    bool RemovePoint(int n);
    void ShiftPoints(int minutes);
    // Copies every field but the read flags.
    void Assign(const CIlluminationPara& other);

    // The mode word and the time-shift word as the device holds them.
    [[nodiscard]] std::uint16_t modeWord() const;
    void setModeWord(std::uint16_t word, int maxPoints);
    [[nodiscard]] std::uint16_t timeShiftWord() const;
    void setTimeShiftWord(std::uint16_t word);

    // The device keeps this channel's levels in tenths of a percent.
    [[nodiscard]] bool storesTenths() const;

    // The display flag as the device holds it, read or written alone: the
    // rest of the device's mode word is left as it is (another page may hold
    // unsaved edits of it in this object).
    // NotAvailable when the element has no parameter; otherwise the code of the exchange.
    [[nodiscard]] model::Read<bool> ReadDisplayFlag() const;
    devlink::BusCode WriteDisplayFlag(bool shown);
    // Mode bit 1: the controller's display shows this channel.
    [[nodiscard]] bool shownOnDisplay() const { return modeBit1; }
    void setShownOnDisplay(bool shown) { modeBit1 = shown; }

    std::uint8_t options = 0;
    std::uint8_t lightSource = 255;
    std::vector<std::uint16_t> times;
    std::vector<double> values;
    std::uint8_t burnInHours = 0;
    std::uint8_t pointCount = 0;
    bool dimmable = false;
    bool tempLightReduction = false;
    bool modeBit1 = false;
    bool copyCurve = false;
    bool multichannel = false;
    std::uint8_t cloudShift = 0;  // tenths of a second, 0 to 31
    std::uint16_t curveShift = 0; // units of 2 s, 0 to 2047
    QString description;
    model::Colorref colour = 0;
    LampEfficiency efficiency;
    int copySource = 0;
    bool settingsRead = false;
    bool pointsRead = false;
    bool optionsRead = false;

private:
    [[nodiscard]] int maxPoints() const;
    [[nodiscard]] int pointLimit() const;
};

// The scaled copy of a channel that the seasonal lighting previews.
class CScaledIlluminationPara : public CIlluminationPara
{
public:
    CScaledIlluminationPara& AssignScaled(const CIlluminationPara& source);

    std::uint16_t anchorMinute = 0;
    double valueFactor = 1;
    double timeFactor = 1;
};

// All channels of a device whose multichannel flag is set, edited one point
// column at a time.
class CIlluminationGroup
{
public:
    explicit CIlluminationGroup(CQorDevice* device) : m_device(device) {}
    // Works on `channels` (a page's copy of the device's channels) in place
    // of the device's own records.
    CIlluminationGroup(CQorDevice* device, std::vector<CIlluminationPara>* channels)
        : m_device(device), m_channels(channels)
    {}

    [[nodiscard]] CIlluminationPara* GetSelectedChannel(int n) const;
    [[nodiscard]] CIlluminationPara* GetFirstSelected() const { return GetSelectedChannel(0); }
    int GetColumn(int col, std::uint16_t& time, std::vector<double>& values) const;
    bool SetColumn(int col, std::uint16_t time, const std::vector<double>& values);
    bool AddColumn(std::uint16_t time, const std::vector<double>& values);
    bool RemoveColumn(int col);
    void CopyPointsFromFirst();

private:
    [[nodiscard]] std::vector<CIlluminationPara*> members() const;
    CQorDevice* m_device;
    std::vector<CIlluminationPara>* m_channels = nullptr;
};
