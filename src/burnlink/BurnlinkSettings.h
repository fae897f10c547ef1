#pragma once

// Customize.ini (port, sounds, tooltips, the CR guard), DATAFILE.TXT (the last
// chip, clock and image) and TIMETEST.TXT (how long each operation took).

#include "burnlink/BurnlinkFolders.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace burnlink {

enum class SoundEvent
{
    Error = 1,
    End = 2
};

struct CustomizeSettings
{
    std::uint8_t portIndex = 0; // COM(portIndex + 1)
    // What the port edit shows: ComNo as written, 1 when there is none (interactive mode only).
    int comNo = 1;
    int soundOn = 0;
    QString errorWave = QStringLiteral("<none>");
    QString endWave = QStringLiteral("<none>");
    int errorType = 0; // 0 wave file, 1 beep
    int endType = 0;
    int errorEnable = 0;
    int endEnable = 0;
    int toolTips = 0;
    // The four bytes that the control program wants before it answers a CR read.
    std::optional<std::array<std::uint8_t, 4>> crGuard;

    [[nodiscard]] int portNumber() const { return portIndex + 1; }

    // Interactive mode takes the port from ComNo; automatic mode keeps `portIndex`.
    void load(const CBurnlinkFolders& folders, bool automatic);
    // The Sound page's keys, and the Tooltips page's.
    void saveSound(const CBurnlinkFolders& folders) const;
    void saveToolTips(const CBurnlinkFolders& folders) const;
    static void saveComNo(const CBurnlinkFolders& folders, int number);
};

struct RecentSettings
{
    int chipIndex = 0;
    int clockIndex = 0;
    QString imagePath;

    void load(const CBurnlinkFolders& folders);
    void save(const CBurnlinkFolders& folders);
};

// The operations that TIMETEST.TXT knows, in its order.
enum class TimedOperation
{
    Download,
    Erase,
    BlankCheck,
    Program,
    Read,
    Copy,
    Full
};

// Records how long an operation took, only when TIMETEST.TXT exists.
void WriteTimeLog(const CBurnlinkFolders& folders, const QString& chipName, TimedOperation op,
                  const QDateTime& start, const QDateTime& end);

// Reads a guard written as eight hexadecimal digits.
[[nodiscard]] std::optional<std::array<std::uint8_t, 4>> parseGuard(const QString& text);

} // namespace burnlink
