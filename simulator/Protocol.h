#pragma once
// The device side of the bus protocol: checksums, the nibble coding and the
// three frames a device answers with. Written from the device's point of view,
// independently of the program's engine.
#include <QByteArray>
#include <QtGlobal>

namespace protocol {

constexpr char SOH = 0x01;
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char EOT = 0x04;
constexpr char ENQ = 0x05;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;

constexpr quint8 kParameterType = 0x40;
constexpr quint8 kValueType = 0x30;
constexpr quint8 kCountType = 0x20;

// Every answer the program accepts holds at least this many bytes.
constexpr int kMinimumAnswer = 12;

// 8-bit sum of the bytes; sums below 0x20 are lifted by 0x20 so that a checksum
// is never a control character.
quint8 checksum(const QByteArray& bytes, int from, int to);

// The nibbles of a number, least significant first, each ORed with its type.
QByteArray nibbles(quint32 number, quint8 type, int minimumCount = 1);

// Value nibbles wide enough that the top nibble carries the sign of `value`.
QByteArray valueNibbles(qint64 value, int minimumCount);

// Header of an answer: the receiver's address byte comes first.
QByteArray header(quint8 receiver, quint8 sender);

QByteArray acknowledgement(quint8 receiver, quint8 sender);
QByteArray refusal(quint8 receiver, quint8 sender, quint8 reason);
QByteArray valueAnswer(quint8 receiver, quint8 sender, quint32 parameter, qint64 value, int width);
QByteArray blockAnswer(quint8 receiver, quint8 sender, quint32 parameter, const QByteArray& data);

} // namespace protocol
