#include "burnlink/HexDecoder.h"

#include <QFile>

#include <cstring>

namespace burnlink {

namespace {

// The longest legal records: 255 data bytes plus count, address, type and checksum.
constexpr std::size_t kMaxIntelHexLine = 1 + 2 * 260;
constexpr std::size_t kMaxSRecordLine = 2 + 2 * 256;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

const QString kFileCaption = QStringLiteral("HexFile decoder");
const QString kIntelCaption = QStringLiteral("IntelHex format decoder");
const QString kSCaption = QStringLiteral("S format decoder");

DecodeError lineError(const QString& caption, const char* what, int line)
{
    return DecodeError{caption, QStringLiteral("%1 in %2").arg(QLatin1String(what)).arg(line), false};
}

DecodeError fileError(const char* what)
{
    return DecodeError{kFileCaption, QLatin1String(what), true};
}

// Calls `each(line, length, number)` for every line; stops when it returns false.
template <typename F>
void forEachLine(const QByteArray& text, F each)
{
    const char* p = text.constData();
    const char* end = p + text.size();
    int number = 0;
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* lineEnd = nl != nullptr ? nl : end;
        std::size_t length = std::size_t(lineEnd - p);
        if (length > 0 && p[length - 1] == '\r')
            --length;
        if (!each(p, length, ++number))
            return;
        p = nl != nullptr ? nl + 1 : end;
    }
}

std::optional<DecodeError> decodeIntelHex(const QByteArray& text, CFlashImage& image)
{
    std::optional<DecodeError> error;
    std::uint32_t base = 0;
    IntelHexRecord record;
    forEachLine(text, [&](const char* line, std::size_t length, int number) {
        if (length == 0)
            return true;
        switch (ParseIntelHexLine(line, length, record)) {
        case 1:
            error = lineError(kIntelCaption, "file error", number);
            return false;
        case 2:
            error = lineError(kIntelCaption, "decode error", number);
            return false;
        case 3:
            error = lineError(kIntelCaption, "record error", number);
            return false;
        default:
            break;
        }
        switch (record.type) {
        case 0x00:
            image.store(base + record.address, record.data, record.count);
            return true;
        case 0x01:
            return false;
        case 0x02:
        case 0x04:
            base = record.address;
            return true;
        case 0x03:
        case 0x05:
            return true;
        default:
            error = lineError(kIntelCaption, "decode error", number);
            return false;
        }
    });
    return error;
}

std::optional<DecodeError> decodeSRecord(const QByteArray& text, CFlashImage& image)
{
    std::optional<DecodeError> error;
    SRecord record;
    forEachLine(text, [&](const char* line, std::size_t length, int number) {
        if (length == 0)
            return true;
        if (line[0] != 'S') {
            error = lineError(kSCaption, "file error", number);
            return false;
        }
        const char type = length > 1 ? line[1] : '\0';
        if (type == '0' || type == '5' || type == '7' || type == '8' || type == '9')
            return true;
        if (type != '1' && type != '2' && type != '3') {
            error = lineError(kSCaption, "S-format error", number);
            return false;
        }
        const int n = ParseSRecordLine(line, length, record);
        if (n == 0) {
            error = lineError(kSCaption, "decode error", number);
            return false;
        }
        image.store(record.address, record.bytes + record.dataPosition, std::size_t(n));
        return true;
    });
    return error;
}

} // namespace

QString DecodeError::failureText() const
{
    return caption + (fileLevel ? QStringLiteral(" : ") : QStringLiteral(" ")) + text;
}

int ParseIntelHexLine(const char* line, std::size_t length, IntelHexRecord& record)
{
    if (length == 0 || line[0] != ':')
        return 1;
    if (length > kMaxIntelHexLine)
        return 2;
    std::uint8_t bytes[260];
    std::size_t n = 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (hexDigit(line[i]) < 0)
            return 2;
    }
    for (std::size_t i = 1; i + 1 < length; i += 2)
        bytes[n++] = static_cast<std::uint8_t>(hexDigit(line[i]) << 4 | hexDigit(line[i + 1]));
    if ((length - 1) % 2 != 0 || n < 5 || std::size_t(bytes[0]) + 5 != n)
        return 2;
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
    if (sum != 0)
        return 2;
    record.count = bytes[0];
    record.address = std::uint32_t(bytes[1]) << 8 | bytes[2];
    record.type = bytes[3];
    std::memcpy(record.data, bytes + 4, record.count);
    static constexpr int kCounts[] = {-1, 0, 2, 4, 2, 4};
    if (record.type >= 1 && record.type <= 5 && record.count != kCounts[record.type])
        return 3;
    if (record.type == 0x02)
        record.address = (std::uint32_t(record.data[0]) << 8 | record.data[1]) * 16;
    else if (record.type == 0x04)
        record.address = (std::uint32_t(record.data[0]) << 8 | record.data[1]) << 16;
    return 0;
}

int ParseSRecordLine(const char* line, std::size_t length, SRecord& record)
{
    if (length < 2 || length > kMaxSRecordLine)
        return 0;
    const char type = line[1];
    const int addressBytes = type == '1' ? 2 : type == '2' ? 3 : type == '3' ? 4 : 0;
    if (addressBytes == 0)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (hexDigit(line[i]) < 0)
            return 0;
    }
    int n = 0;
    for (std::size_t i = 2; i + 1 < length; i += 2)
        record.bytes[n++] = static_cast<std::uint8_t>(hexDigit(line[i]) << 4 | hexDigit(line[i + 1]));
    if (n < 1)
        return 0;
    const int count = record.bytes[0];
    if (count != n - 1 || count < addressBytes + 2)
        return 0;
    unsigned sum = 0;
    for (int i = 0; i < n; ++i)
        sum += record.bytes[i];
    if ((sum & 0xFF) != 0xFF)
        return 0;
    record.address = 0;
    for (int i = 1; i <= addressBytes; ++i)
        record.address = record.address << 8 | record.bytes[i];
    record.dataPosition = 1 + addressBytes;
    return count - addressBytes - 1;
}

std::optional<DecodeError> DecodeHexFile(const QString& path, const CChipDefinition& chip, std::uint8_t fill,
                                         CFlashImage& image)
{
    image.prepare(chip, fill);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return fileError("file open error");
    const QByteArray text = file.readAll();
    if (text.isEmpty())
        return fileError("This file is NULL");
    std::optional<DecodeError> error;
    if (text[0] == ':')
        error = decodeIntelHex(text, image);
    else if (text[0] == 'S')
        error = decodeSRecord(text, image);
    else
        return fileError("auto-format detector error");
    // An image with nothing for this chip would erase the chip and program nothing.
    if (!error && image.bytesInWindows() == 0)
        return fileError("no data inside the address windows of the chip");
    return error;
}

} // namespace burnlink
