/*
 * Builds each codec as a pair of functions that share no mutable state: factors and offsets are
 * captured by value, so a codec can outlive the call that made it. Except in Flag, `take` returns
 * nothing for input it cannot encode. Number, Scaled and PercentByte read the control's value
 * through one helper that lets only finite numbers pass.
 */
#include "widgets/form/Codec.h"

#include "model/DeviceCalendar.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <limits>

namespace form {

namespace {

std::optional<double> number(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Qt's text conversion accepts "inf" and "nan" as numbers, hence the second test.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

const QDate kDayZero(2000, 1, 1);

} // namespace

namespace codec {

Codec Number(Sign sign)
{
    return {sign, [](double v) { return QVariant(v); }, number};
}

Codec Scaled(double factor, Sign sign)
{
    return {sign, [factor](double v) { return QVariant(v / factor); },
            [factor](const QVariant& v) -> std::optional<double> {
                const auto d = number(v);
                if (!d)
                    return std::nullopt;
                // With factor 10, 23.46 becomes 234.6 and is taken as 235. Rounding also absorbs
                // the small error that the division in `show` can leave.
                return std::round(*d * factor);
            }};
}

Codec IndexFrom(int first)
{
    // A value from the device that gives no int index selects nothing.
    return {Sign::Signed,
            [first](double v) {
                const double index = v - first;
                // Converting a double outside the int range is undefined, so the range is tested
                // before the cast; NaN fails the test too and gives -1.
                const bool fits =
                    index >= std::numeric_limits<int>::min() && index <= std::numeric_limits<int>::max();
                return QVariant(fits ? static_cast<int>(index) : -1);
            },
            [first](const QVariant& v) -> std::optional<double> {
                bool ok = false;
                const int index = v.toInt(&ok);
                if (!ok || index < 0)
                    return std::nullopt;
                return index + first;
            }};
}

Codec Flag()
{
    return {Sign::Unsigned, [](double v) { return QVariant(v != 0); },
            [](const QVariant& v) -> std::optional<double> { return v.toBool() ? 1 : 0; }};
}

Codec MinuteOfDay()
{
    return {Sign::Unsigned,
            [](double v) {
                const int minutes = static_cast<int>(v);
                const int hour = minutes / 60;
                const int minute = minutes % 60;
                // 1439 is 23:59, the last minute of the day; 1440 gives hour 24 and so shows
                // 00:00.
                if (minutes < 0 || hour > 23 || minute > 59)
                    return QVariant(QTime(0, 0));
                return QVariant(QTime(hour, minute));
            },
            [](const QVariant& v) -> std::optional<double> {
                const QTime t = v.toTime();
                if (!t.isValid())
                    return std::nullopt;
                return t.hour() * 60 + t.minute();
            }};
}

Codec DeviceDay()
{
    // The devices' own calendar: every fourth year from 2000 is a leap year.
    return {Sign::Unsigned, [](double v) { return QVariant(model::DeviceDayToDate(static_cast<int>(v))); },
            [](const QVariant& v) -> std::optional<double> {
                const QDate d = v.toDate();
                // Device days are unsigned, so a date before day zero has no code.
                if (!d.isValid() || d < kDayZero)
                    return std::nullopt;
                return model::DateToDeviceDay(d);
            }};
}

Codec PercentByte()
{
    return {
        Sign::Unsigned,
        [](double v) { return QVariant(static_cast<int>(std::lround((static_cast<int>(v) & 0xFF) / 2.55))); },
        [](const QVariant& v) -> std::optional<double> {
            const auto d = number(v);
            if (!d)
                return std::nullopt;
            // The mask keeps the low eight bits, so the percentage has to lie within 0 to 100: 100
            // gives 255, but 101 gives 258, which wraps to 2.
            return static_cast<int>(std::lround(*d * 2.55)) & 0xFF;
        }};
}

} // namespace codec
} // namespace form
