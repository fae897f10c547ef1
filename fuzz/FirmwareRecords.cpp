// Firmware record files, read line by line as both transfers read them, and
// the warning texts shown before an update.
#include "FuzzSupport.h"

#include "firmware/MhxReader.h"
#include "firmware/RtfText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::init();
    const QString path = fuzz::writeInput(data, size, QStringLiteral("firmware.mhx"));
    firmware::CMhxFile file;
    if (file.open(path)) {
        while (!file.atEnd()) {
            const QByteArray line = file.nextLine();
            (void)firmware::decodeMhxLine(line, firmware::RecordReader::Controller);
            (void)firmware::decodeMhxLine(line, firmware::RecordReader::Accessory);
        }
    }
    (void)firmware::rtfToHtml(fuzz::bytes(data, size));
    return 0;
}
