#pragma once
#include <QByteArray>
#include <QtGlobal>

// One frame that the program sent, as the device took it off the line.
struct Request
{
    enum class Type
    {
        Read,
        Write,
        RawBlock,
        Poll
    };
    Type type = Type::Poll;
    quint8 deviceByte = 0; // position 1: the addressed device + 0x50
    quint8 senderByte = 0; // position 2: the sender's address + 0x50
    quint32 parameter = 0;
    // Write: the value nibbles read as a 32-bit two's-complement number.
    qint64 value = 0;
    // Write: the value nibbles (low nibble of each byte), in order; a data block
    // in nibble form travels like a value, two nibbles a byte.
    QByteArray valueNibbles;
    // RawBlock: the data bytes.
    QByteArray data;
    int length = 0; // bytes of the frame, start byte to end byte

    int address() const { return deviceByte - 0x50; }
};
