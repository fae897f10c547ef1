#pragma once
// The device behind every link: takes the program's frames, keeps its parameters
// and decides what goes back, with the seeded faults applied.
#include "Aquarium.h"
#include "bootloader/BootLoader.h"
#include "DeviceClock.h"
#include "DeviceProfile.h"
#include "FaultPlan.h"
#include "HostileAnswers.h"
#include "ParameterTable.h"
#include "Request.h"
#include "Trace.h"

#include <chrono>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

// What one link sends back for a frame.
struct Outgoing
{
    QByteArray bytes;
    int delayMs = 0;
    bool drop = false; // close the link instead
};

// The state that belongs to one link: a write waits for its poll frame.
struct LinkSession
{
    std::optional<QByteArray> pendingAnswer;
    int pendingAddress = -1;
    bool pendingLate = false;
};

class CSimulatedDevice
{
public:
    CSimulatedDevice(DeviceProfile profile, CParameterTable table, int busAddress, quint32 seed);

    CFaultPlan& faults() { return m_faults; }
    CTrace& trace() { return m_trace; }
    CHostileAnswers& hostile() { return m_hostile; }
    const DeviceProfile& profile() const { return m_profile; }
    // The device's own clock; it runs only on a device whose profile names its parameters.
    CDeviceClock& clock() { return m_clock; }

    QList<Outgoing> handle(const Request& request, LinkSession& session);

    // The boot loaders: what the controller's own loader expects, and the one
    // running now (after its request was answered), if any.
    void setBootOptions(BootLoaderOptions options) { m_bootOptions = std::move(options); }
    CBootLoader* bootLoader() { return m_bootLoader.get(); }
    // The accessory relay ended: the bus protocol has the link again.
    void leaveBootLoader() { m_bootLoader.reset(); }
    // The device restarted into its chip's boot ROM (65001 = 0): this link is dead.
    bool restartedIntoBootRom() const { return m_restarted; }
    // A line quiet for this long after the restart counts as the power cycle
    // that ends an update: the firmware answers again. Zero: never.
    void setBootRomQuiet(std::chrono::milliseconds quiet) { m_bootRomQuiet = quiet; }
    // Whether bytes arriving now still find the device in its boot ROM.
    bool stillInBootRom(std::chrono::steady_clock::time_point now);

    // Why the device refuses a write (the reason byte of its refusal).
    enum class Refusal : quint8
    {
        Unknown = 0x31,
        ReadOnly = 0x32,
        OutOfRange = 0x33,
        WrongForm = 0x34,
        Fault = 0x35
    };

private:
    CParameterTable* tableFor(int address);
    std::optional<QByteArray> answerRead(const Request& request, CParameterTable& table);
    std::optional<Refusal> applyWrite(const Request& request, CParameterTable& table);
    std::optional<Refusal> storeValue(int number, Parameter& p, qint64 value);
    QByteArray accessoryRecord() const;
    qint64 selectedAccessory() const; // -1: none
    void factoryReset();
    void runCommand(quint32 word);
    // A parameter of element `element` of the block that starts at `base`; nothing when there is none.
    [[nodiscard]] std::optional<int> elementParameter(int base, int element, int slot) const;
    // The status flags of the feeder whose flags parameter `number` is, when it is one.
    [[nodiscard]] std::optional<qint64> feederFlags(int number) const;
    void advanceWaterChange(int number, Parameter& state);
    void finishWlanScan();
    std::optional<qint64> webFileValue(int number) const;
    std::optional<QByteArray> webFileName(int number) const;
    bool webFileCommand(int number, qint64 value);
    void traceRequest(const Request& request);
    std::optional<QByteArray> readMemory(const Request& request);
    std::optional<Refusal> writeMemory(const Request& request);
    int minuteOfDay() const;
    std::optional<QByteArray> panelPart(const Request& request) const;
    QStringList panelLines() const;
    void pressPanelKey(qint64 code);
    void followClock(int number, Parameter& p);
    // The demonstration's outputs: a state mask, currents or voltages as they are now.
    void followOutputs(int number, Parameter& p);
    [[nodiscard]] qint64 outputStates(int bank) const;
    [[nodiscard]] bool driven(const OutputDriver& driver) const;
    void setClock(int number, qint64 value);
    void addMeasurementMemory();
    [[nodiscard]] bool measurementDatasets() const;
    [[nodiscard]] bool measurementRows() const;
    [[nodiscard]] QByteArray measurementDataset(int index) const;
    [[nodiscard]] QByteArray recordedDataset(int index, int source) const;
    [[nodiscard]] int recordedSensors();
    std::optional<QByteArray> readMeasurement(const Request& request, bool& handled);
    std::optional<Refusal> writeMeasurement(int number, qint64 value, bool& handled);

    // Writes that hand the link to a boot loader once they are answered.
    std::optional<QList<Outgoing>> bootRequest(const Request& request, LinkSession& session);

    enum class Entry
    {
        None,
        Controller,
        Relay,
        BootRom,
        Modem
    };
    BootLoaderOptions m_bootOptions;
    std::unique_ptr<CBootLoader> m_bootLoader;
    Entry m_entry = Entry::None;
    bool m_relayArmed = false;
    bool m_restarted = false;
    std::chrono::milliseconds m_bootRomQuiet{0};
    std::chrono::steady_clock::time_point m_lastHeard{};
    DeviceProfile m_profile;
    CParameterTable m_table;
    CParameterTable m_initial;
    QList<WebFile> m_webFiles;
    qint64 m_webFileSelected = 0;
    CParameterTable m_station34;
    CParameterTable m_station34Initial;
    CParameterTable m_filterPump; // an external filter pump at bus address 35
    int m_busAddress;
    CAquarium m_aquarium;
    CDeviceClock m_clock;
    CCalibrationBench m_calibration;
    // The front panel's menu: closed (the readings), the entry under the
    // cursor, and whether that entry is open.
    bool m_panelMenu = false;
    int m_panelCursor = 0;
    bool m_panelEntryOpen = false;
    CFaultPlan m_faults;
    CHostileAnswers m_hostile;
    CTrace m_trace;
    QMap<QPair<qint64, quint32>, qint64> m_accessorySettings; // (accessory, parameter) -> value
    QByteArray m_memory;
    QMap<int, int> m_waterChangeReads; // state parameter -> reads since the phase began
    int m_measurementNext = 0;         // the next dataset or row to be read out
};
