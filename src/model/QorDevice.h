#pragma once

// The program's object for one device that a connection reaches.
//
// Who owns what: the device owns its bus engine while connected, its
// parameter sets (sensors, pumps, channels), its block descriptors and its
// description lists. The connection record is the caller's. Pages reach the
// device only through this class; there is no value cache, so every value
// comes from a read that just succeeded.
//
// Two ways to read: the low-level ReadParameter followed by GetValue (the
// getters show the last answer of the bus engine), and the checked readValue
// family, which hands out the value together with its code. Pages use the
// checked ones.

#include "link/BusCode.h"
#include "link/Connection.h"
#include "link/SWMBus.h"
#include "model/BlockDescriptor.h"
#include "model/ChannelColour.h"
#include "model/Descriptions.h"
#include "model/DosingPumpPara.h"
#include "model/Family.h"
#include "model/IlluminationPara.h"
#include "model/MailCheckState.h"
#include "model/Parameter.h"
#include "model/QSBDeviceEntry.h"
#include "model/Read.h"
#include "model/Sensor.h"
#include "platform/Clock.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct ControllerModelRow;

namespace model {

// Options of one exchange. Address -1 is the connection's bus address.
struct Access
{
    bool silent = false;
    int address = -1;
    bool sendPoll = false;
};

// The capacity counts the read-outs fill.
struct Capacity
{
    int illuminationChannels = 0;
    int maxLightPoints = 0;
    int variableIllumination = 0;
    int reminders = 0;
    int timers = 0;
    int progLogic = 0;
    int currentPumps = 0;
    int levelControls = 0;
    int levelInputs = 0;
    int flowSensorAlarms = 0; // 10509
    int ports = 0;            // expansion card slots, the port table's length
    int sensors = 0;
    int switchOutputs = 0;
    int oneToTen = 0;
    int dosingPumps = 0;
    int dynamicSetpoints = 0;
    int count10504 = 0;
    int digitalInputs = 0;
    int currentPumpGroups = 0;
    int maintenance = 0;
    int feedPauses = 0;
    int stirrers = 0;
    int maxSwitchingTimes = 0;
};

// Program-wide switches the application sets.
void setServiceMode(bool on);
[[nodiscard]] bool serviceMode();

} // namespace model

class CQorDevice
{
public:
    static constexpr int kSensors = 32;
    static constexpr int kPumps = 32;
    static constexpr int kDoserPumps = 16;
    static constexpr int kPortSlots = 17;
    static constexpr int kSensorKindCounters = 12;

    CQorDevice();
    virtual ~CQorDevice();
    CQorDevice(const CQorDevice&) = delete;
    CQorDevice& operator=(const CQorDevice&) = delete;

    // --- connecting ---------------------------------------------------------
    bool Connect(devlink::CConnection* connection, devlink::IResponseTimeMonitor* monitor = nullptr);
    void Disconnect();
    bool Identify();
    virtual bool ReadConfiguration() { return true; }
    virtual void ResetToDefaults();
    bool CommitSettings();
    // The base reads nothing; the families that describe their blocks read
    // parameter block + 20000 (readDescriptorFromDevice).
    virtual bool ReadBlockDescriptor(std::uint16_t block, std::uint8_t& perBank, std::uint8_t& banks,
                                     std::uint8_t& stride);
    virtual void Poll();
    void PollStatus();

    // --- low-level parameter access (argument: offset << 16 | number) --------
    devlink::BusCode ReadParameter(std::uint32_t argument, bool silent = false, int address = -1,
                                   bool sendPoll = false);
    [[nodiscard]] double GetValue() const;
    [[nodiscard]] double GetSignedValue() const;
    [[nodiscard]] QString GetStringValue() const;
    [[nodiscard]] QByteArray GetRawAnswer() const;
    devlink::BusCode WriteParameter(std::uint32_t argument, bool silent, int address, double value);
    devlink::BusCode WriteGenericParameter(double value, std::uint32_t genericArgument, bool silent);
    devlink::BusCode WriteBlock(std::uint32_t argument, const QByteArray& bytes, bool silent, int address,
                                bool raw = false);
    devlink::BusCode WriteStringParameter(std::uint32_t argument, const QString& text, bool silent,
                                          int address);
    devlink::BusCode SendCommand(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);

    // The family's number for a generic argument, offset kept; -1 when unmapped.
    [[nodiscard]] std::int32_t MapGenericParameter(std::uint32_t genericArgument) const;

    // --- checked access: the value comes with its code -------------------------
    [[nodiscard]] model::Read<double> readValue(model::Parameter p, model::Access a = {});
    [[nodiscard]] model::Read<double> readSigned(model::Parameter p, model::Access a = {});
    [[nodiscard]] model::Read<QString> readText(model::Parameter p, model::Access a = {});
    [[nodiscard]] model::Read<QByteArray> readBytes(model::Parameter p, model::Access a = {});
    [[nodiscard]] devlink::BusCode write(model::Parameter p, double value, model::Access a = {});
    [[nodiscard]] devlink::BusCode writeText(model::Parameter p, const QString& text, model::Access a = {});
    [[nodiscard]] devlink::BusCode writeBytes(model::Parameter p, const QByteArray& bytes,
                                              model::Access a = {});
    // The family number of a parameter (generic ids mapped); nothing when unmapped.
    [[nodiscard]] std::optional<std::uint32_t> resolve(model::Parameter p) const;

    // --- blocks -------------------------------------------------------------
    [[nodiscard]] BlockDescriptor& block(model::Block b) { return m_blocks[static_cast<int>(b)]; }
    [[nodiscard]] const BlockDescriptor& block(model::Block b) const { return m_blocks[static_cast<int>(b)]; }
    // The offset of element i of a block; nothing (and no traffic may follow)
    // when the block was not answered or i lies outside it.
    [[nodiscard]] std::optional<std::uint16_t> elementOffset(model::Block b, int index) const;
    // Asks one descriptor; true and valid when answered.
    bool askDescriptor(model::Block b, std::uint16_t baseParameter, bool silent = false);

    // --- light ----------------------------------------------------------------
    int SetOperatingMode(int mode);
    int SetChannelValue(int channel, double value);
    int SetLightValuesManual(const std::vector<double>& values);
    bool ReadIlluminationChannels();
    [[nodiscard]] QString GetChannelColourName(int channel) const;
    [[nodiscard]] virtual QString GetColourTypeName(unsigned colourType) const;
    virtual bool GetChannelColourType(int channel, unsigned& colourType) const;
    [[nodiscard]] virtual model::Colorref GetColourTypeRgb(unsigned colourType) const;

    // --- direct writes without messages ---------------------------------------
    bool ResetDeviceSettings();
    bool RequestUpdateMode();
    bool SetCardConfiguration(std::uint8_t slot, std::uint8_t setting);

    // --- accessory bus ----------------------------------------------------------
    [[nodiscard]] int FindQSBDevice(int type) const;
    bool SelectQSBDevice(int index);
    // The same selection with the code of its write (NotAvailable for no such device).
    [[nodiscard]] devlink::BusCode selectAccessory(int index);
    devlink::BusCode WriteQSBDeviceParameter(int n, double value);

    // --- descriptions -----------------------------------------------------------
    model::DescriptionProblems LoadDescriptions();
    model::DescriptionProblems SaveDescriptions();
    [[nodiscard]] QString GetDataFolder() const;
    [[nodiscard]] QStringList& descriptions(model::DescriptionKind kind)
    {
        return m_descriptions[static_cast<int>(kind)];
    }
    bool SetIlluminationDescription(std::uint8_t index, const QString& text);
    bool SetTimerDescription(std::uint8_t index, const QString& text);
    bool SetLevelDescription(std::uint8_t index, const QString& text);
    bool SetCurrentPumpDescription(std::uint8_t index, const QString& text);
    bool SetSensorDescription(std::uint8_t index, const QString& text);
    bool SetDosingPumpDescription(std::uint8_t index, const QString& text);

    // --- identity and state -----------------------------------------------------
    [[nodiscard]] model::Family family() const { return model::familyFromType(typeCode); }
    [[nodiscard]] bool isConnected() const { return connected; }
    [[nodiscard]] devlink::CSWMBus* bus() const { return m_bus.get(); }
    [[nodiscard]] devlink::CConnection* connection() const { return m_connection; }
    [[nodiscard]] bool HasNetworkInterface() const { return model::hasNetworkInterface(typeCode); }
    [[nodiscard]] bool SupportsSmsModule() const { return model::supportsSmsModule(typeCode); }
    [[nodiscard]] bool IsFullMiniModel() const { return model::isFullMiniModel(typeCode); }
    [[nodiscard]] bool HasCapacitiveKeys() const { return model::hasCapacitiveKeys(typeCode); }
    [[nodiscard]] int GetKVVariant() const { return model::kelvraVariant(typeCode); }
    [[nodiscard]] int GetImageIndex() const { return model::deviceImageIndex(typeCode); }
    // The port table: the kind of each communication port (10602 + j).
    [[nodiscard]] std::vector<std::uint8_t> portKinds() const;

    // The live-refresh list: pages add the sets they show.
    void addLiveRefresh(CResource* set);
    void removeLiveRefresh(CResource* set);
    [[nodiscard]] const std::vector<CResource*>& liveRefreshList() const { return m_liveRefresh; }
    void noteGoodTraffic();
    // The value of this parameter (a PIN, a password, a key) never appears in
    // the bus echo. Pages mark theirs while connected.
    void markSecret(model::Parameter p);

    // For tests: forget the program-wide status-poll time stamp.
    static void resetStatusPollTime();

    std::uint16_t qsbAddress = 0;
    bool station34 = false; // an SMS station answered at bus address 34
    std::vector<CQSBDeviceEntry> qsbDevices;
    bool connected = false;
    bool statusPollSuspended = false;
    bool pollSuspended = false;
    bool communicationError = false;
    std::uint8_t settingsReset = 0;
    int pin = 0;
    int minimumFirmware = 100;
    int maximumFirmware = 999;
    int typeCode = 255;
    int firmware = 0;
    int networkModuleFirmware = 0;
    std::uint8_t wlanModulePresent = 0;
    int shippedFirmware = 0; // unset: no firmware file comes with this build
    QString firmwareFile;
    QString firmwareFolder;
    QString flasherChip;
    QDate productionDate;
    std::uint32_t serialNumber = 0;
    int refreshCursor = 0;
    int operatingMode = 0;
    bool settingsChanged = false;
    std::array<CSensor, kSensors> sensors;
    std::array<CDosingPumpPara, kPumps> dosingPumps;
    std::array<CQorDoser2DosingPumpPara, kPumps> doserPumps;
    std::array<std::uint8_t, kSensorKindCounters> sensorKindCounters{};
    std::uint16_t flowSensorBits = 0; // parameter 10089 as the device reports it: a mask of present inputs
    int measurementMemorySize = 0;
    model::Capacity capacity;
    std::array<std::uint8_t, kPortSlots> portSlotCodes{};
    int currentDeviceDay = -1;
    std::uint16_t minuteOfDay = 0xFFFF; // the device's time, written by the start pages
    std::vector<CIlluminationPara> channels;
    bool pinAccepted = false;
    std::uint32_t statusWord = 0;
    const ControllerModelRow* modelRow = nullptr;
    model::MailCheckState mailCheck;

protected:
    bool readDescriptorFromDevice(std::uint16_t blockNumber, std::uint8_t& perBank, std::uint8_t& banks,
                                  std::uint8_t& stride);
    // Reports a failed exchange as the user sees it (not for silent calls).
    void reportError(devlink::BusCode code);
    // Binds channels 0 to n-1, freshly made, to this device.
    void appendDefaultChannels(int n);
    // Numbers the sensors and renumbers their kinds for a new read-out.
    void resetSensors(int count);

private:
    devlink::BusCode finishWrite(devlink::BusCode code, bool silent);
    [[nodiscard]] std::optional<std::uint32_t> checkedNumber(std::uint32_t argument) const;
    bool prepareBus(int address);

    std::unique_ptr<devlink::CSWMBus> m_bus;
    devlink::CConnection* m_connection = nullptr;
    std::array<BlockDescriptor, model::kBlockCount> m_blocks{};
    std::vector<CResource*> m_liveRefresh;
    model::DescriptionLists m_descriptions;
    std::optional<platform::TimePoint> m_lastGoodTraffic;
    bool m_silentDescriptor = false;
};
