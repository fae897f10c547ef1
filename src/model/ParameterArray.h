#pragma once

// Parameter lists: the settings of a device as numbered entries, loaded from a
// definition file (which parameters a model has), filled from the device,
// saved to a settings file (.par) and written back.
//
// Who owns what: a list owns its entries and points to the device it
// transfers to and from, which it does not own. While a list lives, the
// device's poll leaves out its status read; the list's destruction ends that.
//
// Both file kinds are Windows-1252 text with CR LF, one entry a line:
//   100, "Name", 25            a number
//   101, "Name", "text"        a text (TAB, LF and CR written as \t, \n, \r)
//   102, "Name", {1, 2, 3}     a byte block
// Definition files may also hold blocks that repeat a line for each element:
//   [STARTBLOCK]
//   BLOCKCOUNT=3
//   BLOCKSIZE=10
//   100, "Timer", 0
//   [ENDBLOCK]

#include "link/BusCode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class CQorDevice;

// One entry of a parameter list.
class CParameter
{
public:
    enum class Kind
    {
        Number = 0,
        Text = 1,
        Bytes = 2
    };

    virtual ~CParameter() = default;
    CParameter() = default;
    CParameter(const CParameter&) = default;
    CParameter& operator=(const CParameter&) = default;

    // Fills the entry from one list line: 0, or -2 when the line is malformed.
    int ParseLine(const QString& line);
    // The entry as one list line, without its line end.
    [[nodiscard]] QString FormatLine() const;

    // Reads the entry from the device (number + offset); the entry keeps its
    // value when the read fails.
    devlink::BusCode ReadFromDevice(CQorDevice& device, int offset, int address = -1);
    // Writes the entry to the device (number + offset). The device's identity
    // is never written: entries with those names succeed without traffic.
    devlink::BusCode WriteToDevice(CQorDevice& device, int offset, int address = -1) const;
    // True for the names of the identity entries that no restore writes.
    [[nodiscard]] bool isIdentity() const;

    QString name;
    std::uint16_t number = 0;
    double value = 0.0;
    QString text; // with its enclosing double quotes
    QByteArray bytes;
    Kind kind = Kind::Number;
};

// Splits a list line at the commas outside double quotes and braces; every
// field is trimmed. A last field is taken unless nothing was collected for it.
[[nodiscard]] QStringList SplitParameterLine(const QString& line);

class CParameterArray
{
public:
    explicit CParameterArray(CQorDevice* device = nullptr);
    virtual ~CParameterArray();
    CParameterArray(const CParameterArray&) = delete;
    CParameterArray& operator=(const CParameterArray&) = delete;

    // The results of the transfers.
    static constexpr int kDone = 0;
    static constexpr int kRefused = -1;   // no version in the list, or the file does not fit the device
    static constexpr int kCancelled = -3; // Cancel, Abort, or the program is quitting

    // --- the entries --------------------------------------------------------------
    // Inserts a copy at its place by number; an equal number lands beside the other.
    void AddSorted(const CParameter& entry);
    // Adds many entries as AddSorted would, one after the other.
    void AddAllSorted(std::vector<CParameter> entries);
    [[nodiscard]] std::optional<CParameter> FindParameter(std::uint16_t number) const;
    void RemoveAll() { m_entries.clear(); }
    [[nodiscard]] int GetSize() const { return static_cast<int>(m_entries.size()); }
    [[nodiscard]] const CParameter& at(int i) const { return m_entries.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] CParameter& at(int i) { return m_entries.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] const std::vector<CParameter>& entries() const { return m_entries; }

    // --- files ----------------------------------------------------------------------
    // Loads a definition or settings file; with an empty path the user chooses
    // one. False when cancelled, unreadable (silently) or malformed (after
    // telling the user; the entries before the bad line stay).
    bool LoadFromFile(const QString& path);
    // Loads list text; the line number of the first malformed line, else nothing.
    std::optional<int> LoadFromLines(const QStringList& lines);
    // Saves as a settings file; with an empty path the user chooses one. False
    // when cancelled or when the file could not be written (after telling the user).
    bool SaveToFile(const QString& path);
    [[nodiscard]] QStringList FormatLines() const;
    // True when an entry lies in the settings of a sensor of the device.
    [[nodiscard]] bool HasSensorParameters() const;

    // --- the device -------------------------------------------------------------------
    // Reads every entry from the device. kDone, or kCancelled.
    int ReadFromDevice();
    // Writes every entry to the device, translating and skipping what changed
    // between the file's and the device's firmware. kDone, kRefused,
    // kCancelled, or the failing write's code when the user chose Abort.
    int WriteToDevice();
    // Replaces the list by the sensor data of the device. False when the
    // device has no sensor data or did not describe its sensor block.
    bool BuildSensorList();
    // Removes the calibration entries of every sensor.
    void RemoveCalibrationParameters();
    // Entries that failed and were ignored in the last transfer. A backup
    // leaves them out of its file.
    [[nodiscard]] int ignoredCount() const { return static_cast<int>(m_ignored.size()); }
    // Entries the last write to the device sent and the device took (identity
    // entries, which are not sent, aside).
    [[nodiscard]] int writtenCount() const { return m_written; }
    void RemoveIgnored();

    int numberOffset = 0;
    int textOffset = 0;
    // The bus address the transfers use; -1 is the connection's.
    int busAddress = -1;
    // False when the list addresses a module reached through the device or at
    // an address of its own: its bus address entry then moves nothing.
    bool addressesDevice = true;

    [[nodiscard]] CQorDevice* device() const { return m_device; }

private:
    [[nodiscard]] int offsetFor(const CParameter& entry) const
    {
        return entry.kind == CParameter::Kind::Text ? textOffset : numberOffset;
    }

    CQorDevice* m_device;
    std::vector<CParameter> m_entries;
    std::vector<std::size_t> m_ignored;
    int m_written = 0;
};

namespace model {

// The definition file of the device's model and firmware, as a name relative
// to the program data ("ParaDefs\ParaList_V743_Vantorix4.def"); nothing for
// a family that has none.
[[nodiscard]] std::optional<QString> definitionFileName(int typeCode, int firmware);
// The same for an SMS module of that firmware.
[[nodiscard]] QString smsDefinitionFileName(int firmware);
// Where a definition file is: the first copy of the program data, or, when
// there is none, where the program would look first (for the message).
[[nodiscard]] QString definitionFilePath(const QString& relativeName);

} // namespace model
