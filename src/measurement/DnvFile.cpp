/*
 * Converts set-point schedules between .dnv bytes and rows, and takes in rows from text files.
 * Reading and writing meet in ParseDnvBytes and DnvFileBytes, which mirror each other; neither
 * sorts, so the order of the rows is the caller's. An import decodes the text, turns each line
 * into device units with importRow and finds its position with PlaceRow. No state is kept between
 * calls.
 */
#include "measurement/DnvFile.h"

#include "link/util/FileUtilities.h"
#include "measurement/LocaleCodec.h"
#include "model/DeviceCalendar.h"
#include "model/SensorKind.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QLocale>

#include <algorithm>

namespace measurement {

namespace {

// The casts to uint8 keep a byte from 0x80 on from being sign-extended into the high byte: E8 03
// reads as 1000. Both bytes must exist, which the loop in ParseDnvBytes ensures.
std::uint16_t word(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes.at(at)) |
                                      static_cast<std::uint8_t>(bytes.at(at + 1)) << 8);
}

void putWord(QByteArray& bytes, std::uint16_t value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

QChar importSeparator(const QString& heading)
{
    if (heading.contains(QLatin1Char('\t')))
        return QLatin1Char('\t');
    if (heading.contains(QLatin1Char(';')))
        return QLatin1Char(';');
    return QLatin1Char(',');
}

std::optional<CFileRow> importRow(const QString& line, QChar separator, const SensorKind& kind)
{
    const QStringList fields = line.split(separator);
    // A missing field reads as empty text, so a line with too few fields fails in the parsers and
    // not by an index out of range.
    const auto field = [&fields](int i) { return i < fields.size() ? fields.at(i) : QString(); };
    const std::optional<QDateTime> when = ParseLocaleDateTime(field(0), field(1));
    // Device days count from 1 January 2000 in an unsigned field, which has no room for an earlier
    // date.
    if (!when || when->date().year() < 2000)
        return std::nullopt;
    const std::optional<double> value = ParseValue(field(2));
    if (!value)
        return std::nullopt;
    // Held within the limits before scaling: with limits of 0 and 40, an entry of 55 becomes 40.
    // The second clamp makes the scaled number fit the 16-bit field.
    const double held = std::clamp(*value, static_cast<double>(kind.nominal.minimum),
                                   static_cast<double>(kind.nominal.maximum));
    const int scaled = std::clamp(ScaleToSensorUnits(kind.id, held), -32768, 32767);
    return CFileRow{model::DateToDeviceDay(when->date()),
                    static_cast<std::uint16_t>(model::TimeToMinuteOfDay(*when)),
                    static_cast<std::int16_t>(scaled)};
}

} // namespace

// An empty input is Complete without a kind; 1 to 5 bytes give the kind, no rows and still
// Complete. With 20 bytes, two rows fill up to byte 18 and the 2 left over make it Damaged.
DnvRead ParseDnvBytes(const QByteArray& bytes)
{
    DnvRead read;
    if (bytes.isEmpty())
        return read;
    read.file.kind = static_cast<std::uint8_t>(bytes.at(0));
    if (bytes.size() < kDnvHeaderSize)
        return read;
    qsizetype at = kDnvHeaderSize;
    for (; at + kDnvRowSize <= bytes.size(); at += kDnvRowSize)
        read.file.rows.push_back(
            {word(bytes, at), word(bytes, at + 2), static_cast<std::int16_t>(word(bytes, at + 4))});
    if (at != bytes.size())
        read.status = DnvReadStatus::Damaged;
    return read;
}

DnvRead ReadDnvFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {DnvReadStatus::Missing, {}};
    const QByteArray bytes = f.readAll();
    // After a read error the rows that did arrive are kept, but the status is forced to Damaged,
    // since the bytes may happen to end on a whole row.
    if (f.error() != QFileDevice::NoError) {
        DnvRead read = ParseDnvBytes(bytes);
        read.status = DnvReadStatus::Damaged;
        return read;
    }
    return ParseDnvBytes(bytes);
}

QByteArray DnvFileBytes(std::uint8_t kind, const std::vector<CFileRow>& rows)
{
    QByteArray bytes;
    bytes.reserve(kDnvHeaderSize + static_cast<qsizetype>(rows.size()) * kDnvRowSize);
    bytes.append(static_cast<char>(kind));
    bytes.append(5, static_cast<char>(0xFF));
    for (const CFileRow& row : rows) {
        putWord(bytes, row.day);
        putWord(bytes, row.minute);
        // A negative set-point goes out in two's complement, -5 as FB FF, and the cast in
        // ParseDnvBytes turns it back.
        putWord(bytes, static_cast<std::uint16_t>(row.value));
    }
    return bytes;
}

platform::FileResult WriteDnvFile(const QString& path, std::uint8_t kind, const std::vector<CFileRow>& rows)
{
    return platform::replaceFile(path, DnvFileBytes(kind, rows));
}

std::size_t PlaceRow(std::vector<CFileRow>& rows, const CFileRow& row)
{
    std::size_t at = 0;
    // Searched from the back, so a row later than all others is placed after one comparison. With
    // keys 10, 20, 20, 30, a new 20 passes over three rows and lands at index 1.
    for (std::size_t i = rows.size(); i > 0; --i) {
        if (rows[i - 1].Key() < row.Key()) {
            at = i;
            break;
        }
    }
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), row);
    return at;
}

std::optional<QString> DnvFilePath(const QString& dataFolder, const QString& name)
{
    const QString fileName = name + QStringLiteral(".dnv");
    if (name.isEmpty() || devlink::ValidateFileName(fileName) != 0)
        return std::nullopt;
    return devlink::PathJoin(dataFolder, fileName);
}

bool ImportDnvRows(const QByteArray& bytes, int kind, std::vector<CFileRow>& rows)
{
    const SensorKind* record = FindSensorKind(kind).record;
    if (record == nullptr)
        return false;
    QStringList lines = platform::fromWindows1252(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (lines.isEmpty())
        return true;
    const QChar separator = importSeparator(lines.first());
    // Works on a copy, so a bad line halfway leaves the caller's rows untouched. Existing rows
    // take part in the placement, and of two lines with the same time the later one ends up in
    // front.
    std::vector<CFileRow> result = rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).size() < 15)
            continue;
        const std::optional<CFileRow> row = importRow(lines.at(i), separator, *record);
        if (!row)
            return false;
        PlaceRow(result, *row);
    }
    rows = std::move(result);
    return true;
}

} // namespace measurement
