#pragma once
// The data that describes one kind of simulated device: its identity, its single
// parameters, its blocks and its accessory bus. The builder turns a profile into
// a parameter table; no behaviour lives here.
#include "CalibrationBench.h"
#include "Parameter.h"

#include <climits>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct SingleSpec
{
    int number = 0;
    qint64 value = 0;
    ParameterKind kind = ParameterKind::Setting;
    qint64 minimum = 0;
    qint64 maximum = 65535;
    int since = 0; // first firmware that has it
    Motion motion = Motion::None;
    qint64 step = 0;
    QByteArray data = {}; // a block's first content
    int until = INT_MAX;  // last firmware that has it
};

// One parameter of every element of a block, at (element offset + slot).
struct FieldSpec
{
    int slot = 0;
    qint64 value = 0; // for elements past the end of perElement
    ParameterKind kind = ParameterKind::Setting;
    qint64 minimum = 0;
    qint64 maximum = 65535;
    QList<qint64> perElement;
    QList<QByteArray> data; // of a byte block, per element
    Motion motion = Motion::None;
    qint64 step = 0;
    int since = 0;
};

// A numbered block: element i lives at offset (i mod perBank) * stride + (i div perBank) * 1000.
// Every element occupies `stride` parameters from firstSlot (the base unless given);
// parameters of an element that no field names are settings with the value 0.
struct BlockSpec
{
    QString role;
    int base = 0;
    int perBank = 0;
    int banks = 0;
    int stride = 0;
    int since = 0;
    int until = INT_MAX; // last firmware that has it
    QList<FieldSpec> fields;
    int firstSlot = -1;
};

// Where the channels keep their light programs, so that the builder can give each
// channel a day curve.
struct LightProgramSpec
{
    int blockBase = 0;    // the block whose elements are the channels
    int firstChannel = 0; // channel number of the block's first element
    int modeSlot = 0;
    int timeSlot = 0;  // time of point i at timeSlot + 2i
    int valueSlot = 0; // value of point i at valueSlot + 2i
    int valueScale = 1;
    int maxPoints = 0;
    int copySourceSlot = 0; // the last point slot's value parameter
};

// A run of consecutive texts, one per element.
struct TextSpec
{
    int first = 0;
    QStringList texts; // one per parameter; missing ones are empty
    int count = 0;
};

// The accessory bus of controllers and dosers: a count, a selector, the record
// of the selected accessory and its settings.
namespace accessorybus {
constexpr int kCount = 10800;
constexpr int kRecord = 10801;
constexpr int kSelect = 10805;
constexpr int kFirstSetting = 58000;
constexpr int kSettings = 16;
} // namespace accessorybus

struct AccessoryRecord
{
    quint32 serial = 0;
    quint16 address = 0;
    quint8 type = 0;
    quint16 firmware = 0;
};

// A window onto the device's memory: writing the address parameter sets
// where the next block is read or written; each read of the read parameter
// answers 32 bytes and each block written to the write parameter stores 32
// bytes, and both move the address on by 32.
struct MemoryWindow
{
    int addressParameter = 0; // 0: the device has no window
    int readParameter = 0;
    int writeParameter = 0;
    quint32 start = 0;
    int size = 0;
};

// The measurement memory of a controller or doser. From firmware
// `datasetsSince` it holds 16-byte datasets: 10165 counts them, a write of
// 10164 = 0 starts the read-out at the oldest, and each read of 10167 answers
// the next one as raw bytes; writing 10165 = 0 clears the memory. Dataset i
// is made up from i, so a device told to hold more datasets still holds the
// first ones unchanged. Below that firmware, when `rowsBefore`, it holds rows
// without time stamps: 10160 counts the values not yet fetched, 10165 those in
// use, 10166 answers the oldest unfetched row (two bytes per sensor whose flag
// word has bit 1 set) and a write of 10167 = 0 marks it fetched.
struct MeasurementMemorySpec
{
    bool present = false;
    int datasetsSince = 0;
    bool rowsBefore = false;
    int capacity = 2000;
    int periodParameter = 0;
    int maximumSizeParameter = 0; // rows only
    QList<quint16> sources;       // the datasets take these in turn
    QList<quint8> kinds;          // the sensor kind of each source
    // A memory that has recorded for some days (the demonstration): it holds
    // `stored` datasets, one per source every `periodMinutes`, the last of
    // them taken at the device clock's present time; each source's first
    // value swings by `swings` about its `centres` over the day.
    int stored = 0;
    int periodMinutes = 10;
    QList<qint16> centres;
    QList<qint16> swings;
};

// A running device clock (the demonstration): the parameters that hold its
// time (minutes since midnight), its date (days since 1 January 2000) and
// its time zone (signed hours from UTC). 0: the device has no such parameter.
struct ClockSpec
{
    int time = 0;
    int date = 0;
    int timeZone = 0;
};

// A graphic front-panel display whose memory the device fills itself (the
// demonstration): eight parts from `first` on, 64 bytes each, four rows of a
// 128 x 32 picture; it shows the clock and the readings of `readings` (the
// live parameters of pH, temperature, conductivity and redox), and the menu
// that the keys written to `key` open and move through.
struct PanelSpec
{
    int first = 0;
    QList<int> readings;
    int key = 0; // the parameter a key press is written to; its keys move the panel's menu
};

// What drives a switch output or a 1-10 V interface of the demonstration, so
// that what it reports follows the clock and the readings as a running
// controller's outputs do.
struct OutputDriver
{
    enum class Kind
    {
        Stored, // reports what is stored (always on, always off, switched by hand)
        Light,  // on, or its voltage, by the day curve of light channel `channel`
        Window, // on from minute `from` to minute `to` of the day
        Below,  // on while the reading of parameter `reading` lies below the set point ...
        Above   // ... or above it, the value of parameter `setPoint` plus `offset`
    };
    Kind kind = Kind::Stored;
    int channel = 0;
    int from = 0, to = 0;
    int reading = 0, setPoint = 0, offset = 0;
    int milliamps = 0;           // a switch output: what it draws while it is on
    int lowest = 0, highest = 0; // a 1-10 V interface: the parameters of its U min and U max (mV)
};

// The outputs whose states, currents and voltages the demonstration's device
// works out as they are read: switch output n is bit n mod `socketsPerBank`
// of the state mask of bank n div `socketsPerBank` (a bit of the manual mask
// keeps what was switched by hand); 1-10 V interface k is byte k mod
// `interfacesPerBank` of its bank's voltages, in tenths of a volt.
struct LiveOutputsSpec
{
    int socketsPerBank = 0; // 0: every output reports what is stored
    QList<OutputDriver> sockets;
    int interfacesPerBank = 0;
    QList<OutputDriver> interfaces;
    // The first bank's parameters; each further bank is 1000 on.
    int manualMask = 10125;
    int stateMask = 10126;
    int currents = 10128; // one 16-bit little-endian word of mA an output
    int voltages = 10210;
};

// A WLAN module's network search: writing 1 to the start parameter makes the
// length parameter report the result's length and the parts from `firstPart`
// on hold its text, 64 characters each.
struct WlanScan
{
    int start = 0; // 0: the device cannot search
    int length = 0;
    int firstPart = 0;
    QByteArray text;
};

// The web server's file system: a count, a selector, and the name, size and
// flags of the selected entry; memory free and in all; and a command that
// deletes the user's files (those without the system flag, bit 0).
struct WebFile
{
    QByteArray name;
    quint32 size = 0;
    quint16 flags = 0; // bit 0 system file, bit 2 hidden
};

struct WebFileSystem
{
    int count = 0; // 0: the device has no web server
    int select = 0;
    int name = 0;
    int size = 0;
    int flags = 0;
    int freeMemory = 0;
    int totalMemory = 0;
    int eraseOwn = 0;
    quint32 total = 0;
    QList<WebFile> files;
};

struct DeviceProfile
{
    QString name;
    QString description;
    int typeCode = 0;
    int firmware = 0;
    qint64 serial = 0;
    qint64 productionDate = 0; // DDMMYY
    QList<SingleSpec> singles;
    QList<BlockSpec> blocks;
    QList<LightProgramSpec> lightPrograms;
    QList<TextSpec> texts;
    QList<QPair<int, QByteArray>> byteBlocks; // blocks of raw bytes (currents, voltages)
    QList<AccessoryRecord> accessories;
    bool hasAccessoryBus = false;
    CalibrationSpec calibration;  // the probe calibration, when the device has one
    bool hasStation34 = false;    // an accessory-bus station answers at bus address 34
    int stationClock = 0;         // that station's clock runs beside the device's (0: it stands)
    bool hasFilterPump35 = false; // an external filter pump answers at bus address 35
    MemoryWindow memory;
    // The command word (group, action, object, argument in its four bytes) and
    // the level controls' state block that a water change runs in.
    int commandWord = 0;
    int levelStateBase = 0;
    int feederStatusBase = 0; // a feed command takes one portion from the feeder's level
    // The feeders' settings block (control word, capacity, alarm threshold):
    // with it, each feeder's status flags follow its level and threshold.
    int feederBase = 0;
    // How many feeders, from the first, hang on the controller; the others
    // watch nothing and report no status flags, whatever their count.
    int feedersAttached = 4;
    // A maintenance command runs program p for its longest duration: the
    // program's set (one program a bank), its duration slot, and the live block
    // of remaining minutes and active state.
    int maintenanceBase = 0;
    int maintenanceDuration = 0;
    int maintenanceLiveBase = 0;
    MeasurementMemorySpec measurements;
    ClockSpec clock;
    PanelSpec panel;
    LiveOutputsSpec liveOutputs;
    WlanScan wlanScan;
    WebFileSystem webFiles;
};
