/*
 * Converts between the integer words of the device and the values a sensor page edits, and derives
 * the switching points from those values. The conversions come in pairs for reading and writing,
 * so a field must use the same number of decimals in both directions. Nothing here keeps state or
 * talks to a device.
 */
#include "controllers/sensors/SensorSettings.h"

#include "model/DeviceCalendar.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace sensors {

int alarmWord(int mode, bool offOnAlarm)
{
    // Mode 2 needs bit 0 as well as bit 2, which gives 5, or 7 together with the switch-off on
    // alarm. A mode other than 1 or 2 counts as off.
    int word = mode == 1 ? 1 : mode == 2 ? 5 : 0;
    if (offOnAlarm)
        word |= 2;
    return word;
}

void alarmFromWord(int word, int& mode, bool& offOnAlarm)
{
    mode = (word & 1) != 0 ? ((word & 4) != 0 ? 2 : 1) : 0;
    offOnAlarm = (word & 2) != 0;
}

int minuteFromDevice(int value)
{
    // 1439 (23:59) passes, 1440 becomes 0.
    return value < 0 || value / 60 > 23 ? 0 : value;
}

double hoursFromMinutes(double minutes)
{
    return static_cast<double>(model::nearest(minutes / 60.0));
}

bool isVirtual(int raw1)
{
    return (static_cast<std::uint32_t>(raw1) & 0xFF000U) != 0;
}

QString clockText(int seconds)
{
    const int s = std::max(0, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> parseClock(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    int values[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        values[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok || values[i] < 0)
            return std::nullopt;
    }
    if (values[0] > 23 || values[1] > 59 || values[2] > 59)
        return std::nullopt;
    return values[0] * 3600 + values[1] * 60 + values[2];
}

double withinBounds(double value, double low, double high)
{
    return std::min(high, std::max(low, value));
}

double fromScaled(double raw, int decimals)
{
    // The cut to 16 bits brings back the sign: 65486 is -50, which with one decimal is -5.0.
    const auto word =
        static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(raw) & 0xFFFF));
    return word / std::pow(10.0, decimals);
}

int toScaled(double value, int decimals)
{
    const auto scaled = model::nearest(value * std::pow(10.0, decimals));
    // A value too large for 16 bits wraps: 3276.8 with one decimal gives -32768.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(scaled & 0xFFFF));
}

std::vector<SwitchingPoint> switchingPoints(int kind, double setPoint, const SensorSettings& s)
{
    const float S = static_cast<float>(setPoint);
    const float H = static_cast<float>(s.hysteresis);
    const float D = static_cast<float>(s.maxDeviation);
    const float C = static_cast<float>(s.second);
    const float N = static_cast<float>(s.nightAmount);
    float a1 = S - D - H / 2;
    float a2 = S + D + H / 2;
    // A negative night change moves only the lower alarm limit and a positive one only the upper,
    // so the band covers day and night values alike.
    if (s.nightActive) {
        if (N < 0)
            a1 += N;
        else
            a2 += N;
    }
    if (kind == 1) {
        // With set point 25, hysteresis 0.6 and C = 2, heating runs from 24.7 to 25.1 and cooling
        // from 27.3 to 27.6.
        return {{SwitchingRow::Heating, S - H / 2, S + H / 6},
                {SwitchingRow::FloorHeating, S - H / 6, S + H / 2},
                {SwitchingRow::Cooling, S + C + H / 2, S + C + H},
                {SwitchingRow::Alarm, a1, a2 + C + H}};
    }
    return {{SwitchingRow::Raise, S - H / 2, S},
            {SwitchingRow::Lower, S, S + H / 2},
            {SwitchingRow::Alarm, a1, a2}};
}

} // namespace sensors
