/*
 * Converts one dataset between the device's 16 bytes, a text line of the measurement file and the
 * number a user sees. ToBytes and FormatDatasetLine write the fields in the order that FromBytes
 * and ParseDatasetLine read them, so a change to one side needs the same change on the other.
 * DatasetValue works on the raw words: KindOfSource decides from the source ID which word counts
 * and where its decimals come from.
 */
#include "measurement/MeasurementMemoryDataset.h"

#include "link/util/MyString.h"
#include "model/SensorKind.h"
#include "model/SensorText.h"

#include <cmath>

namespace measurement {

namespace {

std::uint16_t word(const QByteArray& bytes, int at)
{
    // The casts to uint8_t come first because char may be signed: a low byte F4 would otherwise
    // widen to a negative int and fill the high byte with ones. Bytes F4 01 give 0x01F4 = 500.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes.at(at)) |
                                      static_cast<std::uint8_t>(bytes.at(at + 1)) << 8);
}

void putWord(QByteArray& bytes, std::uint16_t value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

// Decimals of a kind's unit; nothing when the kind is unknown.
std::optional<int> unitDecimals(std::uint16_t details, int unitIndex)
{
    const SensorKind* kind = FindSensorKind(details & 0xFF).record;
    if (kind == nullptr)
        return std::nullopt;
    return kind->decimals[static_cast<std::size_t>(unitIndex)];
}

double scaled(std::uint16_t raw, int decimals)
{
    // The raw word is a signed number in two's complement: 65483 with one decimal becomes -53 and
    // then -5.3.
    return static_cast<std::int16_t>(raw) / std::pow(10.0, decimals);
}

} // namespace

std::optional<CMeasurementMemoryDataset> CMeasurementMemoryDataset::FromBytes(const QByteArray& bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    CMeasurementMemoryDataset d;
    // The high word is widened before the shift, so its top bit cannot run into the sign bit of an
    // int.
    d.time = static_cast<std::uint32_t>(word(bytes, 0)) | static_cast<std::uint32_t>(word(bytes, 2)) << 16;
    d.sourceId = word(bytes, 4);
    d.details = word(bytes, 6);
    for (int i = 0; i < 4; ++i)
        d.values[static_cast<std::size_t>(i)] = word(bytes, 8 + 2 * i);
    return d;
}

QByteArray CMeasurementMemoryDataset::ToBytes() const
{
    QByteArray bytes;
    bytes.reserve(kSize);
    putWord(bytes, static_cast<std::uint16_t>(time & 0xFFFF));
    putWord(bytes, static_cast<std::uint16_t>(time >> 16));
    putWord(bytes, sourceId);
    putWord(bytes, details);
    for (std::uint16_t v : values)
        putWord(bytes, v);
    return bytes;
}

SourceKind KindOfSource(std::uint16_t sourceId)
{
    // The ranges leave gaps: 32256-32479, 32512-32642 and everything above 32651 end as Other.
    if (sourceId <= 32255)
        return SourceKind::Sensor;
    if (sourceId >= kFirstPumpSource && sourceId <= 32511)
        return SourceKind::DosingPump;
    if (sourceId >= kFirstKindTesterSource && sourceId <= 32651)
        return SourceKind::Tester;
    return SourceKind::Other;
}

QString FormatDatasetLine(const CMeasurementMemoryDataset& dataset)
{
    const QString sep = QStringLiteral("; ");
    QString line = QString::number(dataset.time) + sep + QString::number(dataset.sourceId) + sep +
                   QString::number(dataset.details);
    // Raw words are written unsigned, so a reading of -53 stands in the file as 65483 and comes
    // back with the same bits.
    for (std::uint16_t v : dataset.values)
        line += sep + QString::number(v);
    return line;
}

int SplitSemicolonFields(const QString& text, QStringList& fields)
{
    fields.clear();
    for (const QStringView part : QStringView(text).split(QLatin1Char(';'))) {
        const QStringView field = part.trimmed();
        if (!field.isEmpty())
            fields.append(field.toString());
    }
    return static_cast<int>(fields.size());
}

std::uint32_t FieldNumber(const QString& field)
{
    const double v = std::trunc(devlink::StringToDouble(field));
    // Infinity and NaN must leave here, because fmod would pass on NaN, whose conversion to an
    // integer is undefined.
    if (!std::isfinite(v))
        return 0;
    // Out-of-range numbers are cut to the field, not refused.
    const double cut = std::fmod(v, 4294967296.0);
    // The step through int64_t makes negative numbers wrap in a defined way: -1 becomes
    // 4294967295, and 4294967301 becomes 5.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(cut));
}

bool ParseDatasetLine(const QString& line, CMeasurementMemoryDataset& dataset)
{
    QStringList f;
    // Blank fields are not counted, so seven fields with one left empty make six and the line is
    // refused, with the dataset untouched. Fields after the seventh are ignored.
    if (SplitSemicolonFields(line, f) < 7)
        return false;
    dataset.time = FieldNumber(f.at(0));
    dataset.sourceId = static_cast<std::uint16_t>(FieldNumber(f.at(1)));
    dataset.details = static_cast<std::uint16_t>(FieldNumber(f.at(2)));
    for (int i = 0; i < 4; ++i)
        dataset.values[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(FieldNumber(f.at(3 + i)));
    return true;
}

QDateTime DatasetTimeToDate(const CMeasurementMemoryDataset& dataset)
{
    // The unsigned time widens to 64 bits here, so stamps after January 2038 do not turn negative.
    return QDateTime::fromSecsSinceEpoch(dataset.time, Qt::UTC).toLocalTime();
}

double DatasetValue(const CMeasurementMemoryDataset& dataset, int unitIndex)
{
    // Besides choosing a default, this keeps the index inside the four raw values.
    if (unitIndex < 0 || unitIndex > 2)
        unitIndex = 0;
    switch (KindOfSource(dataset.sourceId)) {
    case SourceKind::Sensor: {
        // Each unit has its own raw value and its own decimals; a unit the
        // kind does not have is its first unit, as on the sensor's pages.
        const int unit = SensorShownUnit(dataset.details & 0xFF, static_cast<std::uint32_t>(unitIndex));
        // One unit index picks both the word and its decimals: with unit 1, values[1] = 253 and
        // one decimal, the result is 25.3.
        const std::optional<int> decimals = unitDecimals(dataset.details, unit);
        return decimals ? scaled(dataset.values[static_cast<std::size_t>(unit)], *decimals) : 0;
    }
    case SourceKind::DosingPump:
        // Pumps have no sensor kind to look up; their words carry one fixed decimal, so 125 is
        // 12.5.
        return scaled(dataset.values[static_cast<std::size_t>(unitIndex)], 1);
    case SourceKind::Tester: {
        // A tester reports one value in its kind's only unit.
        const std::optional<int> decimals = unitDecimals(dataset.details, 0);
        return decimals ? scaled(dataset.values[0], *decimals) : 0;
    }
    case SourceKind::Other:
        break;
    }
    return 0;
}

} // namespace measurement
