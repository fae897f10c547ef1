#pragma once

// The one list of saved connections and its file, Connections.dat in the data
// folder.
//
// The file is an archive (platform/Archive.h): a u16 whose high byte is the
// version (4 when written) and whose low byte is the number of records, a u16
// default index, then the records. The count is one byte, so the list holds
// at most 255 connections. The file is replaced, never rewritten in place; a
// file that exists but did not load completely is set aside before the first
// save, so nothing the user had is lost.

#include "link/Connection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace devlink {

class CConnectionArray
{
public:
    // The model name of a family and type code (the device model supplies it).
    using ModelNameFunction = std::function<QString(std::uint8_t family, std::uint8_t typeCode)>;

    static constexpr int kMaxConnections = 255;
    static constexpr std::uint8_t kFileVersion = 4;

    // Loads <dataFolder>/Connections.dat; a missing file gives an empty list.
    explicit CConnectionArray(const QString& dataFolder);
    // Saves the list.
    ~CConnectionArray();
    CConnectionArray(const CConnectionArray&) = delete;
    CConnectionArray& operator=(const CConnectionArray&) = delete;

    // False when the file is missing, unreadable or damaged; the records read
    // completely before the damage stay in the list.
    bool Load();
    // False when the file could not be written; LastError() says why.
    bool Save();
    [[nodiscard]] const QString& LastError() const { return m_lastError; }

    // Appends the record; false (the caller keeps it) when a record of exactly
    // that name exists or the list is full.
    bool Add(std::unique_ptr<CConnection> record);
    [[nodiscard]] QString MakeUniqueName(std::uint8_t family, std::uint8_t typeCode,
                                         const ModelNameFunction& modelName) const;
    [[nodiscard]] CConnection* FindByName(const QString& name) const;

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_records.size()); }
    [[nodiscard]] CConnection* GetAt(int index) const;
    // Removes and deletes the record. The default stays with its record; when
    // the default record itself is removed, the first record becomes the default.
    void RemoveAt(int index);
    // Moves a record to a new place (the order of the navigation pages); the
    // default follows its record.
    void Move(int from, int to);

    [[nodiscard]] std::uint16_t DefaultIndex() const { return m_defaultIndex; }
    void SetDefaultIndex(std::uint16_t index);
    [[nodiscard]] CConnection* DefaultConnection() const;

    [[nodiscard]] const QString& FilePath() const { return m_filePath; }
    // The version of the file last read (4 after a save).
    [[nodiscard]] std::uint8_t ArchiveVersion() const { return m_version; }

    // The file's bytes for the current list.
    [[nodiscard]] QByteArray ToBytes() const;
    // Replaces the list with the records of `bytes`; false at damage, keeping
    // the whole records read before it.
    bool FromBytes(const QByteArray& bytes);

private:
    QString m_filePath;
    std::vector<std::unique_ptr<CConnection>> m_records;
    std::uint16_t m_defaultIndex = 0;
    std::uint8_t m_version = kFileVersion;
    bool m_setAsideBeforeSave = false;
    QString m_lastError;
};

} // namespace devlink
