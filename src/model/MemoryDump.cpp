/*
 * Converts one block of device memory to a text line and back, giving no result at the first field
 * that is not hexadecimal or is too large.
 */
#include "model/MemoryDump.h"

namespace model {

QString formatDumpLine(std::uint32_t address, const QByteArray& bytes)
{
    QString line = QString::number(address, 16) + QStringLiteral("; ");
    // Plain char may be signed; without the cast a byte such as 0xff would be formatted as a
    // negative number.
    for (const char b : bytes)
        line += QString::number(static_cast<std::uint8_t>(b), 16) + QStringLiteral("; ");
    return line;
}

std::optional<DumpLine> parseDumpLine(const QString& line)
{
    QString compact = line;
    compact.remove(u' ');
    const QStringList fields = compact.split(u';');
    if (fields.isEmpty())
        return std::nullopt;
    DumpLine d;
    bool ok = false;
    const qulonglong address = fields.at(0).toULongLong(&ok, 16);
    if (!ok || address > 0xFFFFFFFFULL)
        return std::nullopt;
    d.address = static_cast<std::uint32_t>(address);
    for (qsizetype i = 1; i < fields.size(); ++i) {
        // The "; " after the last byte leaves an empty field at the end.
        if (fields.at(i).isEmpty())
            continue;
        const uint byte = fields.at(i).toUInt(&ok, 16);
        if (!ok || byte > 0xFF)
            return std::nullopt;
        d.bytes.append(static_cast<char>(byte));
    }
    return d;
}

} // namespace model
