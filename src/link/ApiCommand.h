#pragma once

// The text commands that newer devices understand, such as
//   GET ILLUMINATION[2] BRIGHTNESS
//   SET SENSOR[1] DESVALUE 25.5
//   SET TIMER[0] DESCRIPTION "Futter"
// The program parses a command to show the user how the device will read
// it; the device gets the text as it was typed.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace devlink {

struct ApiRequest
{
    std::int32_t command = -1; // -1 none, 0 GET, 1 SET
    std::int32_t resource = -1;
    std::int32_t feature = -1;
    std::int32_t resourceIndex = -1;
    std::int32_t featureIndex = -1;
    std::array<char, 32> stringValue{}; // zero-filled; a text of 32 characters fills it
    float value1 = 0.0F;
    float value2 = 0.0F;
    std::uint8_t stringFlag = 0; // 1: the value was a quoted text

    [[nodiscard]] QByteArray text() const;
};

// The parse results; the device reports its own processing errors from -100 on.
enum class ApiResult : int
{
    NoError = 0,
    MissingQuotationMark = -1,
    UnknownCommand = -2,
    Syntax = -3,
    UnknownResource = -4,
    UnknownFeature = -5,
    MissingNumber = -6,
    MissingBracket = -7,
    MissingWhitespace = -8,
};

// Parses a command line. Letters outside double quotes become upper case in `line`.
ApiResult ParseApiCommand(QByteArray& line, ApiRequest& request);
// Leading spaces, tabs, carriage returns and line feeds.
[[nodiscard]] int SkipApiWhitespace(const char* text, int length);
// The length of the number at the start: a minus sign first, digits, one point.
[[nodiscard]] int ApiNumberLength(const char* text, int length);
[[nodiscard]] float ParseApiNumber(const char* text, int length);

// The name of a result code as the tester shows it ("---" for others).
[[nodiscard]] QString ApiResultName(int code);
// The names of a resource and a feature id ("---" for none).
[[nodiscard]] QString ApiResourceName(int id);
[[nodiscard]] QString ApiFeatureName(int id);

} // namespace devlink
