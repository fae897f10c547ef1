/*
 * Builds the heading and the rows of a table file as text and appends them to the disk line by
 * line. Heading and rows need the same columns and format, or their fields no longer line up. A
 * writer must have been opened with Open or Create before WriteLine can succeed.
 */
#include "measurement/MeasurementTableFile.h"

#include "platform/SafeFile.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>

namespace measurement {

QString TableHeading(const std::vector<TableColumn>& columns, const TableFormat& format)
{
    QString line = QCoreApplication::translate("CMeasurementFormView", "Datum") + format.separator +
                   QCoreApplication::translate("CMeasurementFormView", "Zeit") + format.separator;
    for (const TableColumn& column : columns) {
        line += column.name;
        if (format.withUnits)
            line += QLatin1Char('[') + column.unit + QLatin1Char(']');
        line += format.separator;
    }
    return line;
}

QString TableRow(const QDateTime& time, const std::vector<double>& values,
                 const std::vector<TableColumn>& columns, const TableFormat& format)
{
    QString line =
        FormatLocaleDate(time.date()) + format.separator + FormatLocaleTime(time.time()) + format.separator;
    // The shorter list ends the row, so a missing value shortens it instead of reading past the
    // end.
    for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        line += FormatValue(values[i], columns[i].decimals, format.sign);
        if (format.withUnits)
            line += columns[i].unit;
        line += format.separator;
    }
    return line;
}

std::optional<QString> FirstLineOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = file.readLine();
    // An empty result from readLine can mean an empty file or a failed read; the error state tells
    // them apart.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return platform::fromWindows1252(line);
}

bool CMeasurementTableWriter::Open(const QString& path)
{
    bool openLastLine = false;
    QFile existing(path);
    // Starting with a line end covers a missing or empty file: nothing is read, and no extra line
    // end is written.
    char last = '\n';
    if (existing.open(QIODevice::ReadOnly) && existing.size() > 0 && existing.seek(existing.size() - 1))
        openLastLine = existing.getChar(&last) && last != '\n';
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return !openLastLine || (m_file.write("\r\n") == 2 && m_file.flush());
}

bool CMeasurementTableWriter::Create(const QString& path, const QString& heading)
{
    // The writer lets go of its old file first, since on Windows an open handle can block the
    // rename.
    m_file.close();
    if (!platform::replaceFile(path, platform::textFileBytes({heading})))
        return false;
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool CMeasurementTableWriter::WriteLine(const QString& line)
{
    const QByteArray bytes = platform::textFileBytes({line});
    // A short write counts as a failure. The flush hands over QFile's buffer after every line, so
    // that success does not mean text still waiting in this process.
    return m_file.isOpen() && m_file.write(bytes) == bytes.size() && m_file.flush();
}

} // namespace measurement
