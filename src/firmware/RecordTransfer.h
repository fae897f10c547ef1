#pragma once

// The one loop that reads a record file and, in its second pass, sends every
// record to a boot loader and waits for its two-byte acknowledgement. The
// controllers and the accessories differ only in a row of RecordRoad.
//
// Both passes read the whole file: the first only checks and counts, so that
// a damaged file is found before the device leaves its firmware.

#include "firmware/MhxReader.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace firmware {

class CBootLink;
class IFirmwareProgress;

struct RecordRoad
{
    RecordReader reader;
    char firstAck;
    char secondAck;
    int tries;
    // A record at this address is held back and sent last.
    std::optional<std::uint32_t> lastAddress;
};

inline constexpr RecordRoad kControllerRecords{RecordReader::Controller, 'Z', 'W', 3, std::nullopt};
inline constexpr RecordRoad kAccessoryRecords{RecordReader::Accessory, 'F', 'W', 3, 0xFFFFDCu};

enum class PassEnd
{
    Done,
    CannotOpen,
    Corrupt,
    Checksum,
    NoData,  // the file holds no firmware at all
    Stopped, // the step before the records failed; it has told the user
    NotAcknowledged
};

struct PassResult
{
    PassEnd end = PassEnd::Done;
    int dataBytes = 0;
    bool wrongResponse = false; // NotAcknowledged: a byte came, but not the expected one
    int code = 0;               // the wrong byte
};

class CRecordTransfer
{
public:
    CRecordTransfer(const RecordRoad& road, IFirmwareProgress& progress);

    // The checking pass. `opened` runs once the file is open (sets the title).
    PassResult check(const QString& path, const std::function<void()>& opened);
    // The transfer pass: `startUp` runs once the file is open, before the
    // first line; false stops the pass.
    PassResult send(const QString& path, CBootLink& link, const std::function<bool()>& startUp);

    // The data bytes the checking pass counted.
    [[nodiscard]] int total() const { return m_total; }

private:
    PassResult run(const QString& path, CBootLink* link, const std::function<bool()>& startUp);
    bool sendRecord(CBootLink& link, const MhxLine& record, PassResult& result) const;
    void show(const MhxLine& record, int count, bool sending);

    RecordRoad m_road;
    IFirmwareProgress& m_progress;
    int m_total = 0;
};

} // namespace firmware
