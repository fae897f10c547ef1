#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

class CTrace;

// The byte side of a device once its bus protocol has handed the link over:
// a controller's own boot loader (after 65001 = 1), or the relay to an
// accessory's boot loader (after 10415 = 0 and 10416 = 0x1000A + 256 x target).
//
// Controller boot loader: the erase token comes back character by character
// and erases the flash; with the link test ("SYNC" first), "SYNC" and the 32
// bytes behind it are echoed; a record (type byte 1 to 15, count, the counted
// bytes) is answered "ZW" when its checksum holds, and after an end record
// (type 7, 8 or 9) the controller runs its firmware again. Accessory relay: six-byte
// command frames "A" (open, close: "A"), "E" (erase: the block's high byte),
// "B" (check: "B"), "R" (start, no answer, ends the relay) and records
// answered "FW". GSM modem (an SMS module's pass-through after 2056 = 1 at bus
// address 34): every byte is traced and echoed, a line that begins with "AT"
// is answered "\r\nOK\r\n", any other "\r\nERROR\r\n"; ESC (27) ends it.
struct BootLoaderOptions
{
    QByteArray token;
    bool linkTest = false;
    // erase-silent, erase-wrong, nak=N (record N and its repeats answered wrongly), drop=EVENT
    // (request, sync, linktest, erase, record, open, block, close).
    QStringList faults;
};

struct BootAnswer
{
    QByteArray bytes;
    bool drop = false;
    bool done = false; // the relay or the boot loader ended; the bus protocol takes the link back
};

class CBootLoader
{
public:
    enum class Kind
    {
        Controller,
        AccessoryRelay,
        GsmModem
    };
    CBootLoader(Kind kind, BootLoaderOptions options, CTrace& trace);

    BootAnswer feed(const QByteArray& bytes);
    // The flash as the records wrote it: address -> data bytes.
    const QList<QByteArray>& records() const { return m_records; }
    // Whether a fault asks to drop the link at this event.
    bool dropsAt(const QString& event) const;

private:
    BootAnswer controllerStep(bool& consumed);
    BootAnswer relayStep(bool& consumed);
    BootAnswer modemStep(bool& consumed);
    bool startsRecord() const;
    BootAnswer takeRecord(bool& consumed, const QByteArray& okAnswer);
    BootAnswer record(int recordLength, const QByteArray& okAnswer);
    int nakRecord() const;
    void dropPadding();

    Kind m_kind;
    BootLoaderOptions m_options;
    CTrace& m_trace;
    QByteArray m_buffer;
    QList<QByteArray> m_records;
    int m_recordCount = 0;
    QByteArray m_refused;
    bool m_echoBlock = false;
    QByteArray m_modemLine;
    bool m_modemStarted = false;
};
