#include "measurement/MeasuredValueArray.h"

#include "measurement/LocaleCodec.h"

namespace measurement {

namespace {

// Every part up to the next separator is a field, empty ones included; a
// separator at the very end adds none. Nothing is trimmed.
QStringList splitFields(const QString& line, QChar separator)
{
    QStringList fields = line.split(separator);
    if (line.endsWith(separator))
        fields.removeLast();
    return fields;
}

} // namespace

bool CMeasuredValueArray::ParseHeader(const QString& line)
{
    separator = line.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
    withUnits = line.contains(QLatin1Char('['));
    const QStringList columns = splitFields(line, separator);
    if (columns.size() < 3)
        return false;
    if (columns.size() - 2 > CMeasuredValue::kMaxValues)
        return false; // a row holds 32 values: more columns would lose their data
    headingColumns = columns;
    dateHeading = columns[0];
    timeHeading = columns[1];
    valueColumns = static_cast<int>(columns.size()) - 2;
    names.clear();
    units.clear();
    for (int i = 2; i < columns.size(); ++i) {
        const QString& column = columns[i];
        if (!withUnits) {
            names.append(column);
            units.append(QString());
            continue;
        }
        const qsizetype open = column.indexOf(QLatin1Char('['));
        const qsizetype close = column.indexOf(QLatin1Char(']'), 1);
        if (open < 0 || close < 0 || open >= close)
            return false;
        units.append(column.mid(open + 1, close - open - 1));
        names.append(column.left(open));
    }
    return true;
}

bool CMeasuredValueArray::ParseLine(const QString& line)
{
    const QStringList fields = splitFields(line, separator);
    if (fields.size() - 2 > valueColumns)
        return false;
    CMeasuredValue row;
    // A row without a readable date and time has no place on a time axis: it
    // is left out, and the rows around it are still shown.
    if (fields.size() < 2)
        return true;
    const std::optional<QDateTime> time = ParseLocaleDateTime(fields[0], fields[1]);
    if (!time)
        return true;
    row.time = devlink::CMyTime(*time);
    for (int n = 2; n < fields.size(); ++n)
        row.values[static_cast<std::size_t>(n - 2)] = ParseValue(fields[n]).value_or(0.0);
    rows.push_back(row);
    return true;
}

} // namespace measurement
