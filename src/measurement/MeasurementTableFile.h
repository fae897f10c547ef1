#pragma once

// Writes the measurement table file of the older controllers' read-out: a
// heading, then one line per recorded row, every field followed by the
// separator (TAB or ";"), Windows-1252 with CR LF.
//
//     Datum;Zeit;Temperatur 1[°C];
//     01.06.2026;10:00:00;25,3°C;
//
// CMeasuredValueArray reads it back for the charts. Each line reaches the
// disk before the writer returns, so that a row the device then marks as
// fetched is in the file.

#include "measurement/LocaleCodec.h"

#include <QChar>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <optional>
#include <vector>

namespace measurement {

struct TableColumn
{
    QString name;
    QString unit;
    int decimals = 0;
};

struct TableFormat
{
    QChar separator = QLatin1Char(';');
    DecimalSign sign = DecimalSign::Point;
    bool withUnits = false;
};

[[nodiscard]] QString TableHeading(const std::vector<TableColumn>& columns, const TableFormat& format);
// `values` holds one value per column.
[[nodiscard]] QString TableRow(const QDateTime& time, const std::vector<double>& values,
                               const std::vector<TableColumn>& columns, const TableFormat& format);

// The first line of a file without its line end; nothing when it cannot be read.
[[nodiscard]] std::optional<QString> FirstLineOf(const QString& path);

class CMeasurementTableWriter
{
public:
    // Opens the file to add lines at its end. A file whose last line has no
    // line end gets one first, so that the first new row starts a line of its own.
    bool Open(const QString& path);
    // Replaces the file by one that holds only the heading (temporary file and
    // rename, so that the file is never empty or half old), then opens it to
    // add the rows.
    bool Create(const QString& path, const QString& heading);
    // Writes the line and its CR LF through to the disk; false when it could not.
    bool WriteLine(const QString& line);
    void Close() { m_file.close(); }

private:
    QFile m_file;
};

} // namespace measurement
