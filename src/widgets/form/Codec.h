#pragma once

// Codecs turn the number a device holds into what a control shows, and back.
//
// A codec is a pair of plain functions over values, so a test can check one
// without a window: `show` maps the device's number to the control's value,
// `take` maps the control's value back (nothing when it cannot be encoded,
// for instance text that is no number).

#include "widgets/form/ParameterPort.h"

#include <QVariant>

#include <functional>
#include <optional>

namespace form {

struct Codec
{
    Sign sign = Sign::Unsigned;
    std::function<QVariant(double)> show;
    std::function<std::optional<double>(const QVariant&)> take;
};

namespace codec {

// The number as it is.
[[nodiscard]] Codec Number(Sign sign = Sign::Unsigned);
// The device keeps value x factor as a whole number (tenths: factor 10).
// Taking rounds halves away from zero.
[[nodiscard]] Codec Scaled(double factor, Sign sign = Sign::Signed);
// A list index: index 0 stands for the value `first` (time zones from -12).
[[nodiscard]] Codec IndexFrom(int first);
// 0 or 1; any value other than 0 reads as set.
[[nodiscard]] Codec Flag();
// Minutes since midnight as a time of day; an hour above 23 or a minute
// above 59 shows 00:00.
[[nodiscard]] Codec MinuteOfDay();
// Days since 1 January 2000 as a date.
[[nodiscard]] Codec DeviceDay();
// A percentage held as a byte 0-255: byte = percent x 2.55 + 0.5, truncated.
[[nodiscard]] Codec PercentByte();

} // namespace codec

} // namespace form
