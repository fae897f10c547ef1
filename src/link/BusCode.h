#pragma once

// Result codes of device traffic. The numbers are shown to the user in
// hexadecimal after "Kommunikationsfehler!", so they never change.

#include <QCoreApplication>
#include <QString>

namespace devlink {

enum class BusCode : int
{
    Ok = 0,
    Busy = 40,              // the bus stayed busy for 10 s, or no answer came in time
    BadAddress = 42,        // an answer address byte below 0x50
    BadHeaderChecksum = 43, //
    NoSoh = 51,             // the answer does not begin with SOH
    NoStx = 52,             //
    BadEcho = 53,           // the parameter echo is not a 0x4X or 0x6X run
    BadValuePart = 54,      // the value part is neither 0x3X nibbles nor a 0x2X block
    BadChecksum = 55,       // frame checksum wrong or missing
    NoEot = 56,             //
    NoEtx = 58,             //
    Refused = 64,           // the device refused a write (the device object's code)
    ShortAnswer = 65,       // short answer, wrong echo, or an unexpected answer to a write
    NoLink = 80,            // no open port or connected socket
    ShortSerialWrite = 96,  //
    ShortSocketSend = 98,   //
    // Failures found before anything was sent; no device ever reports them.
    NotAvailable = 0x100, // the device's family or layout has no such parameter or block
    TooLong = 0x101,      // a block of more than 255 bytes
    NotANumber = 0x102,   // a value to write that is not a finite number
};

[[nodiscard]] inline bool ok(BusCode code)
{
    return code == BusCode::Ok;
}

// The code as the user sees it: lower-case hexadecimal without prefix or
// leading zeros (80 shows as 50, 65 as 41).
[[nodiscard]] inline QString hexText(BusCode code)
{
    return QString::number(static_cast<int>(code), 16);
}

// Message 381 for a failed exchange: the text, a line break and the code.
[[nodiscard]] inline QString communicationErrorText(BusCode code)
{
    return QCoreApplication::translate("CQorDevice", "Kommunikationsfehler!") +
           QStringLiteral("\nError Code: ") + hexText(code);
}

} // namespace devlink
