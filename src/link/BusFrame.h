#pragma once

// The frames of the device bus protocol, built and taken apart without any
// transport, so that every byte can be checked on its own.
//
// Numbers travel as nibbles, least significant first, one byte each, with a
// type in the high nibble: 0x40 parameter number, 0x30 value, 0x20 block
// count. A checksum is the 8-bit sum of the bytes it covers, raised by 0x20
// when below 0x20, so it is never a control character.

#include "link/BusCode.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace devlink::frame {

constexpr char kSoh = 0x01;
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kEot = 0x04;
constexpr char kEnq = 0x05;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;

constexpr std::uint8_t kParameterType = 0x40;
constexpr std::uint8_t kValueType = 0x30;
constexpr std::uint8_t kCountType = 0x20;

// The largest answer the engine takes in: header, a full echo, a raw block of
// 255 bytes and the trailer, with room to spare.
constexpr int kMaxAnswer = 512;

[[nodiscard]] std::uint8_t checksum(const QByteArray& bytes, qsizetype from, qsizetype to);
void appendNumber(QByteArray& frame, std::uint32_t number, std::uint8_t type);

[[nodiscard]] QByteArray readRequest(std::uint8_t device, std::uint8_t own, std::uint32_t parameter);
[[nodiscard]] QByteArray writeRequest(std::uint8_t device, std::uint8_t own, std::uint32_t parameter,
                                      std::uint32_t value);
// `data` holds at most 255 bytes; the caller refuses longer blocks.
[[nodiscard]] QByteArray blockRequest(std::uint8_t device, std::uint8_t own, std::uint32_t parameter,
                                      const QByteArray& data, bool raw);
[[nodiscard]] QByteArray poll(std::uint8_t device, std::uint8_t own);

// What the device sends back to a write, receiver's address first.
[[nodiscard]] QByteArray acknowledgement(std::uint8_t own, std::uint8_t device);
[[nodiscard]] QByteArray refusal(std::uint8_t own, std::uint8_t device, char reason);

// The value a write sends: a positive value is rounded half up, a negative
// one truncated towards zero; the low 32 bits count. The caller refuses
// values that are not finite (they give 0 here).
[[nodiscard]] std::uint32_t wireValue(double value);

struct ValueAnswer
{
    double signedValue = 0;
    double unsignedValue = 0;
    std::uint32_t bitWord = 0;
    QByteArray raw;
};

// Checks a value answer to a read of `parameter` and takes it apart. The
// answer's address bytes are not compared with the engine's.
[[nodiscard]] BusCode parseValueAnswer(const QByteArray& answer, std::uint32_t parameter, ValueAnswer& out);

// The parameter number that an answer's echo names, when it has one.
[[nodiscard]] std::optional<std::uint32_t> echoedParameter(const QByteArray& answer);

// True when `answer` (which begins with SOH) has just received the EOT that
// ends it. A 0x04 inside a raw block or as a refusal's reason byte does not.
[[nodiscard]] bool answerComplete(const QByteArray& answer);

} // namespace devlink::frame
